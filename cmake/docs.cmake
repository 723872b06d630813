# API documentation from the header comments: `cmake --build <dir> --target docs`.
# The target always exists; when Doxygen was not found here, the target looks for it
# again when it is built, so installing it later needs no new configure.
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
    message(STATUS "Doxygen not found (Debian: doxygen): the docs target needs it when it is built")
endif()
configure_file("${PROJECT_SOURCE_DIR}/cmake/Doxyfile.in" "${PROJECT_BINARY_DIR}/Doxyfile" @ONLY)
add_custom_target(docs
    COMMAND "${CMAKE_COMMAND}" "-DDOXYFILE=${PROJECT_BINARY_DIR}/Doxyfile"
        "-DDOXYGEN=$<$<BOOL:${DOXYGEN_FOUND}>:${DOXYGEN_EXECUTABLE}>"
        "-DOUTPUT_DIR=${PROJECT_BINARY_DIR}/docs"
        -P "${PROJECT_SOURCE_DIR}/cmake/RunDoxygen.cmake"
    WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
    COMMENT "Generating the API documentation"
    VERBATIM)
