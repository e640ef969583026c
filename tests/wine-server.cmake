# The Wine prefix and server of the wine and zip test presets: the fixture
# tests wine.prefix and wine.stop (tests/preset-checks.cmake) run
#
#   cmake -DLOTERIE_TEST=wine.prefix -P wine-server.cmake   makes the prefix that WINEPREFIX
#                                                           names, and starts its server
#   cmake -DLOTERIE_TEST=wine.stop -P wine-server.cmake     ends that server

cmake_minimum_required(VERSION 3.25)

set(wine /usr/lib/wine/wine64)
set(wineserver /usr/lib/wine/wineserver)

if(NOT EXISTS "${wineserver}")
  message(FATAL_ERROR "No ${wineserver} (Debian: install wine64)")
endif()
if(NOT "$ENV{WINEPREFIX}" MATCHES "^/")
  message(FATAL_ERROR "WINEPREFIX is not an absolute path: '$ENV{WINEPREFIX}'")
endif()

# The prefix made, and its server started.
function(loterie_wine_prefix)
  file(MAKE_DIRECTORY "$ENV{WINEPREFIX}")
  # Neither holds the test's output: the server stays, and so do the
  # processes wineboot starts, until wine.stop.
  execute_process(COMMAND "${wineserver}" -p
                  INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null
                  COMMAND_ERROR_IS_FATAL ANY)
  set(zaznam "$ENV{WINEPREFIX}/wineboot.log")
  execute_process(COMMAND "${wine}" wineboot -i
                  INPUT_FILE /dev/null OUTPUT_FILE "${zaznam}" ERROR_FILE "${zaznam}"
                  RESULT_VARIABLE vysledek)
  if(NOT vysledek EQUAL 0 OR NOT IS_DIRECTORY "$ENV{WINEPREFIX}/drive_c/windows/system32")
    file(READ "${zaznam}" text)
    message(FATAL_ERROR "wineboot -i failed (${vysledek}), no prefix in $ENV{WINEPREFIX}:\n${text}")
  endif()
  message(STATUS "Wine prefix $ENV{WINEPREFIX} ready, its server running")
endfunction()

# The server ended, and with it every process of the prefix.
function(loterie_wine_stop)
  # The server ends every process of the prefix with it; -w waits for that.
  execute_process(COMMAND "${wineserver}" -k INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND "${wineserver}" -w INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET)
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
