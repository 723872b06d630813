# Builds the library and the scenario again in another configuration (build type, flags,
# shared or static, the portable-math option) and compares the hashes.
# Optional: LINKER_FLAGS (CMAKE_SHARED_LINKER_FLAGS), PLAIN_CONSUMER (the flags reach the
# library only, the program is built without them), NM and OBJDUMP (then the shared
# library must not change the floating-point environment).
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")

if(NOT DEFINED PLAIN_CONSUMER)
    set(PLAIN_CONSUMER OFF)
endif()
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/determinism/standalone" -B "${WORK_DIR}"
    -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_SHARED_LINKER_FLAGS=${LINKER_FLAGS}"
    "-DORVIX_MATH_SHARED=${SHARED}" "-DORVIX_SCENARIO_PLAIN_CONSUMER=${PLAIN_CONSUMER}"
    "-DORVIX_MATH_PORTABLE_MATH=${PORTABLE}" "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}" --parallel 4)
run("${WORK_DIR}/orvix-scenario" --sections)
check_scenario_hashes("${last_output}" "${EXPECTED_FILE}" "${WHERE}")
if(NM AND SHARED)
    file(GLOB LIBRARY "${WORK_DIR}/orvixmath/libOrvixMath.so.*.*.*")
    if(NOT LIBRARY)
        message(FATAL_ERROR "No shared library found in ${WORK_DIR}/orvixmath")
    endif()
    include("${CMAKE_CURRENT_LIST_DIR}/../support/NoFpEnvironment.cmake")
endif()
