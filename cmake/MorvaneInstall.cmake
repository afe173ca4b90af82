include(CMakePackageConfigHelpers)
install(EXPORT MorvaneTargets NAMESPACE Morvane:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Morvane)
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

# pkg-config: morvane.pc, relative to where it is found, so a moved prefix keeps working.
set(MORVANE_PC_REQUIRES "libpng libjpeg zlib freetype2 fontconfig")
set(MORVANE_PC_LIBS "-lmorvane -lmorvane_platform_headless")
if(MORVANE_SDL)
  string(APPEND MORVANE_PC_REQUIRES " sdl2")
  string(APPEND MORVANE_PC_LIBS " -lmorvane_platform_sdl")
endif()
string(APPEND MORVANE_PC_LIBS " -lmorvane_gui -lmorvane_gfx -lmorvane_core -ldl")
file(RELATIVE_PATH MORVANE_PC_TO_PREFIX "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_PREFIX}")
configure_file(cmake/morvane.pc.in "${CMAKE_CURRENT_BINARY_DIR}/morvane.pc" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/morvane.pc" DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
install(FILES cmake/Morvane.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/morvane)

# The installed libraries and programs carry no debug information unless asked to.
option(MORVANE_INSTALL_DEBUGINFO "Keep the debug information in the installed files" OFF)
if(NOT MORVANE_INSTALL_DEBUGINFO AND CMAKE_STRIP)
  install(CODE "
    foreach(_f IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
      if(NOT EXISTS \"\${_f}\")
        set(_f \"\$ENV{DESTDIR}\${_f}\")
      endif()
      if(_f MATCHES \"/${CMAKE_INSTALL_BINDIR}/[^/]+$|\\\\.a$|\\\\.so[.0-9]*$\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug \"\${_f}\")
      endif()
    endforeach()")
endif()

# cpack -G DEB: a Debian package of the libraries, headers, skins and programs.
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VENDOR "The Morvane Controls developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Skinned desktop controls for Linux")
set(CPACK_PACKAGE_CONTACT "Morvane Controls developers <morvane@localhost>")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libpng16-16, libjpeg62-turbo, libfreetype6, libfontconfig1, libsdl2-2.0-0")
include(CPack)
