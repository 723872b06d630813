# One step of the cross-platform check of a Linux target under QEMU user-mode emulation
# (STEP): "build" cross-builds the library, the scenario and the suites with GoogleTest's
# sources; "scenario" runs the scenario and compares its hashes with the committed ones;
# "suites" runs every suite and fails when any test fails.
#   SOURCE_DIR WORK_DIR GENERATOR CROSS_CXX PROCESSOR QEMU SYSROOT NAME
#   build: GTEST_SOURCE_DIR SUITES PORTABLE; scenario: EXPECTED_FILE; suites: SUITES
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")

set(build_dir "${WORK_DIR}/build")
string(REPLACE "," ";" SUITES "${SUITES}")
if(STEP STREQUAL "build")
    # Separated by commas: run() would split a list into separate arguments.
    string(REPLACE ";" "," suites_argument "${SUITES}")
    write_linux_toolchain("${WORK_DIR}/toolchain.cmake" "${PROCESSOR}" "${CROSS_CXX}" "${SYSROOT}")
    run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/cross" -B "${build_dir}"
        -G "${GENERATOR}" "-DCMAKE_TOOLCHAIN_FILE=${WORK_DIR}/toolchain.cmake"
        -DCMAKE_BUILD_TYPE=Release "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}"
        "-DORVIX_MATH_PORTABLE_MATH=${PORTABLE}" -DORVIX_CROSS_SCENARIO=ON -DORVIX_CROSS_PCH=ON
        "-DGTEST_SOURCE_DIR=${GTEST_SOURCE_DIR}" "-DORVIX_CROSS_SUITES=${suites_argument}")
    run("${CMAKE_COMMAND}" --build "${build_dir}")
    message(STATUS "${NAME}: library, scenario and ${SUITES} built")
elseif(STEP STREQUAL "scenario")
    run("${CMAKE_COMMAND}" -E env "QEMU_LD_PREFIX=${SYSROOT}" "${QEMU}" "${build_dir}/orvix-scenario" --sections)
    check_scenario_hashes("${last_output}" "${EXPECTED_FILE}" "${NAME} (emulated)")
elseif(STEP STREQUAL "suites")
    run_emulated_suites("${QEMU}" "${SYSROOT}" "${build_dir}" "${NAME} (emulated)" ${SUITES})
else()
    message(FATAL_ERROR "Unknown STEP '${STEP}'")
endif()
