# Cross-builds the library and the scenario for AArch64, runs it under QEMU user-mode
# emulation and compares the hash: the same bits on both architectures.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")
read_expected_hash(EXPECTED "${EXPECTED_FILE}")

set(toolchain "${WORK_DIR}/aarch64-toolchain.cmake")
write_aarch64_toolchain("${toolchain}" "${CROSS_CXX}" "${SYSROOT}")
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/determinism/standalone" -B "${WORK_DIR}/build"
    -G "${GENERATOR}" "-DCMAKE_TOOLCHAIN_FILE=${toolchain}" -DCMAKE_BUILD_TYPE=Release
    "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
run("${CMAKE_COMMAND}" -E env "QEMU_LD_PREFIX=${SYSROOT}"
    "${QEMU}" "${WORK_DIR}/build/orvix-scenario")
string(STRIP "${last_output}" hash)
if(NOT hash STREQUAL EXPECTED)
    message(FATAL_ERROR "On AArch64 the scenario hash is ${hash}, expected ${EXPECTED}")
endif()
message(STATUS "Scenario hash on AArch64 (emulated): ${hash}")
# And with the array kernels forced to the scalar table instead of NEON.
run("${CMAKE_COMMAND}" -E env "QEMU_LD_PREFIX=${SYSROOT}" ORVIX_MATH_ISA=scalar
    "${QEMU}" "${WORK_DIR}/build/orvix-scenario")
string(STRIP "${last_output}" hash)
if(NOT hash STREQUAL EXPECTED)
    message(FATAL_ERROR "On AArch64 with ORVIX_MATH_ISA=scalar the scenario hash is ${hash}, expected ${EXPECTED}")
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
