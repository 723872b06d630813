# The library leaves the process's floating-point environment alone: no start-up code
# from crtfastmath.o (set_fast_math, which sets flush-to-zero and denormals-are-zero when
# the library is loaded), no call that changes the environment, and (x86, when OBJDUMP is
# given) no instruction that loads the SSE or x87 control register. The one exception is
# Math::FloatEnvironmentGuard, which sets the default environment when the caller asks
# for it: fesetround is allowed, and control-register loads inside its functions (and the
# helper that writes the register for them, where it is not inlined) only.
#   NM, LIBRARY, and optionally OBJDUMP
include("${CMAKE_CURRENT_LIST_DIR}/ScriptHelpers.cmake")

set(found "")
run("${NM}" "${LIBRARY}")
string(REPLACE "\n" ";" lines "${last_output}")
foreach(line IN LISTS lines)
    if(line MATCHES "[ _]set_fast_math")
        string(STRIP "${line}" line)
        string(APPEND found "\n  ${line} (crtfastmath.o linked in)")
    endif()
endforeach()
run("${NM}" -D --undefined-only "${LIBRARY}")
string(REPLACE "\n" ";" lines "${last_output}")
foreach(line IN LISTS lines)
    if(line MATCHES "U (fesetenv|feupdateenv|fesetexceptflag|feenableexcept|fedisableexcept|feholdexcept|_controlfp|_controlfp_s|_control87)(@|$)")
        string(STRIP "${line}" line)
        string(APPEND found "\n  ${line}")
    endif()
endforeach()
if(OBJDUMP)
    run("${OBJDUMP}" -d -C "${LIBRARY}")
    # Function by function: the guard's own functions may load the control register.
    string(REGEX REPLACE "\n\n[0-9a-f]+ <" "\n@FUNCTION@<" text "${last_output}")
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "@FUNCTION@" ";" functions "${text}")
    foreach(function IN LISTS functions)
        if(function MATCHES "^<[^\n]*FloatEnvironmentGuard" OR function MATCHES "^<Orvix::\\(anonymous namespace\\)::WriteControl\\(")
            continue()
        endif()
        string(REGEX MATCHALL "[^\n]*[ \t](v?ldmxcsr|fldcw|fldenv|frstor|fxrstor|xrstor)[ \t][^\n]*" instructions "${function}")
        foreach(line IN LISTS instructions)
            string(STRIP "${line}" line)
            string(REGEX MATCH "^<[^>]*>" name "${function}")
            string(APPEND found "\n  ${line} in ${name}")
        endforeach()
    endforeach()
endif()
if(found)
    message(FATAL_ERROR "${LIBRARY} changes the floating-point environment:${found}")
endif()
message(STATUS "No code that changes the floating-point environment in ${LIBRARY}")
