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

# Floating-point flags that fix the library's results to the bit, in lists that other
# targets may reuse. Target options follow CMAKE_CXX_FLAGS and the build type's flags on
# the compile line, and follow CMAKE_<TYPE>_LINKER_FLAGS on the link line, so these win
# over whatever a packager passes there. They are internal cache entries, so that
# orvix_math_reproducible_fp finds them when called from a parent project.
#
# ORVIX_MATH_FP_COMPILE_OPTIONS: no fused multiply-add (AArch64 compilers contract by
#   default) and every value-changing optimisation switched off one by one, since a
#   packager may have switched each on alone. -ffp-contract=off comes last: Clang's
#   -fno-fast-math sets contraction back to its default.
# ORVIX_MATH_FP_LINK_OPTIONS: -ffast-math, -Ofast or -funsafe-math-optimizations on the
#   link line of a shared library or program make GCC and Clang link crtfastmath.o, whose
#   constructor sets flush-to-zero and denormals-are-zero for the whole process when the
#   library is loaded; the negations cancel that (a later -O level cancels -Ofast, see
#   orvix_math_reproducible_fp).
# ORVIX_MATH_FP_X86_OPTIONS: SSE arithmetic on every x86 target, so no packager's
#   -mfpmath=387 brings back x87 extended precision; no FMA (GCC's vectoriser forms fused
#   multiply-add-subtract instructions despite -ffp-contract=off when FMA is enabled, by
#   -march=native or x86-64-v3, and with AVX-512F even after -mno-fma, since AVX-512F
#   brings its own FMA).
if(MSVC)
    set(ORVIX_MATH_FP_COMPILE_OPTIONS /fp:precise)
    set(ORVIX_MATH_FP_LINK_OPTIONS "")
    set(ORVIX_MATH_FP_X86_OPTIONS "")
else()
    set(ORVIX_MATH_FP_COMPILE_OPTIONS
        -fno-fast-math -fno-unsafe-math-optimizations -fno-associative-math
        -fno-reciprocal-math -fno-finite-math-only -fsigned-zeros -fno-rounding-math)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        list(APPEND ORVIX_MATH_FP_COMPILE_OPTIONS -fno-approx-func)
    endif()
    list(APPEND ORVIX_MATH_FP_COMPILE_OPTIONS -ffp-contract=off)
    set(ORVIX_MATH_FP_LINK_OPTIONS -fno-fast-math -fno-unsafe-math-optimizations)
    if(ORVIX_MATH_TARGET_X86)
        set(ORVIX_MATH_FP_X86_OPTIONS -msse2 -mfpmath=sse -mno-fma -mno-avx512f)
    else()
        set(ORVIX_MATH_FP_X86_OPTIONS "")
    endif()
endif()

# -Ofast in the flags that reach the link line (the compile flags do too), for the
# configurations of this build: the generator expressions that add a later -O3 there
# (ORVIX_MATH_FP_LINK_OFAST_CANCEL).
set(ORVIX_MATH_FP_LINK_OFAST_CANCEL "")
if(NOT MSVC)
    set(orvix_math_ofast "(^| )-Ofast( |$)")
    set(orvix_math_link_flags "${CMAKE_CXX_FLAGS} ${CMAKE_SHARED_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_MODULE_LINKER_FLAGS}")
    if(orvix_math_link_flags MATCHES "${orvix_math_ofast}")
        list(APPEND ORVIX_MATH_FP_LINK_OFAST_CANCEL -O3)
    endif()
    if(CMAKE_CONFIGURATION_TYPES)
        set(orvix_math_configs ${CMAKE_CONFIGURATION_TYPES})
    else()
        set(orvix_math_configs ${CMAKE_BUILD_TYPE})
    endif()
    foreach(config IN LISTS orvix_math_configs)
        string(TOUPPER "${config}" upper)
        set(flags "${CMAKE_CXX_FLAGS_${upper}} ${CMAKE_SHARED_LINKER_FLAGS_${upper}} ${CMAKE_EXE_LINKER_FLAGS_${upper}}")
        if(flags MATCHES "${orvix_math_ofast}" AND NOT ORVIX_MATH_FP_LINK_OFAST_CANCEL STREQUAL "-O3")
            list(APPEND ORVIX_MATH_FP_LINK_OFAST_CANCEL "$<$<CONFIG:${config}>:-O3>")
        endif()
    endforeach()
endif()
foreach(list IN ITEMS COMPILE_OPTIONS LINK_OPTIONS X86_OPTIONS LINK_OFAST_CANCEL)
    set(ORVIX_MATH_FP_${list} "${ORVIX_MATH_FP_${list}}" CACHE INTERNAL
        "OrvixMath's floating-point flags (cmake/fp-flags.cmake)")
endforeach()

# The flags above as PRIVATE options of the given target, so consumers keep their own.
function(orvix_math_reproducible_fp target)
    target_compile_options(${target} PRIVATE ${ORVIX_MATH_FP_COMPILE_OPTIONS} ${ORVIX_MATH_FP_X86_OPTIONS})
    # -Ofast on the link line links crtfastmath.o whatever follows it, except a later -O
    # level: -O3 is -Ofast without fast-math (it matters to link-time optimisation only).
    target_link_options(${target} PRIVATE ${ORVIX_MATH_FP_LINK_OPTIONS} ${ORVIX_MATH_FP_LINK_OFAST_CANCEL})
    if(MSVC)
        return()
    endif()
    # Calls between the library's own members stay direct and inlinable.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    endif()
endfunction()

# The array kernels of the wider instruction sets, one source file each, compiled for that
# set only and chosen at run time by CPU detection (src/kernels/Dispatch.cpp). Their flags follow
# the target's, so they override its -mno-avx512f for that file alone. They never fuse:
# -ffp-contract=off holds for them too, the vectorisers that form fused add-subtract
# patterns on their own are off, and a test disassembles the library to make sure. They
# are kept out of link-time optimisation, so no AVX code is inlined into baseline code.
function(orvix_math_isa_sources target)
    if(NOT ORVIX_MATH_SIMD)
        return()
    endif()
    orvix_math_function_sources(${target})
    orvix_math_table_sources(${target} Table)
endfunction()

# The lane tables of the correctly rounded functions (src/kernels/FunctionTable*.cpp), under the same
# conditions and flags as the array kernels' tables: part of orvix_math_isa_sources, and
# on their own for the proof tool, which compiles the functions itself.
function(orvix_math_function_sources target)
    if(NOT ORVIX_MATH_SIMD)
        return()
    endif()
    orvix_math_table_sources(${target} FunctionTable)
endfunction()

# Adds the per-ISA tables src/kernels/<prefix>Sse2.cpp, <prefix>Avx2.cpp and
# <prefix>Avx512.cpp (x86-64; SSE2 alone on Windows) or <prefix>Neon.cpp (AArch64) to
# target, each with its instruction set's flags.
function(orvix_math_table_sources target prefix)
    set(dir "${PROJECT_SOURCE_DIR}/src/kernels")
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT EMSCRIPTEN
       AND CMAKE_SIZEOF_VOID_P EQUAL 8 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
        target_sources(${target} PRIVATE "${dir}/${prefix}Sse2.cpp")
        target_compile_definitions(${target} PRIVATE ORVIX_MATH_ISA_TABLES_X86)
        # Not on Windows: GCC there cannot realign the stack for the AVX registers it
        # spills (mingw-w64), so the SSE2 code serves.
        if(WIN32)
            return()
        endif()
        target_sources(${target} PRIVATE "${dir}/${prefix}Avx2.cpp" "${dir}/${prefix}Avx512.cpp")
        target_compile_definitions(${target} PRIVATE ORVIX_MATH_ISA_TABLES_AVX)
        set(common -fno-tree-vectorize -fno-tree-slp-vectorize -fno-lto)
        set_source_files_properties("${dir}/${prefix}Avx2.cpp" TARGET_DIRECTORY ${target}
            PROPERTIES COMPILE_OPTIONS "-mavx2;-mno-fma;${common}")
        # AVX-512F implies FMA in the compilers' option model, so -mno-fma cannot stay.
        set_source_files_properties("${dir}/${prefix}Avx512.cpp" TARGET_DIRECTORY ${target}
            PROPERTIES COMPILE_OPTIONS "-mavx512f;${common}")
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
        target_sources(${target} PRIVATE "${dir}/${prefix}Neon.cpp")
        target_compile_definitions(${target} PRIVATE ORVIX_MATH_ISA_TABLES_NEON)
    endif()
endfunction()
