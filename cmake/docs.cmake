# API documentation from the header comments: `cmake --build <dir> --target docs`.
# Doxygen fails on any warning: a member without a description, a broken reference.
# The HTML is then checked for links to local files that do not exist.
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
    message(STATUS "API documentation left out: it needs Doxygen (Debian: doxygen)")
    return()
endif()
set(DOXYGEN_PROJECT_NAME "OrvixMath")
set(DOXYGEN_PROJECT_NUMBER "${PROJECT_VERSION}")
set(DOXYGEN_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/docs")
set(DOXYGEN_EXTRACT_ALL NO)
set(DOXYGEN_JAVADOC_AUTOBRIEF YES)
# A comment block before a group of overloads describes every member of the group.
set(DOXYGEN_DISTRIBUTE_GROUP_DOC YES)
set(DOXYGEN_GENERATE_LATEX NO)
set(DOXYGEN_USE_MDFILE_AS_MAINPAGE "${PROJECT_SOURCE_DIR}/README.md")
# The README shows the demo's picture (docs/orvix-demo.svg); Doxygen copies it into the
# HTML when it finds it here (not in the whole tree, which may hold build folders).
set(DOXYGEN_IMAGE_PATH "${PROJECT_SOURCE_DIR}/docs")
set(DOXYGEN_EXCLUDE_SYMBOLS "detail")
set(DOXYGEN_PREDEFINED "ORVIX_MATH_API=" "ORVIX_MATH_VIEW_TYPE=")
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
set(DOXYGEN_QUIET YES)
doxygen_add_docs(docs
    "${PROJECT_SOURCE_DIR}/include/OrvixMath"
    "${PROJECT_SOURCE_DIR}/README.md"
    "${PROJECT_SOURCE_DIR}/docs/PrintFormats.md"
    COMMENT "Generating the API documentation")
# The README links to the examples' sources; they are copied next to the pages.
file(GLOB ORVIX_MATH_EXAMPLE_SOURCES "${PROJECT_SOURCE_DIR}/examples/*.cpp")
add_custom_command(TARGET docs POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${DOXYGEN_OUTPUT_DIRECTORY}/html/examples"
    COMMAND "${CMAKE_COMMAND}" -E copy ${ORVIX_MATH_EXAMPLE_SOURCES} "${DOXYGEN_OUTPUT_DIRECTORY}/html/examples"
    COMMAND "${CMAKE_COMMAND}" "-DHTML_DIR=${DOXYGEN_OUTPUT_DIRECTORY}/html"
        -P "${PROJECT_SOURCE_DIR}/cmake/CheckDocLinks.cmake"
    VERBATIM)
