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
set(MORVANE_PC_REQUIRES "libpng libjpeg freetype2 fontconfig")
set(MORVANE_PC_LIBS "-lmorvane -lmorvane_platform_headless")
if(MORVANE_SDL)
  string(APPEND MORVANE_PC_REQUIRES " sdl2")
  string(APPEND MORVANE_PC_LIBS " -lmorvane_platform_sdl")
endif()
string(APPEND MORVANE_PC_LIBS " -lmorvane_gui -lmorvane_gfx -lmorvane_core -ldl")
file(RELATIVE_PATH MORVANE_PC_TO_PREFIX "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_PREFIX}")
configure_file(cmake/morvane.pc.in "${CMAKE_CURRENT_BINARY_DIR}/morvane.pc" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/morvane.pc" DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
install(FILES src/Morvane.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/morvane)
