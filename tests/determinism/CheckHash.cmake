# Runs the scenario program and compares its hashes with the committed ones.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")

run("${PROGRAM}" --sections)
check_scenario_hashes("${last_output}" "${EXPECTED_FILE}" "This build")
