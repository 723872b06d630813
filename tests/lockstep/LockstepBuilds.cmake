# Builds examples/lockstep.cpp (with the library) several ways and requires every build
# to print the same state hashes as PROGRAM, the one of the default build: GCC -O0,
# GCC -O3 -march=native -ffp-contract=fast (for the program's own code as well), GCC
# -O2 -ffast-math (compile and link line), and Clang -O2.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")

# The first line the example prints: the environment it started in.
function(lockstep_environment var program)
    run("${program}")
    string(REGEX MATCH "environment at start: [^\n]*" line "${last_output}")
    set(${var} "${line}" PARENT_SCOPE)
endfunction()

function(lockstep_hashes var program)
    run("${program}")
    string(REGEX MATCHALL "step +[0-9]+ state [0-9a-f]+" lines "${last_output}")
    list(LENGTH lines count)
    if(NOT count EQUAL 10)
        message(FATAL_ERROR "${program} printed ${count} state hashes instead of 10:\n${last_output}")
    endif()
    set(${var} "${lines}" PARENT_SCOPE)
endfunction()

lockstep_hashes(reference "${PROGRAM}")
list(GET reference -1 final)
message(STATUS "Default build: ${final}")

set(names gcc_O0 gcc_native_contract gcc_fast_math clang_O2)
set(compilers "${CXX_COMPILER}" "${CXX_COMPILER}" "${CXX_COMPILER}" "${CLANG_COMPILER}")
set(build_types Debug Release Release Release)
set(flags "-O0" "-O3 -march=native -ffp-contract=fast" "-O2 -ffast-math" "-O2")
set(differ "")
foreach(i RANGE 3)
    list(GET names ${i} name)
    list(GET compilers ${i} compiler)
    list(GET build_types ${i} build_type)
    list(GET flags ${i} flag)
    if(NOT compiler)
        message(STATUS "${name}: skipped, no compiler (Debian: clang)")
        continue()
    endif()
    set(dir "${WORK_DIR}/${name}")
    file(REMOVE_RECURSE "${dir}")
    run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${dir}" -G "${GENERATOR}"
        "-DCMAKE_CXX_COMPILER=${compiler}" "-DCMAKE_BUILD_TYPE=${build_type}"
        "-DCMAKE_CXX_FLAGS_DEBUG=" "-DCMAKE_CXX_FLAGS_RELEASE="
        "-DCMAKE_CXX_FLAGS=${flag}" "-DCMAKE_EXE_LINKER_FLAGS=${flag}"
        -DORVIX_MATH_BUILD_TESTS=OFF -DORVIX_MATH_BUILD_DOCS=OFF -DORVIX_MATH_INSTALL=OFF
        -DORVIX_MATH_WARNINGS=OFF)
    run("${CMAKE_COMMAND}" --build "${dir}" --target example-lockstep --parallel 4)
    file(GLOB_RECURSE program LIST_DIRECTORIES false "${dir}/examples/example-lockstep")
    lockstep_hashes(hashes "${program}")
    # Linked through Orvix::ReproducibleMath, the program itself carries no start-up code
    # that changes the environment, even with -ffast-math on its link line; the guard
    # covers what other objects of the process bring.
    if(NM)
        run("${NM}" "${program}")
        if(last_output MATCHES "set_fast_math")
            message(FATAL_ERROR "${name}: the program was linked with crtfastmath.o")
        endif()
    endif()
    lockstep_environment(environment "${program}")
    message(STATUS "${name}: ${environment}")
    if(NOT flag MATCHES "fast-math" AND NOT environment MATCHES "as the results assume")
        message(FATAL_ERROR "${name} started in another floating-point environment: ${environment}")
    endif()
    list(GET hashes -1 last)
    message(STATUS "${name} (${flag}): ${last}")
    if(NOT hashes STREQUAL reference)
        string(APPEND differ "\n  ${name} (${flag}): ${hashes}")
    endif()
endforeach()
if(differ)
    message(FATAL_ERROR "The lockstep example's state hashes differ from the default build's (${reference}):${differ}")
endif()
message(STATUS "Every build printed the same state hashes")
