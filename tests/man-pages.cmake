# Both manual pages as an install or a package leaves them, each compared
# byte for byte, gunzipped, with its source in src/: a page swapped with the
# other, one left from an older source, or an empty one is named, as is the
# first byte where it parts from its source.

# The pages: where each goes under the manual's directory, and its source.
set(loterie_pages "man6/loterie.6.gz|src/loterie.6|the English page"
                  "cs/man6/loterie.6.gz|src/loterie.cs.6|the Czech page")

# The line of soubor that holds its byte od (counted from 1), up to 60
# bytes either side of it, into the variable vysledek, quoted.
function(loterie_page_line vysledek soubor od)
  math(EXPR pred "${od} - 1")
  if(pred GREATER 60)
    set(pred 60)
  endif()
  math(EXPR zacatek "${od} - 1 - ${pred}")
  file(READ "${soubor}" text OFFSET ${zacatek} LIMIT 120)
  string(SUBSTRING "${text}" 0 ${pred} pred_textem)
  string(SUBSTRING "${text}" ${pred} -1 od_textu)
  string(REGEX REPLACE "^.*\n" "" pred_textem "${pred_textem}")
  string(REGEX REPLACE "\n.*" "" od_textu "${od_textu}")
  # A semicolon would part the entry of a list of faults in two.
  string(REPLACE ";" "<semicolon>" text "${pred_textem}${od_textu}")
  set(${vysledek} "'${text}'" PARENT_SCOPE)
endfunction()

# Where the gunzipped page stranka parts from its source zdroj, into the
# variable vysledek: the first byte that differs, and its line in each.
function(loterie_page_difference vysledek stranka zdroj cmp)
  execute_process(COMMAND "${cmp}" "${stranka}" "${zdroj}" OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(text MATCHES "differ: (byte|char) ([0-9]+), line ([0-9]+)")
    set(bajt ${CMAKE_MATCH_2})
    loterie_page_line(cekano "${zdroj}" ${bajt})
    loterie_page_line(videno "${stranka}" ${bajt})
    set(text "from byte ${bajt} on, line ${CMAKE_MATCH_3} expected ${cekano}, saw ${videno}")
  elseif(text MATCHES "EOF on ([^ ]+)")
    file(SIZE "${stranka}" delka)
    file(SIZE "${zdroj}" delka_zdroje)
    if(delka LESS delka_zdroje)
      set(text "it ends after ${delka} bytes, the source goes on to ${delka_zdroje}")
    else()
      set(text "it goes on to ${delka} bytes past the source's end after ${delka_zdroje}")
    endif()
  endif()
  string(STRIP "${text}" text)
  set(${vysledek} "${text}" PARENT_SCOPE)
endfunction()

# Each page under mandir (as <prefix>/share/man), compared with its source
# under the source tree zdroje, into the list vysledek of what is wrong;
# jak names the install or package in each entry. gzip and cmp are the
# paths of those tools, prac a directory to gunzip into.
function(loterie_page_faults vysledek mandir zdroje jak gzip cmp prac)
  set(chyby)
  foreach(stranka IN LISTS loterie_pages)
    string(REPLACE "|" ";" stranka "${stranka}")
    list(GET stranka 0 cesta)
    list(GET stranka 1 zdroj)
    list(GET stranka 2 co)
    set(soubor "${mandir}/${cesta}")
    set(nazev "${jak}${cesta}")
    if(NOT EXISTS "${soubor}" OR IS_DIRECTORY "${soubor}")
      list(APPEND chyby "${nazev}: no such file (expected ${zdroj}, gzipped)")
      continue()
    endif()
    set(text "${prac}/${cesta}")
    string(REGEX REPLACE "\\.gz$" "" text "${text}")
    get_filename_component(adresar "${text}" DIRECTORY)
    file(MAKE_DIRECTORY "${adresar}")
    execute_process(COMMAND "${gzip}" -dc "${soubor}" OUTPUT_FILE "${text}" ERROR_VARIABLE chyba
                    RESULT_VARIABLE vysledek_gzip)
    file(SIZE "${text}" delka)
    if(NOT vysledek_gzip EQUAL 0)
      string(STRIP "${chyba}" chyba)
      list(APPEND chyby "${nazev}: does not gunzip (${chyba}), expected ${zdroj}, gzipped")
      continue()
    elseif(delka EQUAL 0)
      list(APPEND chyby "${nazev}: empty once gunzipped, expected ${zdroj}, ${co}")
      continue()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${text}" "${zdroje}/${zdroj}"
                    RESULT_VARIABLE jina)
    if(jina EQUAL 0)
      continue()
    endif()
    # The other page in its place: the two swapped, or both the same.
    set(druha)
    foreach(jina_stranka IN LISTS loterie_pages)
      string(REPLACE "|" ";" jina_stranka "${jina_stranka}")
      list(GET jina_stranka 1 jiny_zdroj)
      list(GET jina_stranka 2 jine_co)
      execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${text}" "${zdroje}/${jiny_zdroj}"
                      RESULT_VARIABLE jina)
      if(jina EQUAL 0)
        set(druha "${jiny_zdroj}, ${jine_co}")
      endif()
    endforeach()
    if(druha)
      list(APPEND chyby "${nazev}: holds ${druha}, expected ${zdroj}, ${co}")
    else()
      loterie_page_difference(rozdil "${text}" "${zdroje}/${zdroj}" "${cmp}")
      list(APPEND chyby "${nazev}: not ${zdroj} (${co}) as it is now, an older or another text: ${rozdil}")
    endif()
  endforeach()
  set(${vysledek} "${chyby}" PARENT_SCOPE)
endfunction()
