# Compiles one of the library's sources outside CMake's flags, as a build system that
# vendors the sources would: under each flag that changes results it must fail with the
# guard's message naming the cause and the fix; with plain flags it must compile. And
# every library source includes the guard first.
#   CXX, SOURCE_DIR, CONFIG_INCLUDE_DIR: the compiler, the source tree, where Config.h is
#   CROSS_CXX: optional, a compiler for a target with excess precision (m68k)
#   I686_CXX: optional, a compiler for 32-bit x86 (x87 arithmetic by default)
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")

set(source "${SOURCE_DIR}/src/Math.cpp")
set(base -std=c++17 -fsyntax-only "-I${SOURCE_DIR}/include" "-I${CONFIG_INCLUDE_DIR}"
    "-I${SOURCE_DIR}/src" -DORVIX_MATH_BUILDING)

function(expect_compiles compiler)
    execute_process(COMMAND "${compiler}" ${base} ${ARGN} "${source}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${compiler} ${ARGN}: the source should compile:\n${err}")
    endif()
endfunction()

# flags, then the message's cause and fix, each a regular expression.
function(expect_refused compiler flags cause fix)
    separate_arguments(flag_list UNIX_COMMAND "${flags}")
    execute_process(COMMAND "${compiler}" ${base} ${flag_list} "${source}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(rc EQUAL 0)
        message(FATAL_ERROR "${compiler} ${flags}: compiled, but the guard should refuse it")
    endif()
    if(NOT err MATCHES "OrvixMath: [^\n]*${cause}[^\n]*${fix}")
        message(FATAL_ERROR "${compiler} ${flags}: refused without the guard's message "
            "(cause '${cause}', fix '${fix}'):\n${err}")
    endif()
    get_filename_component(name "${compiler}" NAME)
    message(STATUS "${name} ${flags}: refused with the guard's message")
endfunction()

expect_compiles("${CXX}" -O2)
expect_refused("${CXX}" "-O2 -ffast-math" "-ffast-math" "-fno-fast-math")
expect_refused("${CXX}" "-Ofast" "-ffast-math or -Ofast" "-fno-fast-math")
expect_refused("${CXX}" "-O2 -ffinite-math-only" "-ffinite-math-only" "-fno-finite-math-only")
if(CXX_ID STREQUAL "GNU")
    expect_refused("${CXX}" "-O2 -fassociative-math -fno-signed-zeros -fno-trapping-math"
        "-fassociative-math" "-fno-associative-math")
    expect_refused("${CXX}" "-O2 -freciprocal-math" "-freciprocal-math" "-fno-reciprocal-math")
    expect_refused("${CXX}" "-O2 -fno-signed-zeros" "-fno-signed-zeros" "-fsigned-zeros")
    expect_refused("${CXX}" "-O2 -frounding-math" "-frounding-math" "-fno-rounding-math")
    # x87 arithmetic on x86-64 (as on 32-bit x86 without SSE2).
    if(X86)
        expect_refused("${CXX}" "-O2 -mfpmath=387" "x87 arithmetic" "-msse2 -mfpmath=sse")
    endif()
endif()
# 32-bit x86 as Debian's i686 compiler targets it by default: x87 arithmetic.
if(I686_CXX)
    expect_refused("${I686_CXX}" "-O2" "x87 arithmetic" "-msse2 -mfpmath=sse")
    expect_compiles("${I686_CXX}" -O2 -msse2 -mfpmath=sse)
endif()
# m68k: the 68881's extended precision, and the 68040's extended exponent range.
if(CROSS_CXX)
    expect_refused("${CROSS_CXX}" "-O2" "68881.*extended exponent range" "m68k is not supported")
    expect_refused("${CROSS_CXX}" "-O2 -m68040" "68040.*extended exponent range" "m68k is not supported")
endif()

# Every source file of the library includes the guard before anything else.
file(GLOB_RECURSE library_sources "${SOURCE_DIR}/src/*.cpp")
set(unguarded "")
foreach(file IN LISTS library_sources)
    file(STRINGS "${file}" first_include REGEX "^#include" LIMIT_COUNT 1)
    if(NOT first_include STREQUAL "#include \"detail/FloatGuard.h\"")
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
        list(APPEND unguarded "${name}")
    endif()
endforeach()
if(unguarded)
    message(FATAL_ERROR "Library sources that do not include detail/FloatGuard.h first: ${unguarded}")
endif()
list(LENGTH library_sources count)
message(STATUS "All ${count} library sources include detail/FloatGuard.h first")
