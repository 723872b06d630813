# The target's architecture, from the compiler's own predefined macros (with the flags
# in CMAKE_CXX_FLAGS): CMAKE_SYSTEM_PROCESSOR is not reliable for it (Emscripten reports
# x86 for WebAssembly, and a packager's -m32 leaves it x86_64).
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("#if !defined(__x86_64__) && !defined(__i386__) && !defined(_M_X64) && !defined(_M_IX86)
#error not x86
#endif
int main() { return 0; }" ORVIX_MATH_TARGET_X86)
check_cxx_source_compiles("#if !defined(__i386__) && !defined(_M_IX86)
#error not 32-bit x86
#endif
int main() { return 0; }" ORVIX_MATH_TARGET_X86_32)

# Floating-point flags that fix the library's results to the bit. They are PRIVATE
# options of the given target, so consumers keep their own flags, and target options
# follow CMAKE_CXX_FLAGS on the command line, so they win over a packager's flags.
function(orvix_math_reproducible_fp target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /fp:precise)
        return()
    endif()
    # No fused multiply-add (AArch64 compilers contract by default) and none of the
    # value-changing fast-math optimisations, whatever the caller's flags said.
    target_compile_options(${target} PRIVATE -ffp-contract=off -fno-fast-math)
    # Calls between the library's own members stay direct and inlinable.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    endif()
    if(ORVIX_MATH_TARGET_X86)
        # GCC's vectoriser still forms fused multiply-add-subtract instructions despite
        # -ffp-contract=off when FMA is enabled (-march=native, x86-64-v3), and with
        # AVX-512F (x86-64-v4) even after -mno-fma, since AVX-512F brings its own FMA.
        target_compile_options(${target} PRIVATE -mno-fma -mno-avx512f)
        if(ORVIX_MATH_TARGET_X86_32)
            # x87 arithmetic would round to extended precision.
            target_compile_options(${target} PRIVATE -msse2 -mfpmath=sse)
        endif()
    endif()
endfunction()
