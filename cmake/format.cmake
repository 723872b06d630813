# Source formatting: `cmake --build <dir> --target format` applies .clang-format to every C
# and C++ source; the test style.clang_format fails when a source differs from it. Both
# need clang-format 14 (Debian: clang-format-14), whose layout the sources follow.
find_program(ORVIX_CLANG_FORMAT NAMES clang-format-14 clang-format)
if(ORVIX_CLANG_FORMAT)
    execute_process(COMMAND "${ORVIX_CLANG_FORMAT}" --version OUTPUT_VARIABLE orvix_clang_format_version
        ERROR_QUIET)
    if(NOT orvix_clang_format_version MATCHES "version 14\\.")
        message(STATUS "Formatting check left out: ${ORVIX_CLANG_FORMAT} is not clang-format 14")
        unset(ORVIX_CLANG_FORMAT)
    endif()
else()
    message(STATUS "Formatting check left out: clang-format 14 not found (Debian: clang-format-14)")
endif()
if(ORVIX_CLANG_FORMAT)
    add_custom_target(format
        COMMAND "${CMAKE_COMMAND}" "-DCLANG_FORMAT=${ORVIX_CLANG_FORMAT}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
            -DFIX=ON -P "${PROJECT_SOURCE_DIR}/cmake/CheckFormat.cmake"
        COMMENT "Formatting the sources" VERBATIM)
    if(ORVIX_MATH_BUILD_TESTS AND (BUILD_TESTING OR NOT DEFINED BUILD_TESTING))
        add_test(NAME style.clang_format
            COMMAND "${CMAKE_COMMAND}" "-DCLANG_FORMAT=${ORVIX_CLANG_FORMAT}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
                -P "${PROJECT_SOURCE_DIR}/cmake/CheckFormat.cmake")
    endif()
endif()
