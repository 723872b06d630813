"""Builds the extension module with CMake (bindings/python/CMakeLists.txt), which builds
the library from this checkout into it. Offline: the only tools are CMake, a C++
compiler and pybind11 from the system (Debian: cmake g++ pybind11-dev python3-dev)."""

import os
import pathlib
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HERE = pathlib.Path(__file__).resolve().parent


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        package_dir = pathlib.Path(self.get_ext_fullpath(ext.name)).resolve().parent
        build_dir = pathlib.Path(self.build_temp).resolve() / "cmake"
        build_dir.mkdir(parents=True, exist_ok=True)
        configure = [
            "cmake", "-S", str(HERE), "-B", str(build_dir),
            "-DCMAKE_BUILD_TYPE=Release",
            "-DORVIX_MATH_PYTHON=" + sys.executable,
            "-DORVIX_MATH_PYTHON_OUTPUT_DIR=" + str(package_dir),
        ]
        generator = os.environ.get("CMAKE_GENERATOR")
        if generator:
            configure += ["-G", generator]
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "4")
        subprocess.run(["cmake", "--build", str(build_dir), "--parallel", jobs, "--target", "_orvixmath"], check=True)


setup(ext_modules=[CMakeExtension("orvixmath._orvixmath")], cmdclass={"build_ext": CMakeBuild})
