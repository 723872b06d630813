# Cross-builds the library (a DLL) and the scenario for Windows with mingw-w64, runs the
# program under Wine and compares the hashes: the same bits with another C library.
# The C++ runtime is linked statically into both, so nothing but OrvixMath.dll has to
# sit beside the program.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")

if(NOT CROSS_CXX OR NOT WINE)
    message(STATUS "SKIPPED: needs x86_64-w64-mingw32-g++-posix and wine64 "
        "(Debian: g++-mingw-w64-x86-64 wine64)")
    return()
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
# The C compiler beside the C++ one (x86_64-w64-mingw32-gcc-posix), for the C scenario.
string(REGEX REPLACE "g\\+\\+(-posix)?$" "gcc\\1" CROSS_CC "${CROSS_CXX}")
set(toolchain "${WORK_DIR}/mingw-toolchain.cmake")
file(WRITE "${toolchain}" "set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER \"${CROSS_CXX}\")
set(CMAKE_C_COMPILER \"${CROSS_CC}\")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
")
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/determinism/standalone" -B "${WORK_DIR}/build"
    -G "${GENERATOR}" "-DCMAKE_TOOLCHAIN_FILE=${toolchain}" -DCMAKE_BUILD_TYPE=Release
    -DORVIX_MATH_SHARED=ON -DCMAKE_EXE_LINKER_FLAGS=-static -DCMAKE_SHARED_LINKER_FLAGS=-static
    "-DORVIX_MATH_PORTABLE_MATH=${PORTABLE}" "-DORVIX_MATH_SOURCE_DIR=${SOURCE_DIR}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build" --parallel 4)
if(NOT EXISTS "${WORK_DIR}/build/libOrvixMath.dll")
    message(FATAL_ERROR "The library was not built as a DLL beside the program")
endif()
# A Wine prefix of the test's own, so that it neither needs nor changes the user's.
run("${CMAKE_COMMAND}" -E env WINEDEBUG=-all "WINEPREFIX=${WORK_DIR}/wine-prefix"
    "WINEDLLOVERRIDES=mscoree,mshtml=" "${WINE}" "${WORK_DIR}/build/orvix-scenario.exe" --sections)
check_scenario_hashes("${last_output}" "${EXPECTED_FILE}" "Windows (mingw-w64, Wine)")

# The C scenario through the C interface, against the same DLL.
if(NOT EXISTS "${WORK_DIR}/build/orvix-capi-scenario.exe")
    message(FATAL_ERROR "The C scenario was not built (no C compiler ${CROSS_CC}?)")
endif()
run("${CMAKE_COMMAND}" -E env WINEDEBUG=-all "WINEPREFIX=${WORK_DIR}/wine-prefix"
    "WINEDLLOVERRIDES=mscoree,mshtml=" "${WINE}" "${WORK_DIR}/build/orvix-capi-scenario.exe")
check_port_hashes("${last_output}" "${EXPECTED_FILE}" "Windows (mingw-w64, Wine), C interface")
