include(GNUInstallDirs)

# Shared or static. A project-scoped switch: a parent's BUILD_SHARED_LIBS is read for
# the default but never declared or changed, so the parent's own libraries keep their type.
if(DEFINED BUILD_SHARED_LIBS)
    set(orvix_math_shared_default "${BUILD_SHARED_LIBS}")
else()
    set(orvix_math_shared_default ON)
endif()
option(ORVIX_MATH_SHARED
    "Build OrvixMath as a shared library (default: BUILD_SHARED_LIBS when set, else ON)"
    ${orvix_math_shared_default})

option(ORVIX_MATH_INSTALL "Generate the install rules" ${PROJECT_IS_TOP_LEVEL})
# BUILD_TESTING is CTest's switch (packagers pass -DBUILD_TESTING=OFF); the project's
# own option is the finer one. Tests are built when both are on.
if(PROJECT_IS_TOP_LEVEL)
    option(BUILD_TESTING "Build the tests" ON)
endif()
option(ORVIX_MATH_BUILD_TESTS "Build the test suite (needs GoogleTest)" ${PROJECT_IS_TOP_LEVEL})
option(ORVIX_MATH_BUILD_EXAMPLES "Build the demo and the examples" ${PROJECT_IS_TOP_LEVEL})
option(ORVIX_MATH_BUILD_BENCHMARKS "Build the benchmarks (needs Google Benchmark, GLM, Eigen)" OFF)
option(ORVIX_MATH_BUILD_CRCHECK
    "Build orvix-crcheck, the correct-rounding check of the own sine, cosine, tangent and arc functions (needs MPFR)" OFF)
option(ORVIX_MATH_BUILD_DOCS "Add the docs target (runs Doxygen)" ${PROJECT_IS_TOP_LEVEL})
option(ORVIX_MATH_SIMD
    "Run the vector kernels on SSE2 (x86) or NEON (AArch64); OFF runs them on plain floats, with the same results" ON)
option(ORVIX_MATH_LTO
    "Optimise the shared library across its source files (release builds; static builds never)" ON)
option(ORVIX_MATH_PORTABLE_MATH
    "Compute sine, cosine, tangent and the arc functions with the library's own correctly rounded functions (same bits on every platform); OFF calls the C library" ON)
set(ORVIX_MATH_PYTHON "" CACHE FILEPATH
    "Python interpreter for the Python binding and its tests (empty: /usr/bin/python3 or python3 on PATH, whichever has NumPy)")
option(ORVIX_MATH_WARNINGS "Compile the project's own targets with warnings on" ${PROJECT_IS_TOP_LEVEL})
option(ORVIX_MATH_BUILD_FUZZERS "Build the libFuzzer targets in fuzz/ (needs Clang)" OFF)
option(ORVIX_MATH_PACKAGE_TESTS
    "Tests that configure and build the project again: installed package, add_subdirectory, -march=native, packagers' flags, the cross-platform targets" ON)
option(ORVIX_MATH_BENCH_NATIVE
    "Compile the benchmark code (and so the inlined GLM and Eigen code) with -march=native" OFF)

# A default build type only for this project's own build; a parent project keeps its own.
get_property(orvix_math_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(PROJECT_IS_TOP_LEVEL AND NOT CMAKE_BUILD_TYPE AND NOT orvix_math_multi_config)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

# Warnings for the project's own targets (library, tests, examples).
function(orvix_math_warnings target)
    if(NOT ORVIX_MATH_WARNINGS)
        return()
    endif()
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4)
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
            -Wdouble-promotion -Wold-style-cast -Wcast-align -Wnon-virtual-dtor)
    endif()
endfunction()
