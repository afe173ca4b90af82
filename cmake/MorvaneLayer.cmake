# morvane_layer(NAME DIRS dir... [PUBLIC deps...] [PRIVATE deps...] [INTERNAL header...]): one
# library target per
# layer, built from every source file in the listed folders (each relative to src/, not
# recursive), with include paths starting at src/. A listed folder that does not exist is an
# error, so nothing falls out of the build unnoticed. Every header is installed but the INTERNAL
# ones (file names), which only the layer's own sources include.
function(morvane_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;PUBLIC;PRIVATE;INTERNAL" ${ARGN})
  set(_src "")
  set(_hdr_dirs "")
  foreach(_rel IN LISTS ARG_DIRS)
    set(_dir "${PROJECT_SOURCE_DIR}/src/${_rel}")
    if(NOT IS_DIRECTORY "${_dir}")
      message(FATAL_ERROR "layer ${name}: folder src/${_rel} does not exist")
    endif()
    file(GLOB _s CONFIGURE_DEPENDS "${_dir}/*.cpp" "${_dir}/*.c")
    file(GLOB _h CONFIGURE_DEPENDS "${_dir}/*.h")
    list(APPEND _src ${_s} ${_h})
    foreach(_internal IN LISTS ARG_INTERNAL)
      list(FILTER _h EXCLUDE REGEX "/${_internal}$")
    endforeach()
    install(FILES ${_h} DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/morvane/${_rel}")
  endforeach()
  add_library(${name} ${_src})
  add_library(Morvane::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/morvane>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_compile_features(${name} PUBLIC cxx_std_20)
  install(TARGETS ${name} EXPORT MorvaneTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()

# morvane_test(NAME DIR LIBS...): one GoogleTest program built from every test file in DIR.
function(morvane_test name dir)
  file(GLOB _src CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _src)
    message(FATAL_ERROR "test ${name}: no test sources in ${dir}")
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    MORVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    MORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "MORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
