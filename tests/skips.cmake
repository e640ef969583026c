# Skips for the scripts that CTest runs with cmake -P: a test that needs a
# tool the machine lacks skips, saying which (the test's
# SKIP_REGULAR_EXPRESSION is "-- Skipped: "), and fails instead where
# LOTERIE_NO_SKIP is set and not 0.

# Skips the test with the reason duvod. A macro, so that its return() ends
# the check that calls it.
macro(loterie_skip duvod)
  if(NOT "$ENV{LOTERIE_NO_SKIP}" MATCHES "^0?$")
    message(FATAL_ERROR "would skip, but skips are refused here: ${duvod}")
  endif()
  message(STATUS "Skipped: ${duvod}")
  return()
endmacro()

# Skips the test with the reason where the machine has no program jmeno,
# else finds it into the variable promenna.
macro(loterie_needs promenna jmeno balik)
  find_program(${promenna} ${jmeno})
  if(NOT ${promenna})
    loterie_skip("${jmeno} not found (Debian: install ${balik})")
  endif()
endmacro()
