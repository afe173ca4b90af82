# morvane_layer(NAME DIRS dir... [PUBLIC deps...] [PRIVATE deps...] [INTERNAL header...]): one
# library per layer, built from every source file in the listed folders (each relative to src/,
# not recursive), with include paths starting at src/. A listed folder that does not exist is an
# error, so nothing falls out of the build unnoticed. Every header is installed but the *Impl.h
# ones and the INTERNAL ones (file names), which only the layer's own sources include.
#
# The sources compile once, into NAME_objects (position-independent, hidden symbols by default:
# only what core/Export.h's MORVANE_API marks is visible). The static library NAME, which the
# programs and the tests link, archives those objects; when MORVANE_BUILD_SHARED is on, the
# shared library NAME_shared (libNAME.so.MAJOR.MINOR) links the same objects. PUBLIC deps name
# layers by their static names; the shared library links their shared forms. Compile
# definitions of a layer go on NAME_objects.
function(morvane_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;PUBLIC;PRIVATE;INTERNAL" ${ARGN})
  set(_src "")
  foreach(_rel IN LISTS ARG_DIRS)
    set(_dir "${PROJECT_SOURCE_DIR}/src/${_rel}")
    if(NOT IS_DIRECTORY "${_dir}")
      message(FATAL_ERROR "layer ${name}: folder src/${_rel} does not exist")
    endif()
    file(GLOB _s CONFIGURE_DEPENDS "${_dir}/*.cpp" "${_dir}/*.c")
    file(GLOB _h CONFIGURE_DEPENDS "${_dir}/*.h")
    list(APPEND _src ${_s} ${_h})
    list(FILTER _h EXCLUDE REGEX "Impl\\.h$")
    foreach(_internal IN LISTS ARG_INTERNAL)
      list(FILTER _h EXCLUDE REGEX "/${_internal}$")
    endforeach()
    install(FILES ${_h} DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/morvane/${_rel}")
    set_property(GLOBAL APPEND PROPERTY MORVANE_PUBLIC_HEADERS ${_h})
  endforeach()

  add_library(${name}_objects OBJECT ${_src})
  set_target_properties(${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name}_objects PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_features(${name}_objects PUBLIC cxx_std_20)
  # The objects see their dependencies' headers; linking stays with the libraries below.
  target_link_libraries(${name}_objects PRIVATE ${ARG_PUBLIC} ${ARG_PRIVATE})

  add_library(${name} STATIC $<TARGET_OBJECTS:${name}_objects>)
  add_library(Morvane::${name} ALIAS ${name})
  set(_forms ${name})
  if(MORVANE_BUILD_SHARED)
    add_library(${name}_shared SHARED $<TARGET_OBJECTS:${name}_objects>)
    list(TRANSFORM ARG_PUBLIC APPEND _shared OUTPUT_VARIABLE _public_shared)
    target_link_libraries(${name}_shared PUBLIC ${_public_shared})
    set_target_properties(${name}_shared PROPERTIES OUTPUT_NAME ${name} EXPORT_NAME ${name}
      VERSION ${PROJECT_VERSION} SOVERSION ${MORVANE_SOVERSION}
      INSTALL_RPATH "$ORIGIN")  # the layers find each other wherever the prefix is moved
    if(NOT MORVANE_SANITIZE AND NOT MORVANE_FUZZ)
      # Every symbol a layer uses comes from a layer below it or a system library.
      target_link_options(${name}_shared PRIVATE "LINKER:--no-undefined")
    endif()
    list(APPEND _forms ${name}_shared)
  endif()
  foreach(_t IN LISTS _forms)
    target_include_directories(${_t} PUBLIC
      $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
      $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/morvane>
      $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    target_compile_features(${_t} PUBLIC cxx_std_20)
    target_link_libraries(${_t} PRIVATE ${ARG_PRIVATE})
  endforeach()
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC})
  set_property(GLOBAL APPEND PROPERTY MORVANE_LAYERS ${name})  # installed by MorvaneInstall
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
