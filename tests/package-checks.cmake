# The builds and packages that the wine, deb and zip test presets take,
# as those presets check them (tests/preset-tests.ctest.in): each test runs
#
#   cmake -DLOTERIE_TEST=<test> -DLOTERIE_SOURCE=... -DLOTERIE_VERSION=... -P package-checks.cmake
#
# Which tests there are, and what each checks: tests/preset-checks.cmake.
#
# A test that needs a tool the machine lacks skips, saying which, and fails
# instead where LOTERIE_NO_SKIP is set and not 0.

cmake_minimum_required(VERSION 3.25)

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

include("${CMAKE_CURRENT_LIST_DIR}/skips.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/man-pages.cmake")

# Runs the command, its standard output into the variable vystup; fails
# with its standard error where it fails.
function(loterie_run vystup)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text ERROR_VARIABLE chyby RESULT_VARIABLE vysledek)
  if(NOT vysledek EQUAL 0)
    list(JOIN ARGN " " prikaz)
    message(FATAL_ERROR "${prikaz} failed (${vysledek}):\n${chyby}")
  endif()
  set(${vystup} "${text}" PARENT_SCOPE)
endfunction()

# Fails naming every fault in the list chyby, and what was looked at.
function(loterie_report chyby co text)
  if(chyby)
    list(JOIN chyby "\n  " seznam)
    message(FATAL_ERROR "${co}:\n  ${seznam}\n${text}")
  endif()
endfunction()

# The newest .deb, and dpkg-deb, which every deb test takes, into DPKG_DEB.
function(loterie_deb vysledek)
  loterie_newest(deb "${LOTERIE_SOURCE}/build/package/loterie_*.deb" deb)
  find_program(DPKG_DEB dpkg-deb)
  if(NOT DPKG_DEB)
    message(FATAL_ERROR "dpkg-deb not found (Debian: install dpkg)")
  endif()
  message(STATUS "${LOTERIE_TEST}: ${deb}")
  set(${vysledek} "${deb}" PARENT_SCOPE)
  set(DPKG_DEB "${DPKG_DEB}" PARENT_SCOPE)
endfunction()

# The fields the package is found and installed by.
function(loterie_deb_fields)
  loterie_deb(deb)
  loterie_run(control "${DPKG_DEB}" --field "${deb}")
  set(chyby)
  foreach(pole "Package: loterie" "Version: ${LOTERIE_VERSION}" "Section: games")
    string(FIND "\n${control}" "\n${pole}\n" kde)
    if(kde EQUAL -1)
      list(APPEND chyby "no '${pole}'")
    endif()
  endforeach()
  if(NOT "\n${control}" MATCHES "\nDepends: [^\n]*libc6[^\n]*libstdc\\+\\+6[^\n]*libtinfo6")
    list(APPEND chyby "Depends does not name libc6, libstdc++6 and libtinfo6")
  endif()
  loterie_report("${chyby}" "${deb}'s control" "${control}")
endfunction()

# Each installed file, a regular file where Debian puts it.
function(loterie_deb_files)
  loterie_deb(deb)
  loterie_run(obsah "${DPKG_DEB}" --contents "${deb}")
  set(chyby)
  foreach(soubor usr/games/loterie usr/share/man/man6/loterie.6.gz usr/share/man/cs/man6/loterie.6.gz
                 usr/share/doc/loterie/copyright usr/share/doc/loterie/changelog.gz)
    string(REPLACE "." "\\." vzor "${soubor}")
    if(NOT "\n${obsah}" MATCHES "\n-[^\n]* \\./${vzor}\n")
      list(APPEND chyby "no file ./${soubor}")
    endif()
  endforeach()
  loterie_report("${chyby}" "${deb}'s files" "${obsah}")
endfunction()

# Both manual pages as the package holds them, unpacked: each its source,
# gunzipped, the English one in man6 and the Czech one in cs/man6.
function(loterie_deb_pages)
  loterie_needs(GZIP gzip gzip)
  loterie_needs(CMP cmp diffutils)
  loterie_deb(deb)
  set(prac "${LOTERIE_SOURCE}/build/deb-pages")
  file(REMOVE_RECURSE "${prac}")
  loterie_page_faults(chyby "${LOTERIE_SOURCE}/build/deb-root/usr/share/man" "${LOTERIE_SOURCE}"
                      "the .deb's usr/share/man/" "${GZIP}" "${CMP}" "${prac}")
  file(REMOVE_RECURSE "${prac}")
  loterie_report("${chyby}" "${deb}'s manual pages" "")
endfunction()

# The features of a hardened build that hardening-check looks for, as it
# names them, which the game must have. Debian 12's hardening=+all asks for
# neither stack clash protection nor control flow integrity (dpkg-buildflags
# has no such features there), so those two lines are shown, not required.
# Each with what it is in the flags.
set(loterie_hardening "Position Independent Executable|PIE" "Stack protected|the stack protector"
                      "Fortify Source functions|fortify" "Read-only relocations|RELRO, GNU_RELRO"
                      "Immediate binding|BIND_NOW, full RELRO")
# The functions that hardening-check may find unprotected although fortify
# was on: the compiler leaves a call as it is where it proves its sizes
# safe. Each with the call that it is.
set(loterie_fortify_proven "poll|src/konzole.cpp's poll(&vstup, 1, 0), one pollfd of one")

# The game's hardening, as hardening-check finds it in the packaged binary:
# PIE, the stack protector, fortify (where the game calls a function that it
# protects), read-only relocations and immediate binding, so full RELRO;
# and as readelf finds it, a stack that is not executable.
function(loterie_deb_hardening)
  loterie_needs(HARDENING_CHECK hardening-check devscripts)
  loterie_needs(READELF readelf binutils)
  loterie_deb(deb)
  set(hra "${LOTERIE_SOURCE}/build/deb-root/usr/games/loterie")
  # Its exit status is not 0 for a feature not required here too: the
  # lines decide.
  execute_process(COMMAND "${HARDENING_CHECK}" --verbose "${hra}" OUTPUT_VARIABLE zprava
                  ERROR_VARIABLE zprava)
  set(chyby)
  foreach(vlastnost IN LISTS loterie_hardening)
    string(REPLACE "|" ";" vlastnost "${vlastnost}")
    list(GET vlastnost 1 priznak)
    list(GET vlastnost 0 vlastnost)
    if(NOT zprava MATCHES "\n ${vlastnost}: ([^\n]*)((\n\t[^\n]*)*)")
      list(APPEND chyby "${vlastnost} (${priznak}): not reported, expected yes")
      continue()
    endif()
    set(vysledek "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" podrobnosti)
    if(NOT vysledek MATCHES "^no")
      continue()
    endif()
    # Fortify's no, where every function it names is a call proven safe,
    # is a yes: fortify leaves such calls as they are.
    if(vlastnost STREQUAL "Fortify Source functions" AND podrobnosti MATCHES "unprotected: ")
      string(REGEX MATCHALL "unprotected: [^\t\n]+" funkce "${podrobnosti}")
      set(neprokazane)
      foreach(jedna IN LISTS funkce)
        string(REPLACE "unprotected: " "" jedna "${jedna}")
        if(NOT "${loterie_fortify_proven}" MATCHES "(^|;)${jedna}\\|")
          list(APPEND neprokazane "${jedna}")
        endif()
      endforeach()
      if(NOT neprokazane)
        message(STATUS "Fortify: every function found unprotected is a call proven safe:"
                       " ${loterie_fortify_proven}")
        continue()
      endif()
      list(JOIN neprokazane ", " neprokazane)
      set(vysledek "${vysledek} (unprotected: ${neprokazane})")
    endif()
    list(APPEND chyby "${vlastnost} (${priznak}): '${vysledek}', expected yes")
  endforeach()
  loterie_run(hlavicky "${READELF}" --program-headers --wide "${hra}")
  # Offset, addresses and sizes, then the flags and the alignment.
  set(cislo " +0x[0-9a-f]+")
  if(NOT hlavicky MATCHES "\n *GNU_STACK${cislo}${cislo}${cislo}${cislo}${cislo} ([RWE ]*[RWE])${cislo}\n")
    list(APPEND chyby "no GNU_STACK program header readelf shows: a stack executable by default, expected one RW")
  else()
    set(priznaky "${CMAKE_MATCH_1}")
    if(priznaky MATCHES "E")
      list(APPEND chyby "GNU_STACK is ${priznaky}: the stack executable, expected RW")
    endif()
  endif()
  string(REGEX MATCH "\n *GNU_STACK[^\n]*" stack "${hlavicky}")
  loterie_report("${chyby}" "${deb}'s usr/games/loterie is not hardened"
                 "hardening-check --verbose:\n${zprava}readelf:${stack}")
  message(STATUS "hardening-check --verbose:\n${zprava}readelf:${stack}")
endfunction()

# lintian, pedantic: informational tags are shown, any error or warning and
# any hardening tag fails.
function(loterie_deb_lintian)
  loterie_needs(LINTIAN lintian lintian)
  loterie_deb(deb)
  execute_process(COMMAND "${LINTIAN}" --info --pedantic "${deb}"
                  OUTPUT_VARIABLE znacky ERROR_VARIABLE znacky RESULT_VARIABLE vysledek)
  # Its exit status is 1 for a tag it fails on, 2 where it could not check.
  if(NOT vysledek MATCHES "^[01]$")
    message(FATAL_ERROR "lintian could not check ${deb} (${vysledek}):\n${znacky}")
  endif()
  string(REGEX REPLACE "[^\n]*running with root privileges[^\n]*\n?" "" znacky "${znacky}")
  if(znacky STREQUAL "")
    set(znacky "no tags\n")
  endif()
  message(STATUS "lintian on ${deb}: ${znacky}")
  if("\n${znacky}" MATCHES "\n[EW]: " OR znacky MATCHES "hardening")
    message(FATAL_ERROR "lintian rejects ${deb}")
  endif()
endfunction()

# Installed-Size is what dpkg-gencontrol counts over the package's files as
# a debhelper build has them then: without the control and the checksums.
function(loterie_deb_installed_size)
  loterie_needs(DPKG_GENCONTROL dpkg-gencontrol dpkg-dev)
  loterie_deb(deb)
  set(zdroj "${LOTERIE_SOURCE}/build/deb-check")
  file(REMOVE_RECURSE "${zdroj}")
  file(MAKE_DIRECTORY "${zdroj}/debian")
  loterie_run(text "${DPKG_DEB}" --raw-extract "${deb}" "${zdroj}/debian/loterie")
  file(REMOVE "${zdroj}/debian/loterie/DEBIAN/control" "${zdroj}/debian/loterie/DEBIAN/md5sums")
  configure_file("${LOTERIE_SOURCE}/packaging/changelog" "${zdroj}/debian/changelog" COPYONLY)
  file(WRITE "${zdroj}/debian/control" "Source: loterie\nMaintainer: checks <checks@loterie.invalid>\n\n"
                                        "Package: loterie\nArchitecture: any\nDescription: -\n -\n")
  execute_process(COMMAND "${DPKG_GENCONTROL}" -ploterie -Pdebian/loterie -O WORKING_DIRECTORY "${zdroj}"
                  OUTPUT_VARIABLE control ERROR_VARIABLE chyby RESULT_VARIABLE vysledek)
  file(REMOVE_RECURSE "${zdroj}")
  if(NOT vysledek EQUAL 0 OR NOT control MATCHES "\nInstalled-Size: ([0-9]+)\n")
    message(FATAL_ERROR "dpkg-gencontrol counted no Installed-Size (${vysledek}):\n${chyby}")
  endif()
  set(spocteno "${CMAKE_MATCH_1}")
  loterie_run(velikost "${DPKG_DEB}" --field "${deb}" Installed-Size)
  string(STRIP "${velikost}" velikost)
  message(STATUS "Installed-Size ${velikost}, by dpkg-gencontrol over the files ${spocteno}")
  if(NOT velikost STREQUAL spocteno)
    message(FATAL_ERROR "${deb} has Installed-Size ${velikost}, dpkg-gencontrol counts ${spocteno}")
  endif()
endfunction()

# Each copyright file paragraph by paragraph as dpkg reads a control file
# (Dpkg::Control): a line of text that starts a paragraph, where a blank
# line in a license lost its " .", fails. It prints how many there are.
set(loterie_dpkg_odstavce [=[
use strict;
use warnings;
use Dpkg::Control;
open(my $fh, '<', $ARGV[0]) or die "$ARGV[0]: $!\n";
my $odstavcu = 0;
while (1) {
    my $odstavec = Dpkg::Control->new(type => CTRL_UNKNOWN);
    last unless $odstavec->parse($fh, $ARGV[0]);
    $odstavcu++;
}
print "$odstavcu\n";
]=])

# The same as a DEP-5 file (python3-debian's debian.copyright, strict): its
# Format the URI of DEP-5 1.0, as Debian's policy gives it; the paragraphs
# it understands, which must be as many as dpkg's, each Files paragraph's
# license given; the recipe's debian/copyright, the second file, gives the
# upstream's copyright and license text for the source and for debian/*.
# Strict still lets some faults by with a warning only (a Format it does
# not know, one it fixes): every warning is a fault here. It prints what is
# wrong, nothing where all holds.
set(loterie_dep5 [=[
import logging
import sys
import debian.copyright as dep5
from debian.deb822 import Deb822

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"

class Varovani(logging.Handler):
    """Every warning logged while a file is read, as a fault of that file."""
    def __init__(self):
        super().__init__(logging.WARNING)
        self.cesta = None
        self.zpravy = []

    def emit(self, record):
        self.zpravy.append(f"{self.cesta}: python3-debian warns: {record.getMessage()}")

varovani = Varovani()
logging.getLogger().addHandler(varovani)
logging.captureWarnings(True)

def precti(cesta):
    varovani.cesta = cesta
    with open(cesta, encoding="utf-8") as soubor:
        hlavicka = next(Deb822.iter_paragraphs(soubor), {})
    if hlavicka.get("Format") != FORMAT:
        varovani.zpravy.append(f"{cesta}: Format: {hlavicka.get('Format')!r}, not {FORMAT!r}")
    with open(cesta, encoding="utf-8") as soubor:
        return dep5.Copyright(soubor, strict=True)

def chyby(cesta, copyright, odstavcu):
    vysledek = []
    soubory = list(copyright.all_files_paragraphs())
    licence = {o.license.synopsis: o.license.text for o in copyright.all_license_paragraphs()}
    if 1 + len(soubory) + len(licence) != odstavcu:
        vysledek.append(f"{cesta}: {odstavcu} paragraphs for dpkg, "
                        f"{1 + len(soubory) + len(licence)} as DEP-5")
    for o in soubory:
        if not (o.license.text or licence.get(o.license.synopsis)):
            vysledek.append(f"{cesta}: Files: {' '.join(o.files)} has no text of its license "
                            f"{o.license.synopsis}")
    return vysledek, soubory, licence

upstream, recept = sys.argv[1], sys.argv[2]
odstavcu = [int(n) for n in sys.argv[3:5]]
vysledek, soubory, licence = chyby(upstream, precti(upstream), odstavcu[0])
vysledek2, soubory2, licence2 = chyby(recept, precti(recept), odstavcu[1])
vysledek += vysledek2 + varovani.zpravy
vse = {" ".join(o.files): o for o in soubory}
for vzor in ("*", "debian/*"):
    o = next((o for o in soubory2 if " ".join(o.files) == vzor), None)
    if o is None:
        vysledek.append(f"{recept}: no Files: {vzor}")
    elif "*" in vse and (o.copyright, o.license.synopsis) != (vse["*"].copyright,
                                                                vse["*"].license.synopsis):
        vysledek.append(f"{recept}: Files: {vzor} gives {o.copyright!r}, {o.license.synopsis}; "
                        f"the upstream's {vse['*'].copyright!r}, {vse['*'].license.synopsis}")
for nazev, text in licence2.items():
    if licence.get(nazev) != text:
        vysledek.append(f"{recept}: License: {nazev} is not the upstream's text")
print("\n".join(vysledek))
]=])

# The copyright files as Debian's tools read them: the .deb's, made from
# LICENSE, and the recipe's debian/copyright, which a debhelper build puts
# in its place.
function(loterie_deb_copyright)
  loterie_needs(PERL perl perl-base)
  # Debian's own python3, where another one comes first on the PATH.
  find_program(PYTHON3 python3 HINTS /usr/bin)
  if(PYTHON3)
    execute_process(COMMAND "${PYTHON3}" -c "import debian.copyright" RESULT_VARIABLE vysledek
                    OUTPUT_QUIET ERROR_QUIET)
  endif()
  if(NOT PYTHON3 OR NOT vysledek EQUAL 0)
    loterie_skip("python3's debian.copyright not found (Debian: install python3-debian)")
  endif()
  set(soubory "${LOTERIE_SOURCE}/build/deb-root/usr/share/doc/loterie/copyright"
              "${LOTERIE_SOURCE}/packaging/debian/copyright")
  set(odstavce)
  foreach(soubor IN LISTS soubory)
    execute_process(COMMAND "${PERL}" -e "${loterie_dpkg_odstavce}" "${soubor}"
                    OUTPUT_VARIABLE pocet ERROR_VARIABLE chyby RESULT_VARIABLE vysledek)
    if(NOT vysledek EQUAL 0)
      message(FATAL_ERROR "dpkg's parser rejects ${soubor}:\n${chyby}")
    endif()
    string(STRIP "${pocet}" pocet)
    list(APPEND odstavce ${pocet})
  endforeach()
  execute_process(COMMAND "${PYTHON3}" -c "${loterie_dep5}" ${soubory} ${odstavce}
                  OUTPUT_VARIABLE text ERROR_VARIABLE chyby RESULT_VARIABLE vysledek)
  string(STRIP "${text}" text)
  # A warning that reaches standard error all the same fails too.
  if(NOT vysledek EQUAL 0 OR text OR chyby)
    message(FATAL_ERROR "As DEP-5 (python3-debian):\n${text}\n${chyby}")
  endif()
  message(STATUS "Paragraphs for dpkg and as DEP-5: ${odstavce}")
endfunction()

# The newest .zip.
function(loterie_zip vysledek)
  loterie_newest(zip "${LOTERIE_SOURCE}/build/mingw/loterie-*-Windows.zip" windows)
  message(STATUS "${LOTERIE_TEST}: ${zip}")
  set(${vysledek} "${zip}" PARENT_SCOPE)
endfunction()

# For a player: the game, how to play it and its license, in one folder
# named with the version, and nothing else.
function(loterie_zip_members)
  loterie_needs(UNZIP unzip unzip)
  loterie_zip(zip)
  loterie_run(text "${UNZIP}" -Z1 "${zip}")
  string(REGEX REPLACE "\n$" "" clenove "${text}")
  string(REPLACE "\n" ";" clenove "${clenove}")
  list(SORT clenove)
  set(slozka "loterie-${LOTERIE_VERSION}-Windows")
  set(ocekavano "${slozka}/LICENSE.txt;${slozka}/README.txt;${slozka}/loterie.exe")
  if(NOT clenove STREQUAL ocekavano)
    message(FATAL_ERROR "${zip} holds\n${text}but should hold ${ocekavano}")
  endif()
endfunction()

# As Windows shows text: every line ended by CR LF, the last one too.
function(loterie_zip_crlf)
  loterie_zip(zip)
  set(chyby)
  foreach(text README.txt LICENSE.txt)
    # As bytes in hexadecimal, each followed by a blank: file(READ) as text
    # would drop the CRs.
    file(READ "${LOTERIE_SOURCE}/build/zip-root/${text}" obsah HEX)
    string(REGEX REPLACE "(..)" "\\1 " bajty "${obsah}")
    string(REPLACE "0d 0a " "" bez_crlf "${bajty}")
    if(NOT bajty MATCHES "0d 0a $" OR bez_crlf MATCHES "0a ")
      list(APPEND chyby "${text} has a line not ended by CR LF")
    endif()
  endforeach()
  loterie_report("${chyby}" "The .zip's texts" "")
endfunction()

# What Windows shows in the file's properties.
function(loterie_zip_version)
  loterie_needs(WINDRES x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64)
  loterie_zip(zip)
  loterie_run(rc "${WINDRES}" -i "${LOTERIE_SOURCE}/build/zip-root/loterie.exe" -O rc)
  set(chyby)
  foreach(pole ProductVersion FileVersion)
    string(FIND "${rc}" "VALUE \"${pole}\", \"${LOTERIE_VERSION}\"" kde)
    if(kde EQUAL -1)
      list(APPEND chyby "no ${pole} ${LOTERIE_VERSION}")
    endif()
  endforeach()
  loterie_report("${chyby}" "loterie.exe's resources" "${rc}")
endfunction()

# The game's text nazev (OTAZKA, ZPRAVA, ...) as tests/texty.h holds it,
# the one place the tests have it from, into the variable vysledek; with
# rezim REGEX, as a regular expression where # is a number, ([0-9]+).
function(loterie_text vysledek nazev rezim)
  file(READ "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/texty.h" texty)
  if(NOT texty MATCHES " ${nazev} = ((\"[^\"]*\"[ \n]*)+);")
    message(FATAL_ERROR "tests/texty.h has no ${nazev} = \"...\";")
  endif()
  string(REGEX REPLACE "\"[ \n]*\"" "" text "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^\"|\"[ \n]*$" "" text "${text}")
  string(REPLACE "\\n" "\n" text "${text}")
  if(rezim STREQUAL "REGEX")
    string(REGEX REPLACE "([][\\^$.|?*+()])" "\\\\\\1" text "${text}")
    string(REPLACE "#" "([0-9]+)" text "${text}")
  endif()
  set(${vysledek} "${text}" PARENT_SCOPE)
endfunction()

# One game to its end, with the answers a player types, through
# LOTERIE_PROGRAM as the test preset sets it, split at blanks.
function(loterie_play)
  string(REGEX MATCHALL "[^ \t]+" program "$ENV{LOTERIE_PROGRAM}")
  if(NOT program)
    message(FATAL_ERROR "LOTERIE_PROGRAM is not set: run this test through its test preset")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "5\n7\n12\nn" COMMAND ${program}
                  OUTPUT_VARIABLE text ERROR_VARIABLE chyby RESULTS_VARIABLE vysledky)
  list(GET vysledky 1 vysledek)
  string(REPLACE "\r" "" text "${text}")
  set(chyby_hry)
  if(NOT vysledek EQUAL 0)
    list(APPEND chyby_hry "exit status ${vysledek}, standard error: ${chyby}")
  endif()
  # The report of the pick, the question right after it, and nothing more.
  loterie_text(zprava ZPRAVA REGEX)
  loterie_text(otazka OTAZKA REGEX)
  if(NOT text MATCHES "${zprava}${otazka}$")
    list(APPEND chyby_hry "the output does not end with a report and the question")
  elseif(NOT "${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}" STREQUAL "5 7 12")
    list(APPEND chyby_hry "the report tells the pick ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}, not 5 7 12")
  endif()
  loterie_report("${chyby_hry}" "A game with $ENV{LOTERIE_PROGRAM}" "${text}")
endfunction()

# The Windows build that the wine test preset runs.
function(loterie_windows_exe)
  foreach(exe loterie.exe loterie_sonda.exe)
    set(exe "${LOTERIE_SOURCE}/build/mingw/${exe}")
    if(NOT EXISTS "${exe}")
      message(FATAL_ERROR "No ${exe}: run `cmake --workflow --preset windows` first")
    endif()
  endforeach()
endfunction()

# The newest .deb, unpacked where the deb test preset's LOTERIE_PROGRAM
# looks for the game.
function(loterie_deb_unpack)
  loterie_deb(deb)
  set(koren "${LOTERIE_SOURCE}/build/deb-root")
  file(REMOVE_RECURSE "${koren}")
  loterie_run(text "${DPKG_DEB}" -x "${deb}" "${koren}")
endfunction()

# The newest .zip's members, without the folder they are in, where the zip
# test preset's LOTERIE_PROGRAM looks for the game.
function(loterie_zip_unpack)
  loterie_zip(zip)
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
endfunction()

function(loterie_deb_play)
  loterie_play()
endfunction()

function(loterie_zip_play)
  loterie_play()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/preset-checks.cmake")
loterie_run_check()
