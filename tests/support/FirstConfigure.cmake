# Configures the project once, from nothing, and checks that the test list holds every
# cross-platform test whose tools are installed: a test registered only on a second
# configure (an option read before it is declared) would never run in CI.
#   SOURCE_DIR WORK_DIR GENERATOR CXX_COMPILER
include("${CMAKE_CURRENT_LIST_DIR}/ScriptHelpers.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DCMAKE_BUILD_TYPE=Release)
run("${CMAKE_COMMAND}" -E chdir "${WORK_DIR}" ctest -N)
set(listed "${last_output}")

set(expected determinism.windows_wine determinism.wasm_node)
find_program(aarch64_cxx aarch64-linux-gnu-g++)
find_program(aarch64_qemu qemu-aarch64)
if(aarch64_cxx AND aarch64_qemu AND EXISTS /usr/aarch64-linux-gnu)
    list(APPEND expected determinism.aarch64_emulated)
    if(EXISTS /usr/src/googletest/CMakeLists.txt)
        list(APPEND expected simd.aarch64_emulated)
    endif()
endif()
# name, GNU triple, QEMU: as in tests/cross/Targets.cmake.
foreach(entry IN ITEMS riscv64|riscv64-linux-gnu|qemu-riscv64 ppc64le|powerpc64le-linux-gnu|qemu-ppc64le
        s390x|s390x-linux-gnu|qemu-s390x i686|i686-linux-gnu|qemu-i386
        armhf|arm-linux-gnueabihf|qemu-arm mips64el|mips64el-linux-gnuabi64|qemu-mips64el)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 triple)
    list(GET fields 2 qemu)
    unset(cxx CACHE)
    unset(emulator CACHE)
    find_program(cxx ${triple}-g++)
    find_program(emulator ${qemu})
    if(cxx AND emulator AND EXISTS "/usr/${triple}/include/stdio.h"
       AND EXISTS /usr/src/googletest/CMakeLists.txt)
        list(APPEND expected cross.${name}.build determinism.${name}_emulated suites.${name}_emulated)
    endif()
endforeach()

set(missing "")
foreach(test IN LISTS expected)
    string(REPLACE "." "\\." pattern "${test}")
    if(NOT listed MATCHES "Test +#[0-9]+: ${pattern}\n")
        list(APPEND missing "${test}")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "Not registered on a first configure: ${missing}")
endif()
list(JOIN expected ", " names)
message(STATUS "Registered on a first configure: ${names}")
