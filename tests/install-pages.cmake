# What an install does with the manual pages, as the README's install
# command runs it (cmake --install, no build first): each page gzipped
# where the build's CMAKE_INSTALL_MANDIR puts it, and its source in src/ as
# that is now, so a page swapped with the other, one left from an older
# source, or an empty one fails, named.
#
#   cmake -DLOTERIE_BUILD=<build tree> -P install-pages.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/skips.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/man-pages.cmake")

# The pages where this install puts them, not under a DESTDIR the caller set.
unset(ENV{DESTDIR})
loterie_needs(GZIP gzip gzip)
loterie_needs(CMP cmp diffutils)
# The manual's directory as GNUInstallDirs gives it: the cache's, where the
# configure was given one, else DATAROOTDIR/man, DATAROOTDIR's default share.
load_cache("${LOTERIE_BUILD}" READ_WITH_PREFIX loterie_ CMAKE_INSTALL_MANDIR CMAKE_INSTALL_DATAROOTDIR)
if(NOT loterie_CMAKE_INSTALL_DATAROOTDIR)
  set(loterie_CMAKE_INSTALL_DATAROOTDIR share)
endif()
if(NOT loterie_CMAKE_INSTALL_MANDIR)
  set(loterie_CMAKE_INSTALL_MANDIR "${loterie_CMAKE_INSTALL_DATAROOTDIR}/man")
endif()
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE koren OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(prefix "${koren}/usr")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${LOTERIE_BUILD}" --prefix "${prefix}"
                OUTPUT_QUIET ERROR_VARIABLE text RESULT_VARIABLE vysledek)
if(NOT vysledek EQUAL 0)
  file(REMOVE_RECURSE "${koren}")
  message(FATAL_ERROR "cmake --install ${LOTERIE_BUILD} --prefix ${prefix} failed (${vysledek}):\n${text}")
endif()
set(mandir "${loterie_CMAKE_INSTALL_MANDIR}")
if(NOT IS_ABSOLUTE "${mandir}")
  set(mandir "${prefix}/${mandir}")
endif()
loterie_page_faults(chyby "${mandir}" "${CMAKE_CURRENT_LIST_DIR}/.." "the install's ${loterie_CMAKE_INSTALL_MANDIR}/"
                    "${GZIP}" "${CMP}" "${koren}/gunzipped")
file(REMOVE_RECURSE "${koren}")
if(chyby)
  list(JOIN chyby "\n  " chyby)
  message(FATAL_ERROR "The pages that cmake --install ${LOTERIE_BUILD} installs:\n  ${chyby}")
endif()
message(STATUS "Both pages installed into ${loterie_CMAKE_INSTALL_MANDIR} are their sources, gunzipped")
