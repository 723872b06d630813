# The Linux targets Debian cross-builds for, checked under QEMU user-mode emulation: for
# each, one build of the library, the scenario and the suites (GoogleTest from its
# sources, Debian: googletest), then the scenario's hashes and every suite, as three
# tests (cross.<name>.build, determinism.<name>_emulated, suites.<name>_emulated). Each
# target is left out, with one configure message, when its cross compiler, C library or
# emulator is missing. Included from tests/determinism/CMakeLists.txt (expected_file,
# portable).
#
# name | GNU triple | CMAKE_SYSTEM_PROCESSOR | QEMU | Debian's architecture name
set(orvix_cross_targets
    "riscv64|riscv64-linux-gnu|riscv64|qemu-riscv64|riscv64"
    "ppc64le|powerpc64le-linux-gnu|ppc64le|qemu-ppc64le|ppc64el"
    "s390x|s390x-linux-gnu|s390x|qemu-s390x|s390x"
    "i686|i686-linux-gnu|i686|qemu-i386|i386"
    "armhf|arm-linux-gnueabihf|armv7l|qemu-arm|armhf"
    "mips64el|mips64el-linux-gnuabi64|mips64el|qemu-mips64el|mips64el")

set(orvix_cross_suites "")
foreach(source IN LISTS ORVIX_MATH_TEST_SOURCES)
    get_filename_component(suite "${source}" NAME_WE)
    list(APPEND orvix_cross_suites "${suite}")
endforeach()
# Comma-separated on the command line: CTest would split a list into arguments.
string(REPLACE ";" "," orvix_cross_suites "${orvix_cross_suites}")
find_path(ORVIX_GTEST_SOURCE_DIR CMakeLists.txt PATHS /usr/src/googletest NO_DEFAULT_PATH)

foreach(entry IN LISTS orvix_cross_targets)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 triple)
    list(GET fields 2 processor)
    list(GET fields 3 qemu)
    list(GET fields 4 debian_arch)
    find_program(ORVIX_CROSS_CXX_${name} ${triple}-g++)
    find_program(ORVIX_CROSS_QEMU_${name} ${qemu})
    set(sysroot "/usr/${triple}")
    if(NOT ORVIX_CROSS_CXX_${name} OR NOT ORVIX_CROSS_QEMU_${name} OR NOT ORVIX_GTEST_SOURCE_DIR
       OR NOT EXISTS "${sysroot}/include/stdio.h")
        message(STATUS "Cross tests for ${name} left out: they need g++-${triple} "
            "libc6-dev-${debian_arch}-cross qemu-user googletest")
        continue()
    endif()
    set(common
        "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
        "-DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/cross-${name}"
        "-DGENERATOR=${CMAKE_GENERATOR}"
        "-DCROSS_CXX=${ORVIX_CROSS_CXX_${name}}"
        "-DPROCESSOR=${processor}"
        "-DQEMU=${ORVIX_CROSS_QEMU_${name}}"
        "-DSYSROOT=${sysroot}"
        "-DNAME=${name}"
        "-DSUITES=${orvix_cross_suites}")
    set(script "${PROJECT_SOURCE_DIR}/tests/cross/RunLinux.cmake")
    add_test(NAME cross.${name}.build
        COMMAND "${CMAKE_COMMAND}" ${common} -DSTEP=build "-DPORTABLE=${portable}"
            "-DGTEST_SOURCE_DIR=${ORVIX_GTEST_SOURCE_DIR}" -P "${script}")
    add_test(NAME determinism.${name}_emulated
        COMMAND "${CMAKE_COMMAND}" ${common} -DSTEP=scenario
            "-DEXPECTED_FILE=${expected_file}" -P "${script}")
    add_test(NAME suites.${name}_emulated
        COMMAND "${CMAKE_COMMAND}" ${common} -DSTEP=suites -P "${script}")
    set_tests_properties(cross.${name}.build PROPERTIES
        FIXTURES_SETUP cross_${name} TIMEOUT 1800)
    set_tests_properties(determinism.${name}_emulated suites.${name}_emulated PROPERTIES
        FIXTURES_REQUIRED cross_${name} TIMEOUT 1800)
endforeach()
