# Rewrites an expected-hash file with the hashes this build's scenario prints, keeping
# the file's comment lines. Used by the update-scenario-hashes target, after a change
# that is meant to change results.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")

file(STRINGS "${EXPECTED_FILE}" comments REGEX "^#")
run("${PROGRAM}" --sections)
string(REPLACE "\r" "" hashes "${last_output}")
list(JOIN comments "\n" header)
file(WRITE "${EXPECTED_FILE}" "${header}\n${hashes}")
message(STATUS "Wrote ${EXPECTED_FILE}:\n${hashes}")
