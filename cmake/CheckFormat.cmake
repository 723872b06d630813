# Checks (or, with -DFIX=ON, applies) the formatting of every C and C++ source of the
# repository against .clang-format. CLANG_FORMAT: the clang-format 14 executable; SOURCE_DIR:
# the repository's root. Other clang-format versions lay some constructs out differently,
# so the check is pinned to one.
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" LIST_DIRECTORIES false
    "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h"
    "${SOURCE_DIR}/include/*.h"
    "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.c"
    "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h"
    "${SOURCE_DIR}/fuzz/*.cpp" "${SOURCE_DIR}/fuzz/*.h"
    "${SOURCE_DIR}/tools/*.cpp"
    "${SOURCE_DIR}/examples/*.cpp" "${SOURCE_DIR}/examples/*.h"
    "${SOURCE_DIR}/bindings/*.cpp" "${SOURCE_DIR}/bindings/*.c"
    "${SOURCE_DIR}/cmake/*.cpp")
# Build trees inside the checkout (build/, a pip build of the Python binding) are not
# sources: leave out every path with a build directory or CMake's files in it.
list(FILTER sources EXCLUDE REGEX "(^|/)(build[^/]*|CMakeFiles|_deps)/")
list(SORT sources)
if(FIX)
    execute_process(COMMAND "${CLANG_FORMAT}" -i ${sources} WORKING_DIRECTORY "${SOURCE_DIR}"
        RESULT_VARIABLE result)
else()
    execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${sources} WORKING_DIRECTORY "${SOURCE_DIR}"
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted[^\n]*" lines "${errors}")
        list(LENGTH lines count)
        list(SUBLIST lines 0 20 shown)
        string(REPLACE ";" "\n" shown "${shown}")
        message(FATAL_ERROR "${count} places differ from .clang-format (the first 20 below); "
            "`cmake --build <build> --target format` reformats them:\n${shown}")
    endif()
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "clang-format failed (${result})")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources formatted as .clang-format says")
