# Runs the scenario program and compares its hash with the committed one.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")
read_expected_hash(EXPECTED "${EXPECTED_FILE}")

run("${PROGRAM}")
string(STRIP "${last_output}" hash)
if(NOT hash STREQUAL EXPECTED)
    message(FATAL_ERROR "Scenario hash ${hash} differs from the committed ${EXPECTED}")
endif()
message(STATUS "Scenario hash ${hash}")
