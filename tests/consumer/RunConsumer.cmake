# Installs the package into a scratch prefix outside the build tree, moves that prefix
# elsewhere and builds a user's program there (tests/consumer/project) with find_package and
# with pkg-config; each draws a skinned button headless with the moved prefix's skins. Then
# the example examples/hello is built the same way.
#
# FORM (static or shared) is the form of the libraries installed, whichever the build chose
# for a plain install: the common files and that form's component. The headers, the
# find_package errors and the example are the same in both forms and are checked with the
# static one.
cmake_minimum_required(VERSION 3.20)
string(RANDOM LENGTH 8 _tag)
set(scratch "${TMP_ROOT}/morvane-consumer-${_tag}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(first "${scratch}/first")
set(prefix "${scratch}/moved")
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
endfunction()
# The program runs with no MORVANE_APPDATA and outside the build tree, so the source tree's
# skins cannot stand in for the installed ones.
set(clean ${CMAKE_COMMAND} -E env --unset=MORVANE_APPDATA)
foreach(component Unspecified ${FORM}-libraries)
  run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${first}" --component ${component})
endforeach()
file(RENAME "${first}" "${prefix}")
file(GLOB_RECURSE _libdir LIST_DIRECTORIES false "${prefix}/*/pkgconfig/morvane.pc")
get_filename_component(_pcdir "${_libdir}" DIRECTORY)
get_filename_component(libdir "${_pcdir}" DIRECTORY)
set(skins "${prefix}/share/morvane/skins/")
file(GLOB archives "${libdir}/libmorvane*.a")
file(GLOB objects "${libdir}/libmorvane*.so*")
if(FORM STREQUAL "static" AND (NOT archives OR objects))
  message(FATAL_ERROR "the static form installed ${archives} ${objects}")
elseif(FORM STREQUAL "shared" AND (archives OR NOT EXISTS "${libdir}/libmorvane_gui.so.0.1"))
  message(FATAL_ERROR "the shared form installed ${archives} ${objects}")
endif()

# A program of the shared form links the shared objects, not a copy of them.
function(check_links program)
  execute_process(COMMAND readelf -d "${program}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
  string(FIND "${dynamic}" "[libmorvane.so.0.1]" at)
  set(links shared)
  if(at EQUAL -1)
    set(links static)
  endif()
  if(NOT rc EQUAL 0 OR NOT links STREQUAL FORM)
    message(FATAL_ERROR "${program} of the ${FORM} form links the ${links} form:\n${dynamic}")
  endif()
endfunction()
file(RELATIVE_PATH bin_to_lib "${prefix}/bin" "${libdir}")

# The first example, as a user builds it from the installed package: it answers --help and
# renders its form headless with the installed skins.
macro(run_hello)
  set(hello "${scratch}/hello")
  run(${CMAKE_COMMAND} -S "${EXAMPLE_DIR}" -B "${hello}" -G "${GENERATOR}"
      "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror ${FLAGS}"
      "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}")
  run(${CMAKE_COMMAND} --build "${hello}")
  run("${hello}/hello" --help)
  file(REMOVE "${WORK_DIR}/hello.png")
  run(${CMAKE_COMMAND} -E env "MORVANE_APPDATA=${skins}"
      "${hello}/hello" --screenshot "${WORK_DIR}/hello.png")
  if(NOT EXISTS "${WORK_DIR}/hello.png")
    message(FATAL_ERROR "hello --screenshot wrote no picture")
  endif()
  check_links("${hello}/hello")
endmacro()

run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${scratch}/build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_INSTALL_PREFIX=${prefix}"
    "-DCMAKE_INSTALL_RPATH=$ORIGIN/${bin_to_lib}"
    "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror ${FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}")
run(${CMAKE_COMMAND} --build "${scratch}/build")
run(${CMAKE_COMMAND} --install "${scratch}/build")
run(${clean} "${prefix}/bin/consumer" "${skins}")
check_links("${prefix}/bin/consumer")

# The same program with pkg-config and nothing else. Its flags are the same in both forms, so
# the shared form links the object compiled above instead of compiling it again.
set(pc_what --cflags --libs)
set(source "${SOURCE_DIR}/main.cpp")
if(FORM STREQUAL "shared")
  set(pc_what --libs)
  file(GLOB_RECURSE source "${scratch}/build/CMakeFiles/consumer.dir/*main.cpp.o")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env "PKG_CONFIG_PATH=${_pcdir}"
    pkg-config ${pc_what} morvane
  RESULT_VARIABLE rc OUTPUT_VARIABLE pc ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT source)
  message(FATAL_ERROR "pkg-config ${pc_what} morvane failed: ${err} (${source})")
endif()
separate_arguments(pc UNIX_COMMAND "${pc}")
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
run(${CXX} -Wall -Wextra -Werror ${flags} ${source} -o "${prefix}/bin/consumer-pc" ${pc}
    "-Wl,-rpath,${libdir}")
run(${clean} "${prefix}/bin/consumer-pc" "${skins}")
check_links("${prefix}/bin/consumer-pc")

if(FORM STREQUAL "shared")
  # The headers, the errors of find_package and the example are those of the static form.
  file(REMOVE_RECURSE "${scratch}")
  return()
endif()

# Every installed header compiles on its own, one translation unit each, and with all the
# others in one more.
file(GLOB_RECURSE headers RELATIVE "${prefix}/include" "${prefix}/include/morvane/*.h")
set(hdr "${scratch}/headers")
set(list " all.cpp")
set(all "")
foreach(h IN LISTS headers)
  string(MAKE_C_IDENTIFIER "${h}" id)
  file(WRITE "${hdr}/${id}.cpp" "#include <${h}>\n")
  string(APPEND list " ${id}.cpp")
  string(APPEND all "#include <${h}>\n")
endforeach()
file(WRITE "${hdr}/all.cpp" "${all}")
file(WRITE "${hdr}/CMakeLists.txt"
  "cmake_minimum_required(VERSION 3.20)\nproject(H LANGUAGES CXX)\n"
  "find_package(Morvane REQUIRED)\nadd_library(h OBJECT ${list})\n"
  "target_compile_options(h PRIVATE -Wall -Wextra -Werror)\n"
  "target_link_libraries(h PRIVATE Morvane::Morvane)\n")
run(${CMAKE_COMMAND} -S "${hdr}" -B "${hdr}/b" -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${prefix}")
run(${CMAKE_COMMAND} --build "${hdr}/b" -j 2)
foreach(private platform/sdl/SdlWindow.h buttons/MVButtonImpl.h gfx/FontFace.h)
  if(EXISTS "${prefix}/include/morvane/${private}")
    message(FATAL_ERROR "a private header was installed: ${private}")
  endif()
endforeach()

# A required component the package lacks is named in the error.
file(WRITE "${scratch}/missing/CMakeLists.txt"
  "cmake_minimum_required(VERSION 3.20)\nproject(M LANGUAGES CXX)\n"
  "find_package(Morvane REQUIRED COMPONENTS nosuch)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${scratch}/missing" -B "${scratch}/missing/b"
    "-DCMAKE_PREFIX_PATH=${prefix}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "component \"nosuch\" is missing")
  message(FATAL_ERROR "a missing component was not reported:\n${out}\n${err}")
endif()

run_hello()
file(REMOVE_RECURSE "${scratch}")
