# The static library as consumers meet it: built with a packager's flags (link-time
# optimisation among them, and the default ORVIX_MATH_LTO), installed, then the scenario
# linked against it with aggressive flags and -flto must still give the committed hash,
# since the archive holds machine code that the consumer's link cannot recompile. A
# consumer built with Clang (when installed) links it and gets the same hash.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")
read_expected_hash(EXPECTED "${EXPECTED_FILE}")

set(flags "-O3 -march=native -ffp-contract=fast -flto")
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}/library" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS=${flags}"
    -DORVIX_MATH_SHARED=OFF -DBUILD_TESTING=OFF -DORVIX_MATH_BUILD_EXAMPLES=OFF
    -DORVIX_MATH_BUILD_DOCS=OFF)
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/library")
run("${CMAKE_COMMAND}" --install "${WORK_DIR}/library" --prefix "${prefix}")

function(check_scenario name compiler scenario_flags)
    run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/determinism/standalone" -B "${WORK_DIR}/${name}"
        -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${compiler}" -DCMAKE_BUILD_TYPE=Release
        "-DCMAKE_CXX_FLAGS=${scenario_flags}" "-DCMAKE_PREFIX_PATH=${prefix}")
    run("${CMAKE_COMMAND}" --build "${WORK_DIR}/${name}")
    file(GLOB program LIST_DIRECTORIES false "${WORK_DIR}/${name}/orvix-scenario*")
    run("${program}")
    string(STRIP "${last_output}" hash)
    if(NOT hash STREQUAL EXPECTED)
        message(FATAL_ERROR "Scenario linked with ${compiler} ${scenario_flags} against the "
            "static library: hash ${hash}, expected ${EXPECTED}")
    endif()
    message(STATUS "Static library, scenario with ${compiler} ${scenario_flags}: ${hash}")
endfunction()

check_scenario(scenario-lto "${CXX_COMPILER}" "${flags}")
if(CLANG_COMPILER AND NOT CLANG_COMPILER STREQUAL CXX_COMPILER)
    check_scenario(scenario-clang "${CLANG_COMPILER}" "-O2 -march=native -ffp-contract=fast")
endif()
