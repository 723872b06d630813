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
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$")
        # GCC's vectoriser still forms fused multiply-add-subtract instructions despite
        # -ffp-contract=off when FMA is enabled (-march=native, x86-64-v3), and with
        # AVX-512F (x86-64-v4) even after -mno-fma, since AVX-512F brings its own FMA.
        target_compile_options(${target} PRIVATE -mno-fma -mno-avx512f)
        if(CMAKE_SIZEOF_VOID_P EQUAL 4)
            # x87 arithmetic would round to extended precision.
            target_compile_options(${target} PRIVATE -msse2 -mfpmath=sse)
        endif()
    endif()
endfunction()
