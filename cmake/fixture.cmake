# The fixtures of the wine, deb and zip test presets (cmake/fixtures.ctest.in):
#
#   cmake -DLOTERIE_FIXTURE=wine.prefix -P fixture.cmake   the prefix WINEPREFIX
#                                                           names, and its server
#   cmake -DLOTERIE_FIXTURE=wine.stop -P fixture.cmake     ends that server
#   cmake -DLOTERIE_FIXTURE=deb.unpack -DLOTERIE_SOURCE=... -P fixture.cmake
#   cmake -DLOTERIE_FIXTURE=zip.unpack -DLOTERIE_SOURCE=... -P fixture.cmake
#
# The packages are where their workflow presets put them, and each is
# unpacked where its test preset's LOTERIE_PROGRAM looks for the game.

set(wine /usr/lib/wine/wine64)
set(wineserver /usr/lib/wine/wineserver)

# The newest file matching the pattern, else a failure naming the workflow
# preset that makes it.
function(loterie_newest vysledek vzor preset)
  file(GLOB soubory "${vzor}")
  if(NOT soubory)
    message(FATAL_ERROR "No ${vzor}: run `cmake --workflow --preset ${preset}` first")
  endif()
  list(GET soubory 0 nejnovejsi)
  foreach(soubor IN LISTS soubory)
    if(soubor IS_NEWER_THAN nejnovejsi)
      set(nejnovejsi "${soubor}")
    endif()
  endforeach()
  message(STATUS "Unpacking ${nejnovejsi}")
  set(${vysledek} "${nejnovejsi}" PARENT_SCOPE)
endfunction()

if(LOTERIE_FIXTURE MATCHES "^wine\\.")
  if(NOT EXISTS "${wineserver}")
    message(FATAL_ERROR "No ${wineserver} (Debian: install wine64)")
  endif()
  if(NOT "$ENV{WINEPREFIX}" MATCHES "^/")
    message(FATAL_ERROR "WINEPREFIX is not an absolute path: '$ENV{WINEPREFIX}'")
  endif()
endif()

if(LOTERIE_FIXTURE STREQUAL "wine.prefix")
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
elseif(LOTERIE_FIXTURE STREQUAL "wine.stop")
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
elseif(LOTERIE_FIXTURE STREQUAL "deb.unpack")
  loterie_newest(deb "${LOTERIE_SOURCE}/build/package/loterie_*.deb" deb)
  find_program(DPKG_DEB dpkg-deb)
  if(NOT DPKG_DEB)
    message(FATAL_ERROR "dpkg-deb not found (Debian: install dpkg)")
  endif()
  set(koren "${LOTERIE_SOURCE}/build/deb-root")
  file(REMOVE_RECURSE "${koren}")
  execute_process(COMMAND "${DPKG_DEB}" -x "${deb}" "${koren}" COMMAND_ERROR_IS_FATAL ANY)
elseif(LOTERIE_FIXTURE STREQUAL "zip.unpack")
  loterie_newest(zip "${LOTERIE_SOURCE}/build/mingw/loterie-*-Windows.zip" windows)
  # The members, without the folder they are in.
  set(koren "${LOTERIE_SOURCE}/build/zip-root")
  file(REMOVE_RECURSE "${koren}" "${koren}.tmp")
  file(ARCHIVE_EXTRACT INPUT "${zip}" DESTINATION "${koren}.tmp")
  file(GLOB_RECURSE clenove LIST_DIRECTORIES false "${koren}.tmp/*")
  file(MAKE_DIRECTORY "${koren}")
  foreach(clen IN LISTS clenove)
    get_filename_component(jmeno "${clen}" NAME)
    file(RENAME "${clen}" "${koren}/${jmeno}")
  endforeach()
  file(REMOVE_RECURSE "${koren}.tmp")
  if(NOT EXISTS "${koren}/loterie.exe")
    message(FATAL_ERROR "${zip} has no loterie.exe")
  endif()
else()
  message(FATAL_ERROR "Unknown LOTERIE_FIXTURE '${LOTERIE_FIXTURE}'")
endif()
