# Install and packages: a Debian package with the game where Debian puts
# games, or a Windows .zip with the executable, the README and the license.
#
# The same commit gives the same bytes wherever and whenever it is built:
# every time stamp in a package is SOURCE_DATE_EPOCH, as the caller set it,
# else the time of the last commit, else (a tree without git history) the
# date of the changelog's last entry.

include(GNUInstallDirs)

file(STRINGS packaging/changelog zaznam LIMIT_COUNT 1)
if(NOT zaznam MATCHES "^loterie \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog's last entry is not version ${PROJECT_VERSION}")
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(LOTERIE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
    execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE LOTERIE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT LOTERIE_EPOCH)
    file(STRINGS packaging/changelog podpis REGEX "^ -- " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- [^>]*>  " "" datum "${podpis}")
    execute_process(COMMAND date -u -d "${datum}" +%s
                    OUTPUT_VARIABLE LOTERIE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
if(NOT LOTERIE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No time stamp for the packages: set SOURCE_DATE_EPOCH")
endif()

set(CPACK_PACKAGE_NAME loterie)
set(CPACK_PACKAGE_CONTACT "loterie maintainers <maintainers@loterie.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lottery of three numbers out of twelve against the computer")
set(CPACK_PACKAGE_DESCRIPTION "\
A console game: the board shows the numbers 1 to 12, you pick three
different ones, the computer draws three of its own, and the game tells
how many of yours it drew too. Then it offers another game.
All texts of the game are in Czech, written in plain ASCII; the manual
page is in English and in Czech.")
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}")
set(CPACK_STRIP_FILES ON)
# CPack reads this before it packs: the time stamp for every archive member.
file(WRITE "${PROJECT_BINARY_DIR}/CPackEpoch.cmake" "set(ENV{SOURCE_DATE_EPOCH} ${LOTERIE_EPOCH})\n")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/CPackEpoch.cmake")

if(WIN32)
  install(TARGETS loterie RUNTIME DESTINATION .)
  install(FILES README.md LICENSE DESTINATION .)
  # MinGW-w64's linker stamps the executable's header with SOURCE_DATE_EPOCH.
  set_property(TARGET loterie PROPERTY CXX_LINKER_LAUNCHER
               "${CMAKE_COMMAND}" -E env "SOURCE_DATE_EPOCH=${LOTERIE_EPOCH}")
  set(CPACK_GENERATOR ZIP)
  include(CPack)
  return()
endif()

set(LOTERIE_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
    "Where the game is installed, relative to the prefix (games for a package)")
install(TARGETS loterie RUNTIME DESTINATION "${LOTERIE_INSTALL_BINDIR}")
if(LOTERIE_DEBIAN_BUILDFLAGS)
  # Strip as Debian's own tools do: the compilers' .comment goes too.
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${LOTERIE_INSTALL_BINDIR}/loterie\"
    COMMAND_ERROR_IS_FATAL ANY)")
endif()

# Manual pages and the changelog go compressed, as Debian wants them; gzip -n
# keeps the file's name and time out of the header.
find_program(GZIP gzip REQUIRED)
set(komprimovane)
foreach(soubor "src/loterie.6|man6" "src/loterie.cs.6|cs/man6" "packaging/changelog|doc")
  string(REPLACE "|" ";" soubor "${soubor}")
  list(GET soubor 0 zdroj)
  list(GET soubor 1 kam)
  get_filename_component(jmeno "${zdroj}" NAME)
  string(REPLACE ".cs." "." jmeno "${jmeno}")
  set(kopie "${PROJECT_BINARY_DIR}/gz/${kam}/${jmeno}")
  add_custom_command(OUTPUT "${kopie}.gz"
                     COMMAND "${CMAKE_COMMAND}" -E copy "${PROJECT_SOURCE_DIR}/${zdroj}" "${kopie}"
                     COMMAND "${GZIP}" -9nf "${kopie}"
                     DEPENDS "${zdroj}" VERBATIM)
  list(APPEND komprimovane "${kopie}.gz")
endforeach()
add_custom_target(loterie_gz ALL DEPENDS ${komprimovane})
install(FILES "${PROJECT_BINARY_DIR}/gz/man6/loterie.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${PROJECT_BINARY_DIR}/gz/cs/man6/loterie.6.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/cs/man6")
install(FILES "${PROJECT_BINARY_DIR}/gz/doc/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The license in Debian's machine-readable copyright format: the license's
# own text, each line indented, an empty one as " .".
file(READ LICENSE LOTERIE_LICENSE_TEXT)
string(REGEX REPLACE "^.*(Permission is hereby granted)" "\\1" LOTERIE_LICENSE_TEXT
       "${LOTERIE_LICENSE_TEXT}")
string(STRIP "${LOTERIE_LICENSE_TEXT}" LOTERIE_LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" LOTERIE_LICENSE_TEXT "${LOTERIE_LICENSE_TEXT}")
string(REPLACE "\n" "\n " LOTERIE_LICENSE_TEXT " ${LOTERIE_LICENSE_TEXT}")
configure_file(packaging/copyright.in copyright @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/copyright" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
