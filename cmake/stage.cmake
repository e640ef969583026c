# For the package scripts: installs the build tree into a staging folder so
# that nothing of the machine enters a package. Directories and programs get
# 0755, everything else 0644, and every time stamp is the epoch, whatever the
# umask and the clock; sorting and dates follow neither locale nor time zone.
set(ENV{LC_ALL} C)
set(ENV{TZ} UTC)

# The packages' time stamp, into the variable epoch: SOURCE_DATE_EPOCH as
# the build's environment sets it, else the one the configure took (the
# caller's then, else the changelog's date).
function(loterie_epoch epoch)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
      message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a count of seconds: $ENV{SOURCE_DATE_EPOCH}")
    endif()
    set(${epoch} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
  endif()
endfunction()

function(loterie_stage build koren prefix epoch)
  # strip stamps a Windows executable's header with this, else the clock.
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  file(REMOVE_RECURSE "${koren}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${koren}"
                          "${CMAKE_COMMAND}" --install "${build}" --prefix "${prefix}" --strip
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  loterie_normalize("${koren}" "${epoch}")
endfunction()

# Gives everything below koren the package's modes and time stamp.
function(loterie_normalize koren epoch)
  execute_process(COMMAND chmod -R u=rwX,go=rX "${koren}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find "${koren}" -exec touch -h -d "@${epoch}" {} +
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
