# Disassembles the built library and fails on any fused multiply-add instruction: the
# library's results are defined by separately rounded products and sums, and compilers
# may form fused instructions on targets that have them (AVX-512 even under
# -ffp-contract=off).
include("${CMAKE_CURRENT_LIST_DIR}/ScriptHelpers.cmake")

run("${OBJDUMP}" -d --no-show-raw-insn "${LIBRARY}")
set(disassembly "${last_output}")
string(LENGTH "${disassembly}" length)
if(length LESS 10000)
    message(FATAL_ERROR "The disassembly of ${LIBRARY} is suspiciously short")
endif()
# x86: vfmadd..., vfmsub..., vfnmadd..., vfnmsub..., vfmaddsub..., vfmsubadd... (and the
# FMA4 forms without the v); AArch64: fmla, fmls, fmadd, fmsub, fnmadd, fnmsub.
set(fused "[ \t](v?f(n?m(add|sub)|maddsub|msubadd)[0-9a-z]*|fml[as]|fn?m(add|sub))[ \t]")
string(REGEX MATCHALL "[^\n]*${fused}[^\n]*" hits "${disassembly}")
if(hits)
    list(LENGTH hits count)
    list(SUBLIST hits 0 10 first)
    string(REPLACE ";" "\n" first "${first}")
    message(FATAL_ERROR "${count} fused instructions in ${LIBRARY}, for example:\n${first}")
endif()
message(STATUS "No fused multiply-add instruction in ${LIBRARY}")
