# Builds the consumer with the library's source tree added through add_subdirectory.
# The parent sets no build type; its CMakeLists checks that it still has none afterwards
# and that its own add_library still makes a static library.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/Consumers.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
run("${CMAKE_COMMAND}" -S "${CONSUMER_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
run_consumers("${WORK_DIR}/build")
