# The Wine prefix and server of the wine and zip test presets: the fixture
# tests wine.prefix and wine.stop (tests/preset-checks.cmake) run
#
#   cmake -DLOTERIE_TEST=wine.prefix -P wine-server.cmake   readies the prefix that WINEPREFIX
#                                                           names, and starts its server
#   cmake -DLOTERIE_TEST=wine.stop -P wine-server.cmake     ends that server

cmake_minimum_required(VERSION 3.25)

set(wine /usr/lib/wine/wine64)
set(wineserver /usr/lib/wine/wineserver)
# Wine updates a prefix whose stamp is not this file's time.
set(wine_inf /usr/share/wine/wine.inf)

if(NOT EXISTS "${wineserver}")
  message(FATAL_ERROR "No ${wineserver} (Debian: install wine64)")
endif()
if(NOT "$ENV{WINEPREFIX}" MATCHES "^/")
  message(FATAL_ERROR "WINEPREFIX is not an absolute path: '$ENV{WINEPREFIX}'")
endif()

# True where the prefix is whole and as new as this Wine: its system folder
# and the registry that its last server saved at its end are there, and its
# stamp is wine.inf's time.
function(loterie_prefix_ready vysledek)
  set(prefix "$ENV{WINEPREFIX}")
  set(${vysledek} FALSE PARENT_SCOPE)
  foreach(soubor system.reg user.reg userdef.reg drive_c/windows/system32 .update-timestamp)
    if(NOT EXISTS "${prefix}/${soubor}")
      return()
    endif()
  endforeach()
  file(STRINGS "${prefix}/.update-timestamp" razitko LIMIT_COUNT 1)
  file(TIMESTAMP "${wine_inf}" cas "%s")
  if(razitko STREQUAL cas)
    set(${vysledek} TRUE PARENT_SCOPE)
  endif()
endfunction()

# A prefix made where there is none (or it is not whole, or older than
# Wine), else booted: either way wineboot starts Wine's services under the
# persistent server, so that no test starts them with its own pipes.
function(loterie_wine_prefix)
  file(MAKE_DIRECTORY "$ENV{WINEPREFIX}")
  # A server left by a run that never got to wine.stop (one interrupted)
  # would refuse the persistent one: it goes first, with what it runs.
  loterie_wine_stop_server()
  # Neither holds the test's output: the server stays, and so do the
  # processes wineboot starts, until wine.stop.
  execute_process(COMMAND "${wineserver}" -p
                  INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null
                  COMMAND_ERROR_IS_FATAL ANY)
  loterie_prefix_ready(hotovo)
  if(hotovo)
    set(prikaz wineboot)
  else()
    set(prikaz wineboot -i)
  endif()
  set(zaznam "$ENV{WINEPREFIX}/wineboot.log")
  execute_process(COMMAND "${wine}" ${prikaz}
                  INPUT_FILE /dev/null OUTPUT_FILE "${zaznam}" ERROR_FILE "${zaznam}"
                  RESULT_VARIABLE vysledek)
  # The registry is saved when the server ends; the system folder is there
  # at once.
  if(NOT vysledek EQUAL 0 OR NOT IS_DIRECTORY "$ENV{WINEPREFIX}/drive_c/windows/system32")
    file(READ "${zaznam}" text)
    list(JOIN prikaz " " prikaz)
    message(FATAL_ERROR "${prikaz} failed (${vysledek}), no whole prefix in $ENV{WINEPREFIX}:\n${text}")
  endif()
  message(STATUS "Wine prefix $ENV{WINEPREFIX} ready (${prikaz}), its server running")
endfunction()

# Ends the prefix's server, where one runs, and every process of the prefix
# with it; -w waits for that.
function(loterie_wine_stop_server)
  execute_process(COMMAND "${wineserver}" -k INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND "${wineserver}" -w INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET)
endfunction()

# The server ended, and with it every process of the prefix.
function(loterie_wine_stop)
  loterie_wine_stop_server()
  # Debian's Wine keeps the server's socket in a directory of the temporary
  # folder that the prefix names; it goes with the server, and the next one
  # makes it again.
  if(EXISTS "$ENV{WINEPREFIX}/wineserver")
    file(STRINGS "$ENV{WINEPREFIX}/wineserver" slozka LIMIT_COUNT 1)
    if(DEFINED ENV{TMPDIR})
      set(docasna "$ENV{TMPDIR}")
    else()
      set(docasna /tmp)
    endif()
    if(slozka MATCHES "^wine-[A-Za-z0-9]+$" AND IS_DIRECTORY "${docasna}/${slozka}")
      file(REMOVE_RECURSE "${docasna}/${slozka}")
    endif()
  endif()
  message(STATUS "Wine server of $ENV{WINEPREFIX} ended")
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/preset-checks.cmake")
loterie_run_check()
