# Builds the library and the scenario with FLAGS in CMAKE_CXX_FLAGS (default
# -O3 -march=native) and compares the hash.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")
read_expected_hash(EXPECTED "${EXPECTED_FILE}")
if(NOT DEFINED FLAGS)
    set(FLAGS "-O3 -march=native")
endif()

run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/determinism/standalone" -B "${WORK_DIR}"
    -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_CXX_FLAGS=${FLAGS}" "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}")
file(GLOB program LIST_DIRECTORIES false "${WORK_DIR}/orvix-scenario*")
run("${program}")
string(STRIP "${last_output}" hash)
if(NOT hash STREQUAL EXPECTED)
    message(FATAL_ERROR "With ${FLAGS} the scenario hash is ${hash}, expected ${EXPECTED}")
endif()
message(STATUS "Scenario hash with ${FLAGS}: ${hash}")
