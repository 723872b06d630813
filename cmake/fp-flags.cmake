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

# The array kernels of the wider instruction sets, one source file each, compiled for that
# set only and chosen at run time by CPU detection (src/Dispatch.cpp). Their flags follow
# the target's, so they override its -mno-avx512f for that file alone. They never fuse:
# -ffp-contract=off holds for them too, the vectorisers that form fused add-subtract
# patterns on their own are off, and a test disassembles the library to make sure. They
# are kept out of link-time optimisation, so no AVX code is inlined into baseline code.
function(orvix_math_isa_sources target)
    set(dir "${PROJECT_SOURCE_DIR}/src")
    if(NOT ORVIX_MATH_SIMD)
        return()
    endif()
    orvix_math_function_sources(${target})
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT EMSCRIPTEN
       AND CMAKE_SIZEOF_VOID_P EQUAL 8 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
        target_sources(${target} PRIVATE "${dir}/ArraySse2.cpp")
        target_compile_definitions(${target} PRIVATE ORVIX_MATH_ISA_TABLES_X86)
        # Not on Windows: GCC there cannot realign the stack for the AVX registers it
        # spills (mingw-w64), so the SSE2 code serves.
        if(WIN32)
            return()
        endif()
        target_sources(${target} PRIVATE "${dir}/ArrayAvx2.cpp" "${dir}/ArrayAvx512.cpp")
        target_compile_definitions(${target} PRIVATE ORVIX_MATH_ISA_TABLES_AVX)
        set(common -fno-tree-vectorize -fno-tree-slp-vectorize -fno-lto)
        set_source_files_properties("${dir}/ArrayAvx2.cpp" TARGET_DIRECTORY ${target}
            PROPERTIES COMPILE_OPTIONS "-mavx2;-mno-fma;${common}")
        # AVX-512F implies FMA in the compilers' option model, so -mno-fma cannot stay.
        set_source_files_properties("${dir}/ArrayAvx512.cpp" TARGET_DIRECTORY ${target}
            PROPERTIES COMPILE_OPTIONS "-mavx512f;${common}")
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
        target_sources(${target} PRIVATE "${dir}/ArrayNeon.cpp")
        target_compile_definitions(${target} PRIVATE ORVIX_MATH_ISA_TABLES_NEON)
    endif()
endfunction()

# The lane tables of the correctly rounded functions (src/Functions*.cpp), under the same
# conditions and flags as the array kernels' tables: part of orvix_math_isa_sources, and
# on their own for the proof tool, which compiles the functions itself.
function(orvix_math_function_sources target)
    set(dir "${PROJECT_SOURCE_DIR}/src")
    if(NOT ORVIX_MATH_SIMD)
        return()
    endif()
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT EMSCRIPTEN
       AND CMAKE_SIZEOF_VOID_P EQUAL 8 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
        target_sources(${target} PRIVATE "${dir}/FunctionsSse2.cpp")
        target_compile_definitions(${target} PRIVATE ORVIX_MATH_ISA_TABLES_X86)
        if(WIN32)
            return()
        endif()
        target_sources(${target} PRIVATE "${dir}/FunctionsAvx2.cpp" "${dir}/FunctionsAvx512.cpp")
        target_compile_definitions(${target} PRIVATE ORVIX_MATH_ISA_TABLES_AVX)
        set(common -fno-tree-vectorize -fno-tree-slp-vectorize -fno-lto)
        set_source_files_properties("${dir}/FunctionsAvx2.cpp" TARGET_DIRECTORY ${target}
            PROPERTIES COMPILE_OPTIONS "-mavx2;-mno-fma;${common}")
        set_source_files_properties("${dir}/FunctionsAvx512.cpp" TARGET_DIRECTORY ${target}
            PROPERTIES COMPILE_OPTIONS "-mavx512f;${common}")
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
        target_sources(${target} PRIVATE "${dir}/FunctionsNeon.cpp")
        target_compile_definitions(${target} PRIVATE ORVIX_MATH_ISA_TABLES_NEON)
    endif()
endfunction()
