include(CMakePackageConfigHelpers)
install(EXPORT MorvaneTargets NAMESPACE Morvane:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Morvane)
configure_package_config_file(cmake/MorvaneConfig.cmake.in
  "${CMAKE_CURRENT_BINARY_DIR}/MorvaneConfig.cmake"
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Morvane)
write_basic_package_version_file("${CMAKE_CURRENT_BINARY_DIR}/MorvaneConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/MorvaneConfig.cmake"
  "${CMAKE_CURRENT_BINARY_DIR}/MorvaneConfigVersion.cmake"
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Morvane)
install(DIRECTORY assets/skins/ DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane/skins
  FILES_MATCHING PATTERN "*.png")
install(DIRECTORY assets/palette/ DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane/palette
  FILES_MATCHING PATTERN "*.png")
