# The docs target's command: runs DOXYGEN (found at configure time), or looks for
# Doxygen now when it was not found then.
if(NOT DOXYGEN OR NOT EXISTS "${DOXYGEN}")
    find_program(DOXYGEN NAMES doxygen)
endif()
if(NOT DOXYGEN)
    message(FATAL_ERROR "The docs target needs Doxygen (Debian: doxygen); install it and build the target again.")
endif()
execute_process(COMMAND "${DOXYGEN}" "${DOXYFILE}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Doxygen failed (${rc})")
endif()
message(STATUS "API documentation: ${OUTPUT_DIR}/html/index.html")
