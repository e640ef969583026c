# Every test that the wine, deb and zip test presets add beside the
# whole-game and terminal tests, and what each checks or readies. CTest adds
# them from here (tests/preset-tests.ctest.in), for the groups that a preset
# names in LOTERIE_FIXTURES; the script of a test's group runs it, and runs
# nothing that is not listed here. Adding a check is one entry below and one
# function in its group's script, named after the test: deb.installed-size
# is loterie_deb_installed_size().

# A group: a name for LOTERIE_FIXTURES, and the script of its tests.
macro(loterie_group jmeno skript)
  list(APPEND LOTERIE_GROUPS ${jmeno})
  set(LOTERIE_GROUP_SCRIPT_${jmeno} "${CMAKE_CURRENT_LIST_DIR}/${skript}")
endmacro()

# A test: its name, group.what; its role; CTest's bound for it in seconds,
# which LOTERIE_TIME_SCALE widens; and what it checks or readies. A setup
# test readies its group before every test that requires the group, a
# cleanup test ends what the setup left running, a check checks what its
# group readied, and play plays a game once everything the preset names is
# ready. Every whole-game and terminal test requires every group named.
macro(loterie_check jmeno role mez co)
  list(APPEND LOTERIE_CHECKS ${jmeno})
  set(LOTERIE_CHECK_ROLE_${jmeno} ${role})
  set(LOTERIE_CHECK_BOUND_${jmeno} ${mez})
  set(LOTERIE_CHECK_WHAT_${jmeno} "${co}")
endmacro()

loterie_group(windows package-checks.cmake)
loterie_group(wine    wine-server.cmake)
loterie_group(deb     package-checks.cmake)
loterie_group(zip     package-checks.cmake)

#             name               role     bound  what it checks or readies
loterie_check(windows.exe        setup      60 "build/mingw/loterie.exe and the console's probe loterie_sonda.exe, which the windows workflow preset makes, are there")
loterie_check(wine.prefix        setup     600 "the Wine prefix that WINEPREFIX names, made where it is missing, not whole or older than Wine, else booted, and one persistent server for it")
loterie_check(wine.stop          cleanup    60 "that server ended, and every Wine process with it")
loterie_check(deb.unpack         setup     120 "the newest .deb that the deb workflow preset made, unpacked into build/deb-root")
loterie_check(deb.fields         check     300 "the control's Package, Version (the project's), Section: games, and Depends naming libc6, libstdc++6, libtinfo6")
loterie_check(deb.files          check     300 "the game, both manual pages, the copyright and the changelog, each a regular file where Debian puts it")
loterie_check(deb.pages          check     300 "both manual pages, gunzipped, the same bytes as their sources: src/loterie.6 in man6, src/loterie.cs.6 in cs/man6")
loterie_check(deb.hardening      check     300 "the game PIE, its stack protected, its calls fortified where fortify protects them, RELRO and BIND_NOW (hardening-check), and its stack not executable (readelf)")
loterie_check(deb.lintian        check     300 "lintian --info --pedantic gives no error, no warning and no hardening tag")
loterie_check(deb.copyright      check     300 "the .deb's copyright and the recipe's debian/copyright each parse as dpkg's Dpkg::Control and as DEP-5 1.0 (python3-debian) with no warning, the recipe's giving the upstream's terms for * and debian/*")
loterie_check(deb.installed-size check     300 "Installed-Size is what dpkg-gencontrol counts over the files, without the control and the checksums")
loterie_check(deb.play           play      300 "one scripted game to its end with LOTERIE_PROGRAM, the game unpacked from the .deb")
loterie_check(zip.unpack         setup     120 "the newest .zip that the windows workflow preset made, its members unpacked into build/zip-root")
loterie_check(zip.members        check     300 "loterie.exe, README.txt and LICENSE.txt, and nothing else, in the folder loterie-VERSION-Windows")
loterie_check(zip.crlf           check     300 "every line of README.txt and LICENSE.txt ends in CR LF")
loterie_check(zip.version        check     300 "loterie.exe's resources give the project's version as ProductVersion and FileVersion")
loterie_check(zip.play           play      300 "one scripted game to its end with LOTERIE_PROGRAM, loterie.exe unpacked from the .zip, under Wine")

# Runs the function of the test LOTERIE_TEST, for the script that includes
# this file and calls it; a name that script does not run fails, naming the
# ones it does.
macro(loterie_run_check)
  set(loterie_known)
  foreach(loterie_name IN LISTS LOTERIE_CHECKS)
    string(REGEX REPLACE "\\..*" "" loterie_group "${loterie_name}")
    if(LOTERIE_GROUP_SCRIPT_${loterie_group} STREQUAL CMAKE_SCRIPT_MODE_FILE)
      list(APPEND loterie_known ${loterie_name})
    endif()
  endforeach()
  if(NOT LOTERIE_TEST IN_LIST loterie_known)
    list(JOIN loterie_known ", " loterie_known)
    message(FATAL_ERROR "Unknown LOTERIE_TEST '${LOTERIE_TEST}': this script runs ${loterie_known}"
                        " (tests/preset-checks.cmake lists them)")
  endif()
  string(MAKE_C_IDENTIFIER "loterie_${LOTERIE_TEST}" loterie_function)
  if(NOT COMMAND ${loterie_function})
    message(FATAL_ERROR "tests/preset-checks.cmake lists ${LOTERIE_TEST}, but its script has no ${loterie_function}()")
  endif()
  cmake_language(CALL ${loterie_function})
endmacro()
