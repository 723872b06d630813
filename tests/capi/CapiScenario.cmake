# orvix_capi_scenario(<target>): the C port of the scenario (scenario.c), built as strict
# C99 against orvix_math.h alone, with warnings as errors. Used by the test suite and by
# the cross-platform builds of tests/determinism/standalone.
function(orvix_capi_scenario target)
    add_executable(${target} "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/scenario.c")
    target_link_libraries(${target} PRIVATE Orvix::OrvixMath)
    set_target_properties(${target} PROPERTIES C_STANDARD 99 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
    if(CMAKE_C_COMPILER_ID MATCHES "GNU|Clang")
        # The driver's own arithmetic is a few products of constants; no contraction there
        # either, so the hashes measure the library alone.
        target_compile_options(${target} PRIVATE -Wall -Wextra -pedantic -Werror -ffp-contract=off)
    elseif(MSVC)
        target_compile_options(${target} PRIVATE /W4 /WX /fp:precise)
    endif()
endfunction()
