# Runs a port of the scenario to another language (PROGRAM, with optional ARGS) and
# compares the hashes it prints with the committed ones.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")

run("${PROGRAM}" ${ARGS})
check_port_hashes("${last_output}" "${EXPECTED_FILE}" "${WHERE}")
