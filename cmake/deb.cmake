# Builds the Debian package of the build tree LOTERIE_BUILD, into it, with
# dpkg's own tools in the order a debhelper build runs them: the package's
# dependencies by dpkg-shlibdeps, its control by dpkg-gencontrol, then the
# checksums, and the package by dpkg-deb, owned by root.
#
#   cmake -DLOTERIE_BUILD=... -DLOTERIE_BINDIR=... -DLOTERIE_EPOCH=... -DLOTERIE_CONTROL=...
#         -DLOTERIE_CHANGELOG=... -DLOTERIE_DPKG_SHLIBDEPS=...
#         -DLOTERIE_DPKG_GENCONTROL=... -DLOTERIE_DPKG_DEB=... -P deb.cmake

include("${CMAKE_CURRENT_LIST_DIR}/stage.cmake")
loterie_epoch(LOTERIE_EPOCH)
# Laid out as a Debian source tree: the recipe's debian/control, the
# project's changelog as debian/changelog, the package's files in
# debian/loterie.
set(zdroj "${LOTERIE_BUILD}/deb")
set(koren "${zdroj}/debian/loterie")
file(REMOVE_RECURSE "${zdroj}")
loterie_stage("${LOTERIE_BUILD}" "${koren}" /usr "${LOTERIE_EPOCH}")
configure_file("${LOTERIE_CONTROL}" "${zdroj}/debian/control" COPYONLY)
configure_file("${LOTERIE_CHANGELOG}" "${zdroj}/debian/changelog" COPYONLY)
file(MAKE_DIRECTORY "${koren}/DEBIAN")

# shlibs:Depends, into debian/substvars, from the libraries the game links.
execute_process(COMMAND "${LOTERIE_DPKG_SHLIBDEPS}" "-edebian/loterie/usr/${LOTERIE_BINDIR}/loterie"
                WORKING_DIRECTORY "${zdroj}" COMMAND_ERROR_IS_FATAL ANY)
# DEBIAN/control, its version from the changelog and its Installed-Size
# counted over the files as they are now, before the checksums join them.
# misc:Depends is what debhelper's own tools add, and none of them runs here.
execute_process(COMMAND "${LOTERIE_DPKG_GENCONTROL}" -ploterie -Pdebian/loterie -Vmisc:Depends=
                WORKING_DIRECTORY "${zdroj}" COMMAND_ERROR_IS_FATAL ANY)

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
# The whole tree again, its top too, which DEBIAN changed: dpkg-deb keeps an
# older time as it is, but no later one than the epoch.
loterie_normalize("${koren}" "${LOTERIE_EPOCH}")

# The package's name as Debian forms it, from its control.
foreach(pole Version Architecture)
  file(STRINGS "${koren}/DEBIAN/control" radek REGEX "^${pole}: " LIMIT_COUNT 1)
  string(REGEX REPLACE "^${pole}: " "" ${pole} "${radek}")
endforeach()
set(deb "${LOTERIE_BUILD}/loterie_${Version}_${Architecture}.deb")
# dpkg-deb takes its time stamps from SOURCE_DATE_EPOCH too.
execute_process(COMMAND "${LOTERIE_DPKG_DEB}" --root-owner-group -Zgzip --build "${koren}" "${deb}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Debian package: ${deb}")
