include(CMakePackageConfigHelpers)

set(ORVIX_MATH_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/OrvixMath"
    CACHE STRING "Install folder of the CMake package files")

install(TARGETS OrvixMath
    EXPORT OrvixMathTargets
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT OrvixMath_Runtime
    LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT OrvixMath_Runtime
        NAMELINK_COMPONENT OrvixMath_Development
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT OrvixMath_Development
    INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")

install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/OrvixMath"
    DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
    COMPONENT OrvixMath_Development)

install(FILES "${ORVIX_MATH_GENERATED_INCLUDE_DIR}/OrvixMath/Config.h"
    DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/OrvixMath"
    COMPONENT OrvixMath_Development)

install(EXPORT OrvixMathTargets
    NAMESPACE Orvix::
    DESTINATION "${ORVIX_MATH_CMAKE_DIR}"
    COMPONENT OrvixMath_Development)

# The build tree can be found with find_package too (OrvixMath_DIR = the build folder).
export(EXPORT OrvixMathTargets
    NAMESPACE Orvix::
    FILE "${PROJECT_BINARY_DIR}/OrvixMathTargets.cmake")

configure_package_config_file(
    "${PROJECT_SOURCE_DIR}/cmake/OrvixMathConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/OrvixMathConfig.cmake"
    INSTALL_DESTINATION "${ORVIX_MATH_CMAKE_DIR}")
# 0.x releases may break the ABI: a request for 0.1 accepts 0.1.x only.
if(PROJECT_VERSION_MAJOR EQUAL 0)
    set(orvix_math_compatibility SameMinorVersion)
else()
    set(orvix_math_compatibility SameMajorVersion)
endif()
write_basic_package_version_file(
    "${PROJECT_BINARY_DIR}/OrvixMathConfigVersion.cmake"
    COMPATIBILITY ${orvix_math_compatibility})
install(FILES
        "${PROJECT_BINARY_DIR}/OrvixMathConfig.cmake"
        "${PROJECT_BINARY_DIR}/OrvixMathConfigVersion.cmake"
    DESTINATION "${ORVIX_MATH_CMAKE_DIR}"
    COMPONENT OrvixMath_Development)

# pkg-config: the prefix is found from the .pc file's own place, so the installed tree
# can be moved (and installed with --prefix); absolute install dirs are kept as given.
set(ORVIX_MATH_PC_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
file(RELATIVE_PATH ORVIX_MATH_PC_TO_PREFIX "/prefix/${ORVIX_MATH_PC_DIR}" "/prefix")
string(REGEX REPLACE "/$" "" ORVIX_MATH_PC_TO_PREFIX "${ORVIX_MATH_PC_TO_PREFIX}")
foreach(dir IN ITEMS LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        set(ORVIX_MATH_PC_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
        set(ORVIX_MATH_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
if(ORVIX_MATH_SHARED)
    set(ORVIX_MATH_PC_CFLAGS "")
else()
    set(ORVIX_MATH_PC_CFLAGS " -DORVIX_MATH_STATIC")
endif()
configure_file("${PROJECT_SOURCE_DIR}/cmake/orvixmath.pc.in"
    "${PROJECT_BINARY_DIR}/orvixmath.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/orvixmath.pc"
    DESTINATION "${ORVIX_MATH_PC_DIR}"
    COMPONENT OrvixMath_Development)
