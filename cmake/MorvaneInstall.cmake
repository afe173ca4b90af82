# What cmake --install writes: the libraries in one form, the headers (installed by each layer,
# see MorvaneLayer.cmake), the data, the programs, the CMake package and morvane.pc.
#
# The two forms of the libraries are install components: static-libraries (the archives, their
# CMake targets and a morvane.pc that requires the libraries' own dependencies) and
# shared-libraries (the shared objects, with their CMake targets and morvane.pc). A plain
# install takes the form MORVANE_SHARED_LIBS chooses; the other is installed only when asked
# for by name (cmake --install BUILD --component shared-libraries), which the tests use to check
# the form that was not chosen without building anything again.
include(CMakePackageConfigHelpers)

# Strips the debug information of the libraries and programs installed so far in this run
# (component: the one the rule belongs to).
option(MORVANE_INSTALL_DEBUGINFO "Keep the debug information in the installed files" OFF)
function(morvane_strip_installed component)
  if(MORVANE_INSTALL_DEBUGINFO OR NOT CMAKE_STRIP)
    return()
  endif()
  install(CODE "
    foreach(_f IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
      if(NOT EXISTS \"\${_f}\")
        set(_f \"\$ENV{DESTDIR}\${_f}\")
      endif()
      if(NOT IS_SYMLINK \"\${_f}\" AND
         _f MATCHES \"/${CMAKE_INSTALL_BINDIR}/[^/]+$|\\\\.a$|\\\\.so[.0-9]*$\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug \"\${_f}\")
      endif()
    endforeach()" COMPONENT ${component} ${ARGN})
endfunction()

get_property(_layers GLOBAL PROPERTY MORVANE_LAYERS)
set(_forms static)
if(MORVANE_BUILD_SHARED)
  list(APPEND _forms shared)
endif()
foreach(_form IN LISTS _forms)
  set(_component ${_form}-libraries)
  set(_chosen_form static)
  if(MORVANE_SHARED_LIBS)
    set(_chosen_form shared)
  endif()
  set(_exclude "")
  if(NOT _form STREQUAL _chosen_form)
    set(_exclude EXCLUDE_FROM_ALL)
  endif()
  set(_suffix "")
  if(_form STREQUAL "shared")
    set(_suffix _shared)
  endif()
  set(_targets morvane_umbrella${_suffix})
  foreach(_layer IN LISTS _layers)
    list(APPEND _targets ${_layer}${_suffix})
  endforeach()
  install(TARGETS ${_targets} EXPORT Morvane_${_form} COMPONENT ${_component} ${_exclude}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(EXPORT Morvane_${_form} FILE Morvane-${_form}-targets.cmake NAMESPACE Morvane::
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Morvane COMPONENT ${_component} ${_exclude})

  # pkg-config: morvane.pc, relative to where it is found, so a moved prefix keeps working. The
  # static form needs the libraries' own dependencies on the link line; the shared one carries
  # them itself.
  set(MORVANE_PC_LIBS "-lmorvane -lmorvane_platform_startup -lmorvane_platform_headless")
  set(MORVANE_PC_DEPS "libpng libjpeg zlib freetype2 fontconfig")
  if(MORVANE_SDL)
    string(APPEND MORVANE_PC_DEPS " sdl2")
    string(APPEND MORVANE_PC_LIBS " -lmorvane_platform_sdl")
  endif()
  string(APPEND MORVANE_PC_LIBS " -lmorvane_gui -lmorvane_gfx -lmorvane_core")
  if(_form STREQUAL "static")
    set(MORVANE_PC_REQUIRES "Requires: ${MORVANE_PC_DEPS}")
    string(APPEND MORVANE_PC_LIBS " -ldl")
  else()
    set(MORVANE_PC_REQUIRES "Requires.private: ${MORVANE_PC_DEPS}")
  endif()
  file(RELATIVE_PATH MORVANE_PC_TO_PREFIX "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig"
       "${CMAKE_INSTALL_PREFIX}")
  configure_file(cmake/morvane.pc.in "${CMAKE_CURRENT_BINARY_DIR}/pkgconfig-${_form}/morvane.pc"
                 @ONLY)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/pkgconfig-${_form}/morvane.pc"
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT ${_component} ${_exclude})
  morvane_strip_installed(${_component} ${_exclude})
endforeach()

configure_package_config_file(cmake/MorvaneConfig.cmake.in
  "${CMAKE_CURRENT_BINARY_DIR}/MorvaneConfig.cmake"
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Morvane)
write_basic_package_version_file("${CMAKE_CURRENT_BINARY_DIR}/MorvaneConfigVersion.cmake"
  COMPATIBILITY SameMinorVersion)  # 0.x: every minor version may break the last
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/MorvaneConfig.cmake"
  "${CMAKE_CURRENT_BINARY_DIR}/MorvaneConfigVersion.cmake"
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Morvane)
install(DIRECTORY assets/skins/ DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane/skins
  FILES_MATCHING PATTERN "*.png")
install(DIRECTORY assets/palette/ DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane/palette
  FILES_MATCHING PATTERN "*.png")
install(FILES cmake/Morvane.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/morvane)
# The programs, installed by their own folders before this point.
morvane_strip_installed(Unspecified)

# cpack -G DEB: a Debian package of the libraries, headers, skins and programs.
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VENDOR "The Morvane Controls developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Skinned desktop controls for Linux")
set(CPACK_PACKAGE_CONTACT "Morvane Controls developers <morvane@localhost>")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends: dpkg-shlibdeps names the package (and the least version) of every shared library that
# the programs and libraries link, the sanitizers' runtimes included when they are built in;
# the package's own shared libraries are found in its staging folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "usr/${CMAKE_INSTALL_LIBDIR}")
include(CPack)
