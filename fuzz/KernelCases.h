#pragma once

// The inputs of kernel_tables_fuzzer.cpp, in plain floats so that both builds of
// KernelCalls.cpp (the library as built, and the scalar-only copy in namespace
// OrvixScalar) read the same case.

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace OrvixFuzz {

struct KernelCase {
    std::size_t count = 0;
    std::vector<float> points;     // count Vector3
    std::vector<float> points2;    // count Vector3, the second operand of Dot
    std::vector<float> vectors4;   // count Vector4
    std::vector<float> matrices1;  // count Matrix
    std::vector<float> matrices2;  // count Matrix
    std::vector<float> rotations1; // count Quaternion
    std::vector<float> rotations2; // count Quaternion
    std::vector<float> transforms; // count SQTTransform (10 floats each)
    std::vector<std::int32_t> parents;
    float matrix[16] = {};
    float rotation[4] = {};
    float viewport[6] = {};
    float amount = 0.0f;
    // Byte strides of the strided forms (signed; a negative one walks down) and the
    // element offset of each array from its buffer's start (alignment).
    std::ptrdiff_t inStride = 12;
    std::ptrdiff_t outStride = 12;
    std::size_t offset = 0;
    // Arguments of the Math functions (pairs for Atan2).
    std::vector<float> angles;
};

} // namespace OrvixFuzz

// Every array form, byte-stride form and LocalToWorld form on the case, through the
// kernel table current at the call, and the Math functions, recorded in sink.
// SingleCalls records, in the same order and layout, what the single calls give for
// every element: the two records must agree bit for bit (NaN matching NaN).
namespace Orvix::fuzz {
void ArrayCalls(const OrvixFuzz::KernelCase& c, OrvixFuzz::Sink& sink);
void SingleCalls(const OrvixFuzz::KernelCase& c, OrvixFuzz::Sink& sink);
} // namespace Orvix::fuzz
namespace OrvixScalar::fuzz {
void ArrayCalls(const OrvixFuzz::KernelCase& c, OrvixFuzz::Sink& sink);
void SingleCalls(const OrvixFuzz::KernelCase& c, OrvixFuzz::Sink& sink);
} // namespace OrvixScalar::fuzz
