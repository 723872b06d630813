#pragma once

// The kernels behind the array forms, one table per instruction set. Every table gives
// each element the bits of the single call: the scalar table is a loop over the single
// calls, the wider ones compute the same operations in the same order per element, several
// elements per instruction. Dispatch.cpp picks one table when the library is loaded.
//
// Kernels handle out == in (a block is read whole before it is written, blocks in order);
// operands passed by reference are copies owned by the caller (see ArrayForms.cpp).

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/SQTTransform.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include <cstddef>
#include <cstdint>

namespace Orvix {
namespace detail {

// The viewport of Vector3::Project: x, y, width, height, minZ, maxZ.
struct Viewport {
    float x, y, width, height, minZ, maxZ;
};

struct ArrayKernels {
    const char* name;
    // clang-format off
    void (*transformCoord)(Vector3* out, const Vector3* in, std::size_t count, const Matrix& mat);
    void (*transformPoint4)(Vector4* out, const Vector3* in, std::size_t count, const Matrix& mat);
    void (*rotate)(Vector3* out, const Vector3* in, std::size_t count, const Quaternion& qua);
    void (*project)(Vector3* out, const Vector3* in, std::size_t count, const Matrix& mat,
                    // clang-format on
                    const Viewport& viewport);
    // clang-format off
    void (*dot3)(float* out, const Vector3* a, const Vector3* b, std::size_t count);
    void (*transform4)(Vector4* out, const Vector4* in, std::size_t count, const Matrix& mat);
    void (*matrixPairs)(Matrix* out, const Matrix* a, const Matrix* b, std::size_t count);
    void (*matrixByOne)(Matrix* out, const Matrix* a, std::size_t count, const Matrix& b);
    void (*quaternionPairs)(Quaternion* out, const Quaternion* a, const Quaternion* b,
                            // clang-format on
                            std::size_t count);
    void (*quaternionByOne)(Quaternion* out, const Quaternion* a, std::size_t count, const Quaternion& b);
    void (*slerp)(Quaternion* out, const Quaternion* a, const Quaternion* b, std::size_t count, float amount);
    void (*fromTransforms)(Matrix* out, const SQTTransform* in, std::size_t count);
    // The single matrix product a * b: the body Matrix::Multiply jumps to, and the hierarchy
    // helper's product.
    Matrix (*multiply)(const Matrix& a, const Matrix& b);
    // Vector3::SkinPoints and SkinNormals, every joint already checked against the palette.
    void (*skinPoints)(Vector3* out, const Vector3* in, const std::uint16_t* joints, const float* weights,
                       std::size_t count, const Matrix* palette);
    void (*skinNormals)(Vector3* out, const Vector3* in, const std::uint16_t* joints, const float* weights,
                        std::size_t count, const Matrix* palette);
    void (*dotCoord)(float* out, const Plane& plane, const Vector3* in, std::size_t count);
    std::size_t (*cullSpheres)(std::uint32_t* visible, const Vector4* spheres, std::size_t count, const Plane* planes,
                               std::size_t planeCount);
    // Matrix::LocalToWorld from scale-rotation-translation records.
    bool (*localToWorldTransforms)(Matrix* world, const SQTTransform* local, const std::int32_t* parent,
                                   std::size_t count);
    // The single inverse: the body Matrix::Inverse jumps to.
    Matrix (*inverse)(const Matrix& mat);
};

// Loops over the single calls: the reference every other table must match.
extern const ArrayKernels ScalarKernels;

// The build adds the wider tables' source files where it can compile them and says so
// with ORVIX_MATH_ISA_TABLES_X86 (SSE2), ORVIX_MATH_ISA_TABLES_AVX (AVX2 and AVX-512)
// or ORVIX_MATH_ISA_TABLES_NEON (cmake/fp-flags.cmake).
#if defined(ORVIX_MATH_ISA_TABLES_X86) && !defined(ORVIX_MATH_NO_SIMD)
#  define ORVIX_MATH_DISPATCH_X86 1
extern const ArrayKernels Sse2Kernels;
#  if defined(ORVIX_MATH_ISA_TABLES_AVX)
#    define ORVIX_MATH_DISPATCH_AVX 1
extern const ArrayKernels Avx2Kernels;
extern const ArrayKernels Avx512Kernels;
#  endif
#elif defined(ORVIX_MATH_ISA_TABLES_NEON) && !defined(ORVIX_MATH_NO_SIMD)
#  define ORVIX_MATH_DISPATCH_NEON 1
extern const ArrayKernels NeonKernels;
#endif

// The table chosen at load time (never null; the scalar one until then).
const ArrayKernels& Kernels();

// For the fuzz targets and tests that link the library statically (these are internal
// symbols): the tables this machine can run, widest first (at most capacity of them,
// the scalar one last), and a way to make one of them the table every array form and
// dispatched single call uses from then on. Not synchronised: call it while no other
// thread uses the library.
std::size_t RunnableKernels(const ArrayKernels** tables, std::size_t capacity);
void UseKernelsForTesting(const ArrayKernels& kernels);

// On x86-64 ELF with GCC or Clang, Matrix::Multiply is a jump through the chosen table's
// single product (Dispatch.cpp), so the body returns straight to the caller, and likewise
// Matrix::Inverse through the table's single inverse; elsewhere each
// is an ordinary call through Kernels(), and also in builds whose namespace a macro renames
// (the assembly names the symbol, and its pointer, for the namespace Orvix).
#if defined(ORVIX_MATH_DISPATCH_X86) && defined(__x86_64__) && defined(__ELF__) &&                                     \
    (defined(__GNUC__) || defined(__clang__)) && !defined(Orvix)
#  define ORVIX_MATH_MULTIPLY_JUMP 1
#endif

} // namespace detail
} // namespace Orvix
