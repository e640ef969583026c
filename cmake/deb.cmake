# Builds the Debian package of the build tree LOTERIE_BUILD, into it, with
# dpkg-deb: owned by root, its sizes and times from the files alone.
#
#   cmake -DLOTERIE_BUILD=... -DLOTERIE_BINDIR=... -DLOTERIE_EPOCH=... -DLOTERIE_CONTROL=...
#         -DLOTERIE_MAINTAINER=... -DLOTERIE_VERSION=... -P deb.cmake

include("${CMAKE_CURRENT_LIST_DIR}/stage.cmake")
# Laid out as a Debian source tree, where dpkg-shlibdeps looks for a package.
set(zdroj "${LOTERIE_BUILD}/deb")
set(koren "${zdroj}/debian/loterie")
loterie_stage("${LOTERIE_BUILD}" "${koren}" /usr "${LOTERIE_EPOCH}")

# Dependencies from the libraries the game links, as dpkg-shlibdeps finds
# them in a package's tree (one with DEBIAN in it).
file(WRITE "${zdroj}/debian/control" "")
file(MAKE_DIRECTORY "${koren}/DEBIAN")
execute_process(COMMAND dpkg-shlibdeps -O "-edebian/loterie/usr/${LOTERIE_BINDIR}/loterie"
                WORKING_DIRECTORY "${zdroj}"
                OUTPUT_VARIABLE zavislosti OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^shlibs:Depends=" "" LOTERIE_DEPENDS "${zavislosti}")
execute_process(COMMAND dpkg --print-architecture
                OUTPUT_VARIABLE LOTERIE_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

# The checksums of the package's files.
file(GLOB_RECURSE soubory RELATIVE "${koren}" "${koren}/*")
list(FILTER soubory EXCLUDE REGEX "^DEBIAN/")
list(SORT soubory)
set(md5sums "")
foreach(soubor IN LISTS soubory)
  file(MD5 "${koren}/${soubor}" soucet)
  string(APPEND md5sums "${soucet}  ${soubor}\n")
endforeach()
file(WRITE "${koren}/DEBIAN/md5sums" "${md5sums}")

# Installed-Size as dpkg-gencontrol counts it over the package's tree, DEBIAN
# included: a file's size in whole KiB, rounded up, and 1 KiB for every
# directory, the top one included; never what a directory takes on this
# filesystem. The control file holds the figure, so it is counted until the
# figure stays.
set(LOTERIE_INSTALLED_SIZE 0)
foreach(pokus RANGE 3)
  configure_file("${LOTERIE_CONTROL}" "${koren}/DEBIAN/control" @ONLY)
  file(GLOB_RECURSE polozky LIST_DIRECTORIES true "${koren}/*")
  set(velikost 1)
  foreach(polozka IN LISTS polozky)
    if(IS_DIRECTORY "${polozka}")
      math(EXPR velikost "${velikost} + 1")
    else()
      file(SIZE "${polozka}" bajty)
      math(EXPR velikost "${velikost} + (${bajty} + 1023) / 1024")
    endif()
  endforeach()
  if(velikost EQUAL LOTERIE_INSTALLED_SIZE)
    break()
  endif()
  set(LOTERIE_INSTALLED_SIZE ${velikost})
endforeach()
loterie_normalize("${koren}/DEBIAN" "${LOTERIE_EPOCH}")

set(deb "${LOTERIE_BUILD}/loterie_${LOTERIE_VERSION}_${LOTERIE_ARCH}.deb")
# dpkg-deb takes its time stamps from SOURCE_DATE_EPOCH too.
execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${koren}" "${deb}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Debian package: ${deb}")
