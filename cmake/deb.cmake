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

# Installed-Size as dpkg counts it: a file's size in whole KiB, rounded up,
# and 1 KiB for every directory, the top one included; never what a
# directory takes on this filesystem.
file(GLOB_RECURSE polozky LIST_DIRECTORIES true RELATIVE "${koren}" "${koren}/*")
list(FILTER polozky EXCLUDE REGEX "^DEBIAN(/|$)")
list(SORT polozky)
set(LOTERIE_INSTALLED_SIZE 1)
set(md5sums "")
foreach(polozka IN LISTS polozky)
  if(IS_DIRECTORY "${koren}/${polozka}")
    math(EXPR LOTERIE_INSTALLED_SIZE "${LOTERIE_INSTALLED_SIZE} + 1")
  else()
    file(SIZE "${koren}/${polozka}" velikost)
    math(EXPR LOTERIE_INSTALLED_SIZE "${LOTERIE_INSTALLED_SIZE} + (${velikost} + 1023) / 1024")
    file(MD5 "${koren}/${polozka}" soucet)
    string(APPEND md5sums "${soucet}  ${polozka}\n")
  endif()
endforeach()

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

configure_file("${LOTERIE_CONTROL}" "${koren}/DEBIAN/control" @ONLY)
file(WRITE "${koren}/DEBIAN/md5sums" "${md5sums}")
loterie_normalize("${koren}/DEBIAN" "${LOTERIE_EPOCH}")

set(deb "${LOTERIE_BUILD}/loterie_${LOTERIE_VERSION}_${LOTERIE_ARCH}.deb")
# dpkg-deb takes its time stamps from SOURCE_DATE_EPOCH too.
execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${koren}" "${deb}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Debian package: ${deb}")
