# What "cmake --install" puts in place: the program, its manual page, the
# library with its public headers, a CMake package (find_package(quarv)
# gives quarv::quarvcore) and a pkg-config file.
include(CMakePackageConfigHelpers)

set(QUARV_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/quarv)

# With a shared library the program finds it beside itself, wherever the
# prefix is.
if(BUILD_SHARED_LIBS)
  set_target_properties(quarv PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
endif()
install(TARGETS quarv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quarvcore EXPORT quarvTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES include/quarv/quarv.h ${PROJECT_BINARY_DIR}/include/quarv/version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quarv)
install(FILES ${QUARV_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quarv)

install(EXPORT quarvTargets NAMESPACE quarv:: DESTINATION ${QUARV_CMAKE_DIR})
configure_package_config_file(cmake/quarvConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/quarvConfig.cmake
                              INSTALL_DESTINATION ${QUARV_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/quarvConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/quarvConfig.cmake ${PROJECT_BINARY_DIR}/quarvConfigVersion.cmake
        DESTINATION ${QUARV_CMAKE_DIR})

# A static library brings its own dependencies along in Libs; a shared one
# has them recorded in itself.
set(QUARV_PC_LIBS "-pthread")
if(QUARV_SANITIZE)
  string(APPEND QUARV_PC_LIBS " -fsanitize=address,undefined")
endif()
if(BUILD_SHARED_LIBS)
  set(QUARV_PC_LIBS_PUBLIC "")
  set(QUARV_PC_LIBS_PRIVATE "${QUARV_PC_LIBS}")
else()
  set(QUARV_PC_LIBS_PUBLIC " ${QUARV_PC_LIBS}")
  set(QUARV_PC_LIBS_PRIVATE "")
endif()
# The prefix is found from where the file lies, so that an install into any
# prefix (cmake --install --prefix) stays right.
file(RELATIVE_PATH QUARV_PC_TO_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
configure_file(cmake/quarv.pc.in ${PROJECT_BINARY_DIR}/quarv.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quarv.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
