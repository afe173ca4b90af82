# morvane_layer(NAME DIR DEPS...): one library target per layer, built from every source file
# in DIR (not recursive), with include paths starting at src/.
function(morvane_layer name dir)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
  file(GLOB _hdr CONFIGURE_DEPENDS "${dir}/*.h")
  add_library(${name} ${_src} ${_hdr})
  add_library(Morvane::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/morvane>)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}/src" "${dir}")
  install(FILES ${_hdr} DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/morvane/${_rel}")
  install(TARGETS ${name} EXPORT MorvaneTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()

# morvane_test(NAME DIR LIBS...): one GoogleTest program built from every test file in DIR.
function(morvane_test name dir)
  file(GLOB _src CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    MORVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    MORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "MORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
