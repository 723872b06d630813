include(GNUInstallDirs)

option(BUILD_SHARED_LIBS "Build OrvixMath as a shared library" ON)
option(ORVIX_MATH_INSTALL "Generate the install rules" ${PROJECT_IS_TOP_LEVEL})
option(ORVIX_MATH_BUILD_TESTS "Build the test suite" ${PROJECT_IS_TOP_LEVEL})
option(ORVIX_MATH_BUILD_EXAMPLES "Build the demo and the examples" ${PROJECT_IS_TOP_LEVEL})
option(ORVIX_MATH_BUILD_BENCHMARKS "Build the benchmarks (needs Google Benchmark, GLM, Eigen)" OFF)
option(ORVIX_MATH_BUILD_CRCHECK
    "Build orvix-crcheck, the correct-rounding check of the own sine, cosine, tangent and arc functions (needs MPFR)" OFF)
option(ORVIX_MATH_BUILD_DOCS "Add the docs target when Doxygen is found" ${PROJECT_IS_TOP_LEVEL})
option(ORVIX_MATH_LTO "Optimise the library across its source files (release builds)" ON)
option(ORVIX_MATH_PORTABLE_MATH
    "Compute sine, cosine, tangent and the arc functions with the library's own correctly rounded functions (same bits on every platform); OFF calls the C library" ON)
option(ORVIX_MATH_WARNINGS "Compile the project's own targets with warnings on" ${PROJECT_IS_TOP_LEVEL})

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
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
