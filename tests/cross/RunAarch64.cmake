# Cross-builds the vector-path suites for AArch64 (NEON lanes) and runs them under QEMU
# user-mode emulation.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")
write_aarch64_toolchain("${WORK_DIR}/aarch64-toolchain.cmake" "${CROSS_CXX}" "${SYSROOT}")
# The suites separated by commas: run() would split a list into separate arguments.
string(REPLACE ";" "," suites "${SUITES}")
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/cross" -B "${WORK_DIR}/build"
    -G "${GENERATOR}" "-DCMAKE_TOOLCHAIN_FILE=${WORK_DIR}/aarch64-toolchain.cmake"
    -DCMAKE_BUILD_TYPE=Release "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}"
    "-DGTEST_SOURCE_DIR=${GTEST_SOURCE_DIR}" "-DORVIX_CROSS_SUITES=${suites}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
foreach(suite IN LISTS SUITES)
    run("${CMAKE_COMMAND}" -E env "QEMU_LD_PREFIX=${SYSROOT}" "${QEMU}" "${WORK_DIR}/build/${suite}")
    string(REGEX MATCH "\\[  PASSED  \\] [0-9]+ tests?" passed "${last_output}")
    message(STATUS "${suite} on AArch64 (emulated): ${passed}")
endforeach()
