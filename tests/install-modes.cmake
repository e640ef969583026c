# What an install leaves, whatever the umask it runs under: the game 0755,
# the pages and the documents 0644, and every directory it makes 0755, as
# a packager's or a player's install has them (a package's staging sets
# modes of its own, which would hide the install's).
#
#   cmake -DLOTERIE_BUILD=<build tree> -P install-modes.cmake

cmake_minimum_required(VERSION 3.25)

# Modes are the install's own, not those of a DESTDIR the caller set.
unset(ENV{DESTDIR})
set(chyby)
foreach(umask 002 077)
  execute_process(COMMAND mktemp -d OUTPUT_VARIABLE koren OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  # A prefix that the install makes, so that its own directory counts too.
  set(prefix "${koren}/usr")
  execute_process(COMMAND sh -c "umask ${umask} && exec \"$0\" --install \"$1\" --prefix \"$2\""
                          "${CMAKE_COMMAND}" "${LOTERIE_BUILD}" "${prefix}"
                  OUTPUT_QUIET ERROR_VARIABLE text RESULT_VARIABLE vysledek)
  if(NOT vysledek EQUAL 0)
    file(REMOVE_RECURSE "${koren}")
    message(FATAL_ERROR "cmake --install ${LOTERIE_BUILD} under umask ${umask} failed (${vysledek}):\n${text}")
  endif()
  execute_process(COMMAND find "${prefix}" -printf "%m %y /%P\\n"
                  OUTPUT_VARIABLE seznam COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${koren}")
  string(REGEX MATCHALL "[^\n]+" radky "${seznam}")
  set(hra 0)
  foreach(radek IN LISTS radky)
    string(REGEX MATCH "^([0-7]+) (.) (.*)$" radek "${radek}")
    set(mod ${CMAKE_MATCH_1})
    set(druh ${CMAKE_MATCH_2})
    set(cesta "${CMAKE_MATCH_3}")
    # The game is the one program; the rest are texts.
    if(druh STREQUAL "d" OR cesta MATCHES "/loterie$")
      set(ocekavano 755)
    else()
      set(ocekavano 644)
    endif()
    if(cesta MATCHES "/loterie$" AND druh STREQUAL "f")
      set(hra 1)
    endif()
    if(NOT druh MATCHES "^[df]$")
      list(APPEND chyby "umask ${umask}: ${cesta} is neither a file nor a directory (${druh})")
    elseif(NOT mod STREQUAL ocekavano)
      list(APPEND chyby "umask ${umask}: ${cesta} has mode ${mod}, not ${ocekavano}")
    endif()
  endforeach()
  if(NOT hra)
    list(APPEND chyby "umask ${umask}: no game installed")
  endif()
  message(STATUS "umask ${umask}: the prefix's modes, types and paths:\n${seznam}")
endforeach()
if(chyby)
  list(JOIN chyby "\n  " chyby)
  message(FATAL_ERROR "The install's modes:\n  ${chyby}")
endif()
