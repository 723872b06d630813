# Compiles every ```cpp block of the README. A block with its own "int main" is a
# complete program: it is compiled, linked with the library and run. Any other block is a
# fragment: its #include lines go first, then it is compiled as a block inside a main that
# first declares the caller's variables fragments use (FragmentContext.h, next to this file).
# Run with -DREADME=... -DCXX=... -DINCLUDES=<dir|dir> -DLIBRARY=<library file>
# -DWORK_DIR=<folder> [-DFLAGS=<the build's compiler and linker flags, e.g. sanitizers>].
cmake_minimum_required(VERSION 3.25)
file(READ "${README}" text)
string(REPLACE "|" ";" include_dirs "${INCLUDES}")
set(include_flags "")
foreach(dir IN LISTS include_dirs)
    list(APPEND include_flags "-I${dir}")
endforeach()
list(APPEND include_flags "-I${CMAKE_CURRENT_LIST_DIR}")
separate_arguments(build_flags UNIX_COMMAND "${FLAGS}")
get_filename_component(library_dir "${LIBRARY}" DIRECTORY)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# The blocks, one by one: the text between a line "```cpp" and the next line "```"
# (found in the text itself: a CMake list would split lines at their semicolons).
set(blocks 0)
set(failed "")
set(rest "\n${text}")
while(TRUE)
    string(FIND "${rest}" "\n```cpp\n" start)
    if(start EQUAL -1)
        break()
    endif()
    math(EXPR start "${start} + 8")
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "${rest}" "\n```\n" end)
    if(end EQUAL -1)
        message(FATAL_ERROR "A C++ block of ${README} is not closed")
    endif()
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rest}" 0 ${end} body)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    math(EXPR blocks "${blocks} + 1")
    set(source "${WORK_DIR}/block${blocks}.cpp")
    if(body MATCHES "int main\\(")
        file(WRITE "${source}" "${body}")
        execute_process(COMMAND "${CXX}" -std=c++17 -Wall -Wextra -Werror ${build_flags} ${include_flags} "${source}"
                "${LIBRARY}" "-Wl,-rpath,${library_dir}" -o "${WORK_DIR}/block${blocks}"
            RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(rc EQUAL 0)
            execute_process(COMMAND "${WORK_DIR}/block${blocks}" RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
            set(what "runs")
        else()
            set(what "builds")
        endif()
    else()
        string(REGEX MATCHALL "#include [^\n]*\n" includes "${body}")
        string(REGEX REPLACE "#include [^\n]*\n" "" statements "${body}")
        list(JOIN includes "" includes)
        file(WRITE "${source}"
            "${includes}#include <OrvixMath/OrvixMath.h>\n#include <OrvixMath/Stream.h>\n"
            "#include <array>\n#include <cstdint>\n#include <iostream>\n#include <vector>\n"
            "#include \"FragmentContext.h\"\nusing namespace Orvix;\n"
            "int main()\n{\nORVIX_README_FRAGMENT_CONTEXT\n{\n${statements}}\nreturn 0;\n}\n")
        execute_process(COMMAND "${CXX}" -std=c++17 -Wall -Wextra -Werror -Wno-unused-variable
                -Wno-unused-but-set-variable -Wno-unused-parameter ${build_flags} ${include_flags} -fsyntax-only "${source}"
            RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
        set(what "compiles")
    endif()
    if(NOT rc EQUAL 0)
        list(APPEND failed "block ${blocks} (${source}) ${what} not:\n${err}${out}")
    endif()
endwhile()
if(blocks EQUAL 0)
    message(FATAL_ERROR "No C++ blocks found in ${README}")
endif()
if(failed)
    list(JOIN failed "\n" report)
    message(FATAL_ERROR "${report}")
endif()
message(STATUS "All ${blocks} C++ blocks of the README compile (complete programs also run)")
