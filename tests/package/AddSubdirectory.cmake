# Builds the consumer with the library's source tree added through add_subdirectory.
# The parent sets no build type; its CMakeLists checks that it still has none afterwards
# and that its own add_library still makes a static library.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
run("${CMAKE_COMMAND}" -S "${CONSUMER_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
file(GLOB_RECURSE consumer LIST_DIRECTORIES false "${WORK_DIR}/build/orvix-consumer*")
list(FILTER consumer EXCLUDE REGEX "\\.(o|obj|d|cmake|txt)$")
list(GET consumer 0 consumer)
run("${consumer}")
if(NOT last_output MATCHES "consumer ok")
    message(FATAL_ERROR "Unexpected consumer output: ${last_output}")
endif()
# Orvix::ReproducibleMath: the consumer's own code gets the library's flags.
file(GLOB_RECURSE reproducible LIST_DIRECTORIES false "${WORK_DIR}/build/orvix-consumer-reproducible*")
list(FILTER reproducible EXCLUDE REGEX "\\.(o|obj|d|cmake|txt)$")
list(GET reproducible 0 reproducible)
run("${reproducible}")
if(NOT last_output MATCHES "reproducible ok")
    message(FATAL_ERROR "Unexpected output of the Orvix::ReproducibleMath consumer: ${last_output}")
endif()
