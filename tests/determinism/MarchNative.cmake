# EXPECTED_FILE holds the committed hash.
file(READ "${EXPECTED_FILE}" EXPECTED)
string(STRIP "${EXPECTED}" EXPECTED)
# Builds the library and the scenario with -O3 -march=native and compares the hash.
function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "Command failed (${rc}): ${ARGV}\n${out}\n${err}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
endfunction()

run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/determinism/standalone" -B "${WORK_DIR}"
    -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_CXX_FLAGS=-O3 -march=native" "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}")
file(GLOB program LIST_DIRECTORIES false "${WORK_DIR}/orvix-scenario*")
run("${program}")
string(STRIP "${last_output}" hash)
if(NOT hash STREQUAL EXPECTED)
    message(FATAL_ERROR "With -march=native the scenario hash is ${hash}, expected ${EXPECTED}")
endif()
message(STATUS "Scenario hash with -march=native: ${hash}")
