# Builds the WebAssembly module, lays out the package, runs its tests with node's test
# runner, then packs it with npm and imports it from a fresh folder, all without network.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN}\n${out}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
endfunction()

# Debian's Emscripten runs its JavaScript optimiser with the system's node modules.
set(ENV{NODE_PATH} "/usr/share/nodejs")
run("${EMCMAKE}" "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/wasm" -B "${WORK_DIR}/wasm" -G "${GENERATOR}"
    -DCMAKE_BUILD_TYPE=Release "-DORVIX_MATH_PORTABLE_MATH=${PORTABLE}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/wasm" --parallel 4)

set(package "${WORK_DIR}/package")
file(REMOVE_RECURSE "${package}")
file(MAKE_DIRECTORY "${package}/test")
foreach(name index.js core.js types.js members.g.js orvixmath.d.ts package.json README.md)
    file(COPY "${SOURCE_DIR}/${name}" DESTINATION "${package}")
endforeach()
file(COPY "${WORK_DIR}/wasm/orvixmath_wasm.mjs" DESTINATION "${package}")
file(GLOB tests "${SOURCE_DIR}/test/*.js")
file(COPY ${tests} DESTINATION "${package}/test")

if(EXPECTED)
    set(ENV{ORVIX_EXPECTED_HASHES} "${EXPECTED}")
endif()
file(GLOB test_files RELATIVE "${package}" "${package}/test/*.test.js")
execute_process(COMMAND "${NODE}" --test ${test_files} WORKING_DIRECTORY "${package}"
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "The JavaScript tests failed")
endif()

# The package as npm packs it, installed into an empty folder and imported from there.
set(ENV{npm_config_cache} "${WORK_DIR}/npm-cache")
run("${NPM}" pack --offline --silent --pack-destination "${WORK_DIR}" WORKING_DIRECTORY "${package}")
string(STRIP "${last_output}" tarball)
set(consumer "${WORK_DIR}/consumer")
file(REMOVE_RECURSE "${consumer}")
file(MAKE_DIRECTORY "${consumer}")
file(WRITE "${consumer}/package.json" "{ \"name\": \"consumer\", \"private\": true, \"type\": \"module\" }\n")
run("${NPM}" install --offline --no-audit --no-fund --silent "${WORK_DIR}/${tarball}"
    WORKING_DIRECTORY "${consumer}")
file(WRITE "${consumer}/use.js" "import { Vector3, Matrix, math } from 'orvixmath';
const p = Vector3.transformCoord(new Vector3(1, 2, 3), Matrix.rotationY(0.5));
console.log(math.version, p.toString());
")
run("${NODE}" use.js WORKING_DIRECTORY "${consumer}")
message(STATUS "Installed from ${tarball}: ${last_output}")
