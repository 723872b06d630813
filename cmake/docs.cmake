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
# The README links to the examples' sources; they are copied next to the pages, and the
# pages are then checked for links to local files that do not exist.
file(GLOB ORVIX_MATH_EXAMPLE_SOURCES "${PROJECT_SOURCE_DIR}/examples/*.cpp")
add_custom_command(TARGET docs POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/docs/html/examples"
    COMMAND "${CMAKE_COMMAND}" -E copy ${ORVIX_MATH_EXAMPLE_SOURCES} "${PROJECT_BINARY_DIR}/docs/html/examples"
    COMMAND "${CMAKE_COMMAND}" "-DHTML_DIR=${PROJECT_BINARY_DIR}/docs/html"
        -P "${PROJECT_SOURCE_DIR}/cmake/CheckDocLinks.cmake"
    VERBATIM)

# A test that fails when a public entity is missing from the generated pages (which the
# warnings cannot catch: with EXTRACT_ALL=NO an undocumented namespace hides its members
# without a warning).
if(DOXYGEN_FOUND AND ORVIX_MATH_BUILD_TESTS AND (BUILD_TESTING OR NOT DEFINED BUILD_TESTING))
    add_test(NAME docs.public_entities_documented
        COMMAND "${CMAKE_COMMAND}" "-DDOXYFILE=${PROJECT_BINARY_DIR}/Doxyfile"
            "-DDOXYGEN=${DOXYGEN_EXECUTABLE}" "-DWORK_DIR=${PROJECT_BINARY_DIR}/doc-index"
            -P "${PROJECT_SOURCE_DIR}/cmake/CheckDocIndex.cmake")
endif()
