# The Debian package as a user gets it: cpack makes it into a scratch folder outside the build
# tree; its control data names the package, the version and the architecture and depends on
# the package of every shared library its programs and libraries need; unpacked with
# dpkg-deb -x (no installation on this machine), the gallery runs from there headless with the
# skins the package carries and draws its skinned buttons as the golden picture shows them.
#   cmake -DCPACK=cpack -DBUILD_DIR=build -DVERSION=x.y.z -DGALLERY_NAME=morvane-gallery
#         -DPICTURE=golden_picture -DGOLDEN=tests/golden/skinned-buttons.png
#         -DGOLDEN_SCRIPT=tests/golden/Golden.cmake -DTMP_ROOT=/tmp -P CheckDebian.cmake
cmake_minimum_required(VERSION 3.20)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

string(RANDOM LENGTH 8 tag)
set(scratch "${TMP_ROOT}/morvane-deb-${tag}")
file(REMOVE_RECURSE "${scratch}")
run(${CPACK} --config "${BUILD_DIR}/CPackConfig.cmake" -G DEB -B "${scratch}/cpack")
run(dpkg --print-architecture)
string(STRIP "${out}" arch)
set(deb "${scratch}/cpack/morvane_${VERSION}_${arch}.deb")
if(NOT EXISTS "${deb}")
  file(GLOB made "${scratch}/cpack/*.deb")
  message(FATAL_ERROR "cpack made no ${deb} (it made: ${made})")
endif()

# The control data.
run(dpkg-deb -f "${deb}" Package Version Architecture Depends)
set(control "${out}")
foreach(field IN ITEMS "Package: morvane" "Version: ${VERSION}" "Architecture: ${arch}")
  string(FIND "${control}" "${field}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the control data lacks \"${field}\":\n${control}")
  endif()
endforeach()
if(NOT control MATCHES "Depends: ([^\n]*)")
  message(FATAL_ERROR "the package depends on nothing:\n${control}")
endif()
# "a (>= 1), b | c" -> a;b;c
string(REGEX REPLACE "\\([^)]*\\)" "" depends "${CMAKE_MATCH_1}")
string(REGEX REPLACE "[ ]" "" depends "${depends}")
string(REGEX REPLACE "[,|]" ";" depends "${depends}")

run(dpkg-deb -x "${deb}" "${scratch}/root")
set(root "${scratch}/root")

# Every shared library that a program or library of the package needs comes from the package
# itself or from a package it depends on; dpkg -S names the package that owns a library here.
file(GLOB_RECURSE elves LIST_DIRECTORIES false "${root}/usr/bin/*" "${root}/usr/lib/*.so.*")
if(NOT elves)
  message(FATAL_ERROR "the package holds no programs")
endif()
set(needed "")
set(shipped "")
foreach(elf IN LISTS elves)
  get_filename_component(name "${elf}" NAME)
  list(APPEND shipped "${name}")
  run(readelf -d "${elf}")
  string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]+\\]" lines "${out}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" soname "${line}")
    list(APPEND needed "${soname}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES needed)
foreach(soname IN LISTS needed)
  if(soname IN_LIST shipped)
    continue()
  endif()
  execute_process(COMMAND dpkg -S "*/${soname}" OUTPUT_VARIABLE owners RESULT_VARIABLE rc)
  string(REGEX MATCHALL "(^|\n)[^:\n]+" owners "${owners}")
  set(found FALSE)
  foreach(owner IN LISTS owners)
    string(STRIP "${owner}" owner)
    if(owner IN_LIST depends)
      set(found TRUE)
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "the package needs ${soname} (from ${owners}) but depends only on "
                        "${depends}")
  endif()
endforeach()

# Stripped as the install strips: no debug information in the programs.
set(gallery "${root}/usr/bin/${GALLERY_NAME}")
run(readelf -S "${gallery}")
if(out MATCHES "\\.debug_info")
  message(FATAL_ERROR "${gallery} carries debug information")
endif()

# The unpacked gallery, outside the build tree and with no MORVANE_APPDATA, finds the skins
# beside itself and draws with them.
run(${CMAKE_COMMAND} -E env --unset=MORVANE_APPDATA --unset=DISPLAY --unset=WAYLAND_DISPLAY
    ${CMAKE_COMMAND} -DMODE=check -DGALLERY=${gallery} -DPICTURE=${PICTURE} -DGOLDEN=${GOLDEN}
    -DOUT=${scratch}/golden -P ${GOLDEN_SCRIPT})
file(REMOVE_RECURSE "${scratch}")
message("the package ${deb} depends on ${depends}")
