# Runs the two programs of the consumer project built in build_dir: orvix-consumer must
# print "consumer ok", and orvix-consumer-reproducible (Orvix::ReproducibleMath: the
# consumer's own code gets the library's flags) "reproducible ok".
function(run_consumers build_dir)
    run_built_program("${build_dir}" orvix-consumer "consumer ok" "the consumer")
    run_built_program("${build_dir}" orvix-consumer-reproducible "reproducible ok"
        "the Orvix::ReproducibleMath consumer")
endfunction()

# Runs the first program below dir whose name starts with name (object files and CMake's
# own files left out); stops the script unless its output matches expect.
function(run_built_program dir name expect what)
    file(GLOB_RECURSE programs LIST_DIRECTORIES false "${dir}/${name}*")
    list(FILTER programs EXCLUDE REGEX "\\.(o|obj|d|cmake|txt)$")
    list(GET programs 0 program)
    run("${program}")
    if(NOT last_output MATCHES "${expect}")
        message(FATAL_ERROR "Unexpected output of ${what}: ${last_output}")
    endif()
endfunction()
