# Cross-builds every suite for AArch64 (the vector-path suite on NEON lanes) and runs
# them under QEMU user-mode emulation.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")
string(REPLACE "," ";" SUITES "${SUITES}")
write_linux_toolchain("${WORK_DIR}/aarch64-toolchain.cmake" aarch64 "${CROSS_CXX}" "${SYSROOT}")
# The suites separated by commas: run() would split a list into separate arguments.
string(REPLACE ";" "," suites "${SUITES}")
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/cross" -B "${WORK_DIR}/build"
    -G "${GENERATOR}" "-DCMAKE_TOOLCHAIN_FILE=${WORK_DIR}/aarch64-toolchain.cmake"
    -DCMAKE_BUILD_TYPE=Release "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}"
    "-DGTEST_SOURCE_DIR=${GTEST_SOURCE_DIR}" "-DORVIX_CROSS_SUITES=${suites}"
    -DORVIX_CROSS_PCH=ON)
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
run_emulated_suites("${QEMU}" "${SYSROOT}" "${WORK_DIR}/build" "AArch64 (emulated)" ${SUITES})
