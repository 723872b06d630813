# Builds the library and the scenario for WebAssembly with Emscripten, runs the program
# under node and compares the hashes: the same bits on another architecture, C library
# and compiler back end. Emscripten links statically.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")

if(NOT EMCMAKE OR NOT NODE)
    message(STATUS "SKIPPED: needs emcmake (Emscripten) and node (Debian: emscripten nodejs)")
    return()
endif()

# Debian's Emscripten runs its JavaScript optimiser with the system's node modules.
set(ENV{NODE_PATH} "/usr/share/nodejs")
run("${EMCMAKE}" "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/determinism/standalone"
    -B "${WORK_DIR}/build" -G "${GENERATOR}" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    "-DORVIX_MATH_PORTABLE_MATH=${PORTABLE}" "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build" --parallel 4)
# Without --no-experimental-fetch, this node loads the .wasm file with fetch(), which
# cannot read local files.
run("${NODE}" --no-experimental-fetch "${WORK_DIR}/build/orvix-scenario.js" --sections)
check_scenario_hashes("${last_output}" "${EXPECTED_FILE}" "WebAssembly (Emscripten, node)")
