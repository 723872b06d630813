# Runs orvix-demo once in a fresh folder and checks what it did.
#   DEMO           the executable
#   WORK_DIR       folder to run in (emptied first)
#   ARGS           its arguments, separated by "|"
#   EXPECT_STATUS  0 or 2
#   MAKE_DIR       optional: a folder created in WORK_DIR before the run
#   PREEXISTING    optional: a file created in WORK_DIR before the run (it must be replaced)
#   EXPECT_FILE    optional, status 0: the picture the run must leave in WORK_DIR
#   EXPECT_SHA256  optional: its SHA-256
#   SAME_AS        optional: a committed file it must equal byte for byte
#   EXPECT_STDOUT  optional: a regular expression the standard output must match
# A failed run (status 2) must print exactly one line on standard error, nothing on
# standard output, and leave the folder as it found it.
cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS DEMO WORK_DIR EXPECT_STATUS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "RunDemo.cmake: ${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
if(DEFINED MAKE_DIR)
    file(MAKE_DIRECTORY "${WORK_DIR}/${MAKE_DIR}")
endif()
if(DEFINED PREEXISTING)
    file(WRITE "${WORK_DIR}/${PREEXISTING}" "an older picture\n")
endif()
file(GLOB_RECURSE before LIST_DIRECTORIES true RELATIVE "${WORK_DIR}" "${WORK_DIR}/*")

set(args "")
if(DEFINED ARGS)
    string(REPLACE "|" ";" args "${ARGS}")
endif()
list(JOIN args " " shown)
execute_process(
    COMMAND "${DEMO}" ${args}
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)

if(NOT status STREQUAL EXPECT_STATUS)
    message(FATAL_ERROR "orvix-demo ${shown}: exit status '${status}', expected ${EXPECT_STATUS}\n"
                        "stdout:\n${out}\nstderr:\n${err}")
endif()

file(GLOB_RECURSE after LIST_DIRECTORIES true RELATIVE "${WORK_DIR}" "${WORK_DIR}/*")
foreach(entry IN LISTS after)
    if(entry MATCHES "(^|/)\\.orvix-demo-")
        message(FATAL_ERROR "orvix-demo ${shown}: left the temporary file '${entry}' behind")
    endif()
endforeach()

if(EXPECT_STATUS STREQUAL "2")
    if(NOT err MATCHES "^orvix-demo: [^\n]+\n$")
        message(FATAL_ERROR "orvix-demo ${shown}: expected one error line on stderr, got:\n[${err}]")
    endif()
    if(NOT out STREQUAL "")
        message(FATAL_ERROR "orvix-demo ${shown}: printed on stdout after an error:\n${out}")
    endif()
    if(NOT after STREQUAL before)
        message(FATAL_ERROR "orvix-demo ${shown}: the folder held [${before}] before the run "
                            "and [${after}] after it")
    endif()
    message(STATUS "orvix-demo ${shown}: ${err}")
    return()
endif()

if(NOT err STREQUAL "")
    message(FATAL_ERROR "orvix-demo ${shown}: unexpected stderr:\n${err}")
endif()
if(DEFINED EXPECT_STDOUT AND NOT out MATCHES "${EXPECT_STDOUT}")
    message(FATAL_ERROR "orvix-demo ${shown}: stdout does not match '${EXPECT_STDOUT}':\n${out}")
endif()
if(DEFINED EXPECT_FILE)
    set(picture "${WORK_DIR}/${EXPECT_FILE}")
    if(NOT EXISTS "${picture}" OR IS_DIRECTORY "${picture}")
        message(FATAL_ERROR "orvix-demo ${shown}: wrote no '${EXPECT_FILE}'\nstdout:\n${out}")
    endif()
    file(SHA256 "${picture}" actual)
    if(DEFINED EXPECT_SHA256 AND NOT actual STREQUAL EXPECT_SHA256)
        message(FATAL_ERROR
            "orvix-demo ${shown}: the picture's SHA-256 is\n  ${actual}\nexpected\n"
            "  ${EXPECT_SHA256}\nThe demo's output changed: either a result of the library "
            "changed (a fault, or a deliberate change to be recorded) or the demo itself did.")
    endif()
    if(DEFINED SAME_AS)
        file(SHA256 "${SAME_AS}" committed)
        if(NOT actual STREQUAL committed)
            message(FATAL_ERROR "orvix-demo ${shown}: the picture differs from ${SAME_AS}; "
                                "regenerate it with the demo's default options")
        endif()
    endif()
endif()
message(STATUS "orvix-demo ${shown}:\n${out}")
