# Install and packages: a Debian package with the game where Debian puts
# games (the deb target, cmake/deb.cmake), or a Windows .zip with the
# executable, a README.txt for players and the license (the zip target,
# cmake/zip.cmake).
#
# The same source gives the same bytes, from a clone or from a tarball: every
# time stamp in a package is SOURCE_DATE_EPOCH, as the caller sets it for
# the build or set it for the configure, else the date of the changelog's
# newest entry, as Debian's tools take it.

include(GNUInstallDirs)

# The version checks below read the changelog and both pages, and the
# packages' time stamp the changelog: an edit to any of them makes the next
# build configure again, and so check again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             packaging/changelog src/loterie.6 src/loterie.cs.6 packaging/debian/control)
# A release names its version in four places and its day on both pages.
# Where they disagree, the newest version named is the release's, and the
# latest day: each place that names another is the one to change, and the
# message says so, whichever place it is.
set(mista "CMakeLists.txt's project()")
set(verze "${PROJECT_VERSION}")
set(opravy "in CMakeLists.txt, set project()'s VERSION to @V@")
file(STRINGS packaging/changelog zaznam LIMIT_COUNT 1)
if(NOT zaznam MATCHES "^loterie \\(([^() ]+)\\) ")
  message(FATAL_ERROR "packaging/changelog does not begin with an entry, "
          "\"loterie (VERSION) unstable; urgency=medium\": add one on top for ${PROJECT_VERSION}")
endif()
list(APPEND mista "packaging/changelog's newest (top) entry")
list(APPEND verze "${CMAKE_MATCH_1}")
list(APPEND opravy "in packaging/changelog, add an entry on top for @V@, dated the release's day")
set(LOTERIE_MAN_DATE)
set(stranky)
foreach(stranka src/loterie.6 src/loterie.cs.6)
  file(STRINGS ${stranka} hlavicka REGEX "^\\.TH " LIMIT_COUNT 1)
  if(NOT hlavicka MATCHES "^\\.TH LOTERIE 6 ([0-9]+-[0-9]+-[0-9]+) \"loterie ([^\" ]+)\" ")
    message(FATAL_ERROR "${stranka} has no .TH line of the form "
            "'.TH LOTERIE 6 YYYY-MM-DD \"loterie VERSION\" ...': write one for ${PROJECT_VERSION}")
  endif()
  list(APPEND mista "${stranka}'s .TH line")
  list(APPEND verze "${CMAKE_MATCH_2}")
  list(APPEND opravy "in ${stranka}, set the .TH line to \"loterie @V@\" and the release's day")
  list(APPEND stranky "${stranka}|${CMAKE_MATCH_1}")
  if("${CMAKE_MATCH_1}" STRGREATER "${LOTERIE_MAN_DATE}")
    set(LOTERIE_MAN_DATE "${CMAKE_MATCH_1}")
  endif()
endforeach()
set(nejnovejsi "${PROJECT_VERSION}")
foreach(v IN LISTS verze)
  if(v VERSION_GREATER nejnovejsi)
    set(nejnovejsi "${v}")
  endif()
endforeach()
set(seznam)
set(zmen)
foreach(misto v oprava IN ZIP_LISTS mista verze opravy)
  string(APPEND seznam "\n  ${misto}: ${v}")
  if(NOT v STREQUAL nejnovejsi)
    string(REPLACE "@V@" "${nejnovejsi}" oprava "${oprava}")
    string(APPEND zmen "\n  ${oprava}")
  endif()
endforeach()
if(zmen)
  message(FATAL_ERROR "The version is not the same everywhere:${seznam}\n"
          "The newest, ${nejnovejsi}, is taken as the release's; to make it so:${zmen}\n"
          "(Where the newest is the mistake, change the place that names it instead.)")
endif()
foreach(stranka IN LISTS stranky)
  string(REPLACE "|" ";" stranka "${stranka}")
  list(GET stranka 0 jmeno)
  list(GET stranka 1 datum)
  if(NOT datum STREQUAL LOTERIE_MAN_DATE)
    message(FATAL_ERROR "${jmeno} is dated ${datum}, the other page ${LOTERIE_MAN_DATE}: "
            "set the date on the .TH line of ${jmeno} to ${LOTERIE_MAN_DATE}, the later one")
  endif()
endforeach()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(LOTERIE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  # The signature's date, as in RFC 5322 ("Wed, 16 Dec 2026 00:00:00 +0000"),
  # counted here rather than by a tool that a machine may lack.
  file(STRINGS packaging/changelog podpis REGEX "^ -- " LIMIT_COUNT 1)
  set(mesice Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(mesic -1)
  if(podpis MATCHES "^ -- [^>]*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
    list(FIND mesice "${CMAKE_MATCH_2}" mesic)
  endif()
  if(mesic LESS 0)
    message(FATAL_ERROR "packaging/changelog's newest entry has no date that can be read: end it "
            "with \" -- NAME <ADDRESS>\", two spaces and a date such as \"Wed, 16 Dec 2026 00:00:00 +0000\"")
  endif()
  set(den ${CMAKE_MATCH_1})
  set(rok ${CMAKE_MATCH_3})
  set(cas "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
  set(posun "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
  # Days since 1970-01-01 of a Gregorian date, the year taken from March on
  # so that the leap day comes last.
  math(EXPR mesic "${mesic} + 1")
  if(mesic LESS_EQUAL 2)
    math(EXPR rok "${rok} - 1")
    math(EXPR mesic "${mesic} + 9")
  else()
    math(EXPR mesic "${mesic} - 3")
  endif()
  math(EXPR dny "${rok} * 365 + ${rok} / 4 - ${rok} / 100 + ${rok} / 400
                 + (153 * ${mesic} + 2) / 5 + ${den} - 1 - 719468")
  math(EXPR LOTERIE_EPOCH "${dny} * 86400 + ${cas} - ${posun}")
endif()
if(NOT LOTERIE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a count of seconds: ${LOTERIE_EPOCH}")
endif()

# The maintainer, as the package's control names it.
file(STRINGS packaging/debian/control LOTERIE_MAINTAINER REGEX "^Maintainer: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Maintainer: " "" LOTERIE_MAINTAINER "${LOTERIE_MAINTAINER}")

# Directories made by an install are 0755, not group-writable under umask 002.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  # For a player: the game, and how to start and play it and its license,
  # as Windows shows text (CR LF).
  install(TARGETS loterie RUNTIME DESTINATION .)
  configure_file(packaging/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES "${PROJECT_BINARY_DIR}/README.txt" "${PROJECT_BINARY_DIR}/LICENSE.txt"
          DESTINATION .)
  # MinGW-w64's linker stamps the executable's header with SOURCE_DATE_EPOCH.
  set_property(TARGET loterie PROPERTY CXX_LINKER_LAUNCHER
               "${CMAKE_COMMAND}" -E env "SOURCE_DATE_EPOCH=${LOTERIE_EPOCH}")

  # The .zip: cmake --build ... --target zip, on a machine with Info-ZIP's zip.
  find_program(LOTERIE_ZIP zip)
  if(LOTERIE_ZIP)
    add_custom_target(zip
      COMMAND "${CMAKE_COMMAND}" "-DLOTERIE_BUILD=${PROJECT_BINARY_DIR}"
              "-DLOTERIE_EPOCH=${LOTERIE_EPOCH}"
              "-DLOTERIE_NAME=${PROJECT_NAME}-${PROJECT_VERSION}-Windows"
              "-DLOTERIE_ZIP=${LOTERIE_ZIP}" -P "${PROJECT_SOURCE_DIR}/cmake/zip.cmake"
      VERBATIM)
    add_dependencies(zip loterie)
  else()
    message(NOTICE "Info-ZIP's zip not found: no zip target for the .zip (Debian: install zip)")
  endif()
  return()
endif()

# The installer's umask masks the directories the install makes, whatever
# their permissions above say: under 077 they would be 0700, closed to all
# but their owner. Those missing before the install get 0755 after it
# (the last install rule below); those already there are left as they are.
set(adresare "${CMAKE_INSTALL_BINDIR}" "${CMAKE_INSTALL_MANDIR}/man6"
             "${CMAKE_INSTALL_MANDIR}/cs/man6" "${CMAKE_INSTALL_DOCDIR}")
string(CONFIGURE [[
  set(loterie_nove_adresare)
  foreach(adresar IN ITEMS @adresare@)
    if(NOT IS_ABSOLUTE "${adresar}")
      set(adresar "${CMAKE_INSTALL_PREFIX}/${adresar}")
    endif()
    set(adresar "$ENV{DESTDIR}${adresar}")
    while(NOT EXISTS "${adresar}")
      list(APPEND loterie_nove_adresare "${adresar}")
      get_filename_component(adresar "${adresar}" DIRECTORY)
    endwhile()
  endforeach()
]] kod @ONLY)
install(CODE "${kod}")

install(TARGETS loterie RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(LOTERIE_DEBIAN_BUILDFLAGS)
  # Strip as Debian's own tools do: the compilers' .comment goes too.
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/loterie\"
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
install(CODE [[
  if(loterie_nove_adresare)
    file(CHMOD ${loterie_nove_adresare} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
]])

# The Debian package: cmake --build ... --target deb, the game in /usr/games
# when configured so (CMAKE_INSTALL_BINDIR=games). It takes dpkg's tools;
# where one is missing, the target fails naming it and its package.
set(deb_nastroje)
set(deb_chybi)
foreach(nastroj "dpkg-shlibdeps|dpkg-dev" "dpkg-gencontrol|dpkg-dev" "dpkg-deb|dpkg")
  string(REPLACE "|" ";" nastroj "${nastroj}")
  list(GET nastroj 0 jmeno)
  list(GET nastroj 1 balik)
  string(MAKE_C_IDENTIFIER "LOTERIE_${jmeno}" promenna)
  string(TOUPPER "${promenna}" promenna)
  find_program(${promenna} ${jmeno})
  if(${promenna})
    list(APPEND deb_nastroje "-D${promenna}=${${promenna}}")
  else()
    message(NOTICE "${jmeno} not found: the deb target fails, naming it (Debian: install ${balik})")
    list(APPEND deb_chybi COMMAND "${CMAKE_COMMAND}" -E echo
         "${jmeno} not found: no Debian package (Debian: install ${balik})")
  endif()
endforeach()
if(deb_chybi)
  add_custom_target(deb ${deb_chybi} COMMAND "${CMAKE_COMMAND}" -E false VERBATIM)
else()
  add_custom_target(deb
    COMMAND "${CMAKE_COMMAND}" "-DLOTERIE_BUILD=${PROJECT_BINARY_DIR}"
            "-DLOTERIE_BINDIR=${CMAKE_INSTALL_BINDIR}"
            "-DLOTERIE_CONTROL=${PROJECT_SOURCE_DIR}/packaging/debian/control"
            "-DLOTERIE_CHANGELOG=${PROJECT_SOURCE_DIR}/packaging/changelog"
            "-DLOTERIE_EPOCH=${LOTERIE_EPOCH}"
            ${deb_nastroje} -P "${PROJECT_SOURCE_DIR}/cmake/deb.cmake"
    VERBATIM)
  add_dependencies(deb loterie loterie_gz)
endif()
