# Cross-builds the library and the scenario for AArch64, runs it under QEMU user-mode
# emulation and compares the hash: the same bits on both architectures.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")

set(toolchain "${WORK_DIR}/aarch64-toolchain.cmake")
write_linux_toolchain("${toolchain}" aarch64 "${CROSS_CXX}" "${SYSROOT}")
# The C compiler beside the C++ one, for the C scenario through the C interface.
string(REGEX REPLACE "g\\+\\+$" "gcc" cross_cc "${CROSS_CXX}")
set(scenario_c OFF)
if(EXISTS "${cross_cc}")
    file(APPEND "${toolchain}" "set(CMAKE_C_COMPILER \"${cross_cc}\")\n")
    set(scenario_c ON)
endif()
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/determinism/standalone" -B "${WORK_DIR}/build"
    -G "${GENERATOR}" "-DCMAKE_TOOLCHAIN_FILE=${toolchain}" -DCMAKE_BUILD_TYPE=Release
    "-DORVIX_MATH_PORTABLE_MATH=${PORTABLE}" "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}"
    "-DORVIX_SCENARIO_C=${scenario_c}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build" --parallel 4)
run("${CMAKE_COMMAND}" -E env "QEMU_LD_PREFIX=${SYSROOT}"
    "${QEMU}" "${WORK_DIR}/build/orvix-scenario" --sections)
check_scenario_hashes("${last_output}" "${EXPECTED_FILE}" "AArch64 (emulated)")
# And with the array kernels forced to the scalar table instead of NEON.
run("${CMAKE_COMMAND}" -E env "QEMU_LD_PREFIX=${SYSROOT}" ORVIX_MATH_ISA=scalar
    "${QEMU}" "${WORK_DIR}/build/orvix-scenario" --sections)
check_scenario_hashes("${last_output}" "${EXPECTED_FILE}" "AArch64 (emulated), ORVIX_MATH_ISA=scalar")
if(scenario_c)
    run("${CMAKE_COMMAND}" -E env "QEMU_LD_PREFIX=${SYSROOT}"
        "${QEMU}" "${WORK_DIR}/build/orvix-capi-scenario")
    check_port_hashes("${last_output}" "${EXPECTED_FILE}" "AArch64 (emulated), C interface")
endif()

# AArch64 compilers fuse by default: no fused instruction may reach the library.
if(OBJDUMP)
    file(GLOB library "${WORK_DIR}/build/orvixmath/libOrvixMath.so.*.*.*")
    if(NOT library)
        message(FATAL_ERROR "No AArch64 library found to disassemble")
    endif()
    set(LIBRARY "${library}")
    include("${CMAKE_CURRENT_LIST_DIR}/../support/NoFusedInstructions.cmake")
endif()
