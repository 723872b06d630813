# The source files compiled for AVX2 and AVX-512 define nothing the linker could share
# with code that runs on every x86-64 CPU: no global or weak symbol but their own kernel
# tables (a weak copy of an inline function, compiled with AVX, could otherwise be picked
# for every caller in the library).
include("${CMAKE_CURRENT_LIST_DIR}/ScriptHelpers.cmake")

set(checked 0)
foreach(object IN LISTS OBJECTS)
    if(NOT object MATCHES "(Table|FunctionTable)(Avx2|Avx512)\\.cpp\\.o(bj)?$")
        continue()
    endif()
    run("${NM}" -C --defined-only "${object}")
    string(REPLACE "\n" ";" lines "${last_output}")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[0-9a-fA-F]* [A-Z] (.*)$")
            continue()
        endif()
        set(symbol "${CMAKE_MATCH_1}")
        # (AddressSanitizer adds an ODR indicator, __odr_asan.<name>, beside every global
        # it instruments: not code, and the global itself is checked.)
        # (Nor is DW.ref.__gxx_personality_v0, the unwinder's reference to the C++
        # personality routine that unoptimised code carries: data, not code.)
        if(NOT symbol MATCHES "^Orvix::detail::Avx(2|512)(Kernels|Functions)$"
           AND NOT symbol MATCHES "^__odr_asan[._]" AND NOT symbol MATCHES "^DW\\.ref\\.__gxx_personality_v0$")
            message(FATAL_ERROR "${object} defines the shared symbol: ${line}")
        endif()
    endforeach()
    math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
    message(FATAL_ERROR "No AVX object file found among: ${OBJECTS}")
endif()
message(STATUS "${checked} AVX object files define only their kernel and function tables")
