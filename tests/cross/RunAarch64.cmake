# Cross-builds every suite for AArch64 (the vector-path suite on NEON lanes) and runs
# them under QEMU user-mode emulation.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")
string(REPLACE "," ";" SUITES "${SUITES}")
write_aarch64_toolchain("${WORK_DIR}/aarch64-toolchain.cmake" "${CROSS_CXX}" "${SYSROOT}")
# The suites separated by commas: run() would split a list into separate arguments.
string(REPLACE ";" "," suites "${SUITES}")
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/cross" -B "${WORK_DIR}/build"
    -G "${GENERATOR}" "-DCMAKE_TOOLCHAIN_FILE=${WORK_DIR}/aarch64-toolchain.cmake"
    -DCMAKE_BUILD_TYPE=Release "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}"
    "-DGTEST_SOURCE_DIR=${GTEST_SOURCE_DIR}" "-DORVIX_CROSS_SUITES=${suites}"
    -DORVIX_CROSS_PCH=ON)
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
set(failed "")
foreach(suite IN LISTS SUITES)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "QEMU_LD_PREFIX=${SYSROOT}" "${QEMU}"
            "${WORK_DIR}/build/${suite}" --gtest_brief=1
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX MATCH "\\[  PASSED  \\] [0-9]+ tests?" passed "${out}")
    if(rc EQUAL 0)
        message(STATUS "${suite} on AArch64 (emulated): ${passed}")
    else()
        message(STATUS "${suite} on AArch64 (emulated) FAILED (${rc}):\n${out}\n${err}")
        list(APPEND failed "${suite}")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "Suites failing on AArch64 (emulated): ${failed}")
endif()
