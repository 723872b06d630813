# Runs the C# tests: the C program prints the C layout, mono runs the tests against it
# with the shared library on the loader's path.
execute_process(COMMAND "${LAYOUT}" OUTPUT_FILE "${WORK_DIR}/layout.txt" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${LAYOUT} failed: ${rc}")
endif()
set(ENV{LD_LIBRARY_PATH} "${LIBRARY_DIR}:$ENV{LD_LIBRARY_PATH}")
execute_process(COMMAND "${MONO}" --debug "${TESTS}" "${EXPECTED}" "${WORK_DIR}/layout.txt"
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "The C# tests failed (${rc})")
endif()
