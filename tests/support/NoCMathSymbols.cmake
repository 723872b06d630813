# The library references none of the C library's sine, cosine, tangent, arc, exponential,
# logarithm, power and hypotenuse functions: with ORVIX_MATH_PORTABLE_MATH it computes them
# all itself.
include("${CMAKE_CURRENT_LIST_DIR}/ScriptHelpers.cmake")

run("${NM}" -D --undefined-only "${LIBRARY}")
string(REPLACE "\n" ";" symbols "${last_output}")
set(found "")
foreach(line IN LISTS symbols)
    # "                 U sinf@GLIBC_2.2.5"
    if(line MATCHES "U (sin|cos|tan|asin|acos|atan2|sincos|atan|exp|exp2|log|log2|pow|hypot)f?(@|$)")
        string(STRIP "${line}" line)
        string(APPEND found "\n  ${line}")
    endif()
endforeach()
if(found)
    message(FATAL_ERROR "The library references C library math functions:${found}")
endif()
message(STATUS "No reference to sin, cos, tan, asin, acos, atan2, atan, exp, exp2, log, log2, pow, hypot, their f forms or sincos")
