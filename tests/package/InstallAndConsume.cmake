# Installs the built library into WORK_DIR/prefix, builds the consumer against it with
# find_package, runs it, and does the same through pkg-config when pkg-config exists.
include("${CMAKE_CURRENT_LIST_DIR}/../support/ScriptHelpers.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
if(CONFIG)
    run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}" --config "${CONFIG}")
else()
    run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
endif()

run("${CMAKE_COMMAND}" -S "${CONSUMER_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_PREFIX_PATH=${prefix}"
    -DCMAKE_BUILD_TYPE=Release)
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
file(GLOB_RECURSE consumer LIST_DIRECTORIES false "${WORK_DIR}/build/orvix-consumer*")
list(FILTER consumer EXCLUDE REGEX "\\.(o|obj|d|cmake|txt)$")
list(GET consumer 0 consumer)
run("${consumer}")
if(NOT last_output MATCHES "consumer ok")
    message(FATAL_ERROR "Unexpected consumer output: ${last_output}")
endif()

# The SONAME carries the major version.
file(GLOB sonames "${prefix}/lib*/libOrvixMath.so.0")
if(NOT sonames AND EXISTS "${prefix}/lib/libOrvixMath.so")
    message(FATAL_ERROR "libOrvixMath.so.0 was not installed")
endif()

find_program(PKG_CONFIG_EXECUTABLE NAMES pkg-config pkgconf)
if(PKG_CONFIG_EXECUTABLE)
    file(GLOB pcdirs LIST_DIRECTORIES true "${prefix}/lib*/pkgconfig")
    set(ENV{PKG_CONFIG_PATH} "${pcdirs}")
    run("${PKG_CONFIG_EXECUTABLE}" --cflags --libs orvixmath)
    string(STRIP "${last_output}" flags)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    file(GLOB libdirs LIST_DIRECTORIES true "${prefix}/lib*")
    list(GET libdirs 0 libdir)
    run("${CXX_COMPILER}" -std=c++17 "${CONSUMER_DIR}/main.cpp" ${flags}
        "-Wl,-rpath,${libdir}" -o "${WORK_DIR}/pkgconfig-consumer")
    run("${WORK_DIR}/pkgconfig-consumer")
    if(NOT last_output MATCHES "consumer ok")
        message(FATAL_ERROR "Unexpected pkg-config consumer output: ${last_output}")
    endif()
endif()
