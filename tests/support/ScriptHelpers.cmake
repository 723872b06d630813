# Helpers of the test scripts run with `cmake -P`.

# Runs a command; stops the script with its output when it fails. The standard output
# is left in last_output in the caller's scope.
function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "Command failed (${rc}): ${ARGV}\n${out}\n${err}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
endfunction()

# Reads the committed scenario hash from file into var.
function(read_expected_hash var file)
    file(READ "${file}" hash)
    string(STRIP "${hash}" hash)
    set(${var} "${hash}" PARENT_SCOPE)
endfunction()
