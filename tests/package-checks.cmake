# The packages that the deb and windows workflow presets make, readied for
# the deb and zip test presets: the fixture tests deb.unpack and zip.unpack
# (tests/preset-tests.ctest.in) run
#
#   cmake -DLOTERIE_TEST=deb.unpack -DLOTERIE_SOURCE=... -P package-checks.cmake
#   cmake -DLOTERIE_TEST=zip.unpack -DLOTERIE_SOURCE=... -P package-checks.cmake
#
# Each unpacks the newest package where its test preset's LOTERIE_PROGRAM
# looks for the game: build/deb-root, build/zip-root.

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
  set(${vysledek} "${nejnovejsi}" PARENT_SCOPE)
endfunction()

if(LOTERIE_TEST STREQUAL "deb.unpack")
  loterie_newest(deb "${LOTERIE_SOURCE}/build/package/loterie_*.deb" deb)
  message(STATUS "Unpacking ${deb}")
  find_program(DPKG_DEB dpkg-deb)
  if(NOT DPKG_DEB)
    message(FATAL_ERROR "dpkg-deb not found (Debian: install dpkg)")
  endif()
  set(koren "${LOTERIE_SOURCE}/build/deb-root")
  file(REMOVE_RECURSE "${koren}")
  execute_process(COMMAND "${DPKG_DEB}" -x "${deb}" "${koren}" COMMAND_ERROR_IS_FATAL ANY)
elseif(LOTERIE_TEST STREQUAL "zip.unpack")
  loterie_newest(zip "${LOTERIE_SOURCE}/build/mingw/loterie-*-Windows.zip" windows)
  message(STATUS "Unpacking ${zip}")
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
  message(FATAL_ERROR "Unknown LOTERIE_TEST '${LOTERIE_TEST}'")
endif()
