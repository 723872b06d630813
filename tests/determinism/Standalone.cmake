# Builds the library and the scenario again in another configuration (build type, flags,
# shared or static, the portable-math option) and compares the hashes.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")

run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/determinism/standalone" -B "${WORK_DIR}"
    -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DORVIX_MATH_SHARED=${SHARED}"
    "-DORVIX_MATH_PORTABLE_MATH=${PORTABLE}" "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}" --parallel 4)
run("${WORK_DIR}/orvix-scenario" --sections)
check_scenario_hashes("${last_output}" "${EXPECTED_FILE}" "${WHERE}")
