# Orvix::ReproducibleMath: the floating-point flags the library is built with, for the
# caller's own targets (a lockstep simulation's arithmetic between library calls), as an
# interface target exported with the package and usable from the build tree and through
# add_subdirectory; pkg-config gives the same flags as the variables reproducible_cflags
# and reproducible_libs of orvixmath.pc.
#
# The flags are those orvix_math_reproducible_fp (cmake/fp-flags.cmake) gives the library:
# a target that is never built collects them, so both lists stay one. Left out is
# -fno-semantic-interposition, which concerns the library's own calls only. Interface
# options follow the consumer's CMAKE_CXX_FLAGS and its own target options on the command
# line, so they win over -ffp-contract=fast or -ffast-math there. The link options keep
# -ffast-math, -funsafe-math-optimizations on the link line from linking the start-up code
# that sets flush-to-zero for the whole process (crtfastmath.o); -Ofast there links it
# anyway with GCC 12, which is what Math::FloatEnvironmentGuard is for.
add_library(orvix_math_fp_probe OBJECT EXCLUDE_FROM_ALL "${CMAKE_CURRENT_LIST_DIR}/ReproducibleMathProbe.cpp")
orvix_math_reproducible_fp(orvix_math_fp_probe)
get_target_property(orvix_math_reproducible_compile orvix_math_fp_probe COMPILE_OPTIONS)
get_target_property(orvix_math_reproducible_link orvix_math_fp_probe LINK_OPTIONS)
foreach(list IN ITEMS orvix_math_reproducible_compile orvix_math_reproducible_link)
    if(NOT ${list})
        set(${list} "")
    endif()
endforeach()
list(REMOVE_ITEM orvix_math_reproducible_compile -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    foreach(flag IN ITEMS -fno-fast-math -fno-unsafe-math-optimizations)
        if(NOT flag IN_LIST orvix_math_reproducible_link)
            list(APPEND orvix_math_reproducible_link ${flag})
        endif()
    endforeach()
endif()

add_library(OrvixReproducibleMath INTERFACE)
add_library(Orvix::ReproducibleMath ALIAS OrvixReproducibleMath)
set_target_properties(OrvixReproducibleMath PROPERTIES EXPORT_NAME ReproducibleMath)
target_compile_options(OrvixReproducibleMath INTERFACE ${orvix_math_reproducible_compile})
target_link_options(OrvixReproducibleMath INTERFACE ${orvix_math_reproducible_link})

# For orvixmath.pc (plain flags only: generator expressions have no meaning there).
set(ORVIX_MATH_PC_REPRODUCIBLE_CFLAGS "")
set(ORVIX_MATH_PC_REPRODUCIBLE_LIBS "")
foreach(flag IN LISTS orvix_math_reproducible_compile)
    if(NOT flag MATCHES "\\$<")
        string(APPEND ORVIX_MATH_PC_REPRODUCIBLE_CFLAGS " ${flag}")
    endif()
endforeach()
foreach(flag IN LISTS orvix_math_reproducible_link)
    if(NOT flag MATCHES "\\$<")
        string(APPEND ORVIX_MATH_PC_REPRODUCIBLE_LIBS " ${flag}")
    endif()
endforeach()
string(STRIP "${ORVIX_MATH_PC_REPRODUCIBLE_CFLAGS}" ORVIX_MATH_PC_REPRODUCIBLE_CFLAGS)
string(STRIP "${ORVIX_MATH_PC_REPRODUCIBLE_LIBS}" ORVIX_MATH_PC_REPRODUCIBLE_LIBS)

if(ORVIX_MATH_INSTALL)
    install(TARGETS OrvixReproducibleMath EXPORT OrvixMathTargets)
endif()
