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
    -B "${WORK_DIR}/build" -G "${GENERATOR}" -DCMAKE_BUILD_TYPE=Release -DORVIX_MATH_SHARED=OFF
    "-DORVIX_MATH_PORTABLE_MATH=${PORTABLE}" "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build" --parallel 4)
# No select of the library may have become a min/max instruction: WebAssembly's give +0
# for -0 and the canonical NaN for a NaN, unlike the select they would stand for.
if(OBJDUMP)
    run("${OBJDUMP}" -d "${WORK_DIR}/build/orvixmath/libOrvixMath.a")
    string(REGEX MATCHALL "f(32|64)(x[24])?\\.(min|max|pmin|pmax)" minmax "${last_output}")
    if(minmax)
        list(LENGTH minmax count)
        message(FATAL_ERROR "The WebAssembly library has ${count} min/max instructions")
    endif()
    message(STATUS "No min/max instruction in the WebAssembly library")
else()
    message(STATUS "llvm-objdump not found: the WebAssembly library is not disassembled")
endif()

# Without --no-experimental-fetch, this node loads the .wasm file with fetch(), which
# cannot read local files.
run("${NODE}" --no-experimental-fetch "${WORK_DIR}/build/orvix-scenario.js" --sections)
check_scenario_hashes("${last_output}" "${EXPECTED_FILE}" "WebAssembly (Emscripten, node)")

# The C scenario through the C interface.
if(NOT EXISTS "${WORK_DIR}/build/orvix-capi-scenario.js")
    message(FATAL_ERROR "The C scenario was not built")
endif()
run("${NODE}" --no-experimental-fetch "${WORK_DIR}/build/orvix-capi-scenario.js")
check_port_hashes("${last_output}" "${EXPECTED_FILE}" "WebAssembly (Emscripten, node), C interface")
