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

# Writes a CMake toolchain file for AArch64 Linux with the given cross compiler and
# sysroot: programs from the host, libraries and headers from the sysroot.
function(write_aarch64_toolchain file cross_cxx sysroot)
    get_filename_component(dir "${file}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(WRITE "${file}" "set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER \"${cross_cxx}\")
set(CMAKE_FIND_ROOT_PATH \"${sysroot}\")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
")
endfunction()
