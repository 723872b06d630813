# API documentation from the header comments: `cmake --build <dir> --target docs`.
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
    return()
endif()
set(DOXYGEN_PROJECT_NAME "OrvixMath")
set(DOXYGEN_PROJECT_NUMBER "${PROJECT_VERSION}")
set(DOXYGEN_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/docs")
set(DOXYGEN_EXTRACT_ALL YES)
set(DOXYGEN_JAVADOC_AUTOBRIEF YES)
set(DOXYGEN_GENERATE_LATEX NO)
set(DOXYGEN_USE_MDFILE_AS_MAINPAGE "${PROJECT_SOURCE_DIR}/README.md")
# The README shows the demo's picture (docs/orvix-demo.svg); Doxygen copies it into the
# HTML when it finds it here.
set(DOXYGEN_IMAGE_PATH "${PROJECT_SOURCE_DIR}")
set(DOXYGEN_EXCLUDE_SYMBOLS "detail")
set(DOXYGEN_PREDEFINED "ORVIX_MATH_API=" "ORVIX_MATH_VIEW_TYPE=")
set(DOXYGEN_WARN_IF_UNDOCUMENTED NO)
doxygen_add_docs(docs
    "${PROJECT_SOURCE_DIR}/include/OrvixMath"
    "${PROJECT_SOURCE_DIR}/README.md"
    COMMENT "Generating the API documentation")
