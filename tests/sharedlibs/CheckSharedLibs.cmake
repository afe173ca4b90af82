# Checks the shared libraries built beside the static ones:
#   LIBS      LAYER=SHARED-FILE=STATIC-FILE for each layer
#   EXPORTED  LAYER|SYMBOL that the shared library must export
#   HIDDEN    LAYER|SYMBOL that the static library defines and the shared one must not export
#   SOVERSION what the SONAME ends with (MAJOR.MINOR)
#   HEADERS   the installed headers: each class they define at namespace scope (a line that
#             opens "class Name" or "struct Name" and is no template's) carries MORVANE_API
cmake_minimum_required(VERSION 3.20)

set(unmarked "")
foreach(header IN LISTS HEADERS)
  file(STRINGS "${header}" lines)
  set(previous "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(class|struct) [A-Za-z_][A-Za-z0-9_]*( final)?( :.*)?( {)?$"
       AND NOT previous MATCHES "^template")
      list(APPEND unmarked "${header}: ${line}")
    endif()
    set(previous "${line}")
  endforeach()
endforeach()
if(unmarked)
  string(REPLACE ";" "\n  " unmarked "${unmarked}")
  message(FATAL_ERROR "classes of installed headers without MORVANE_API (core/Export.h), "
                      "hidden from the shared libraries' users:\n  ${unmarked}")
endif()

function(symbols out)
  execute_process(COMMAND nm -C --defined-only ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE text
    ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm ${ARGN} failed: ${err}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# "LAYER|SYMBOL" -> layer, symbol
macro(split entry)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} layer)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${entry}" ${bar} -1 symbol)
endmacro()

set(layers "")
foreach(lib IN LISTS LIBS)
  string(REPLACE "=" ";" parts "${lib}")
  list(GET parts 0 layer)
  list(GET parts 1 shared_${layer})
  list(GET parts 2 static_${layer})
  list(APPEND layers ${layer})
  execute_process(COMMAND readelf -d "${shared_${layer}}" OUTPUT_VARIABLE dynamic
    RESULT_VARIABLE rc)
  set(soname "lib${layer}.so.${SOVERSION}")
  if(NOT rc EQUAL 0 OR NOT dynamic MATCHES "Library soname: \\[${soname}\\]")
    message(FATAL_ERROR "${shared_${layer}} has not the SONAME ${soname}:\n${dynamic}")
  endif()
  get_filename_component(folder "${shared_${layer}}" DIRECTORY)
  if(NOT EXISTS "${folder}/${soname}")
    message(FATAL_ERROR "no ${folder}/${soname} beside ${shared_${layer}}")
  endif()
  symbols(exports_${layer} -D "${shared_${layer}}")
endforeach()

foreach(entry IN LISTS EXPORTED)
  split("${entry}")
  if(NOT layer IN_LIST layers)
    continue()  # a backend that was not built
  endif()
  string(FIND "${exports_${layer}}" " ${symbol}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "lib${layer}.so does not export ${symbol}")
  endif()
endforeach()

foreach(entry IN LISTS HIDDEN)
  split("${entry}")
  if(NOT layer IN_LIST layers)
    continue()
  endif()
  symbols(defined "${static_${layer}}")
  string(FIND "${defined}" " ${symbol}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "lib${layer}.a does not define ${symbol}: the check looks for nothing")
  endif()
  string(FIND "${exports_${layer}}" " ${symbol}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "lib${layer}.so exports ${symbol}, which no installed header declares")
  endif()
endforeach()
list(LENGTH layers count)
message("${count} shared libraries checked")
