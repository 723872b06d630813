#pragma once

// Loops over the single calls, one per array kernel: the scalar table, and the fallback of
// a wider table for what it does not widen. Each element has the single call's bits by
// construction. Defined in kernels/TableLoops.cpp, compiled for the baseline instruction set.

#include "kernels/ArrayKernels.h"

namespace Orvix {
namespace detail {

// clang-format off
void TransformCoordLoop(Vector3* out, const Vector3* in, std::size_t count, const Matrix& mat);
void TransformPoint4Loop(Vector4* out, const Vector3* in, std::size_t count, const Matrix& mat);
void RotateLoop(Vector3* out, const Vector3* in, std::size_t count, const Quaternion& qua);
void ProjectLoop(Vector3* out, const Vector3* in, std::size_t count, const Matrix& mat,
                 // clang-format on
                 const Viewport& v);
// clang-format off
void Dot3Loop(float* out, const Vector3* a, const Vector3* b, std::size_t count);
void Transform4Loop(Vector4* out, const Vector4* in, std::size_t count, const Matrix& mat);
void MatrixPairsLoop(Matrix* out, const Matrix* a, const Matrix* b, std::size_t count);
void MatrixByOneLoop(Matrix* out, const Matrix* a, std::size_t count, const Matrix& b);
// clang-format on
void QuaternionPairsLoop(Quaternion* out, const Quaternion* a, const Quaternion* b, std::size_t count);
void QuaternionByOneLoop(Quaternion* out, const Quaternion* a, std::size_t count, const Quaternion& b);
void SlerpLoop(Quaternion* out, const Quaternion* a, const Quaternion* b, std::size_t count, float amount);
void FromTransformsLoop(Matrix* out, const SQTTransform* in, std::size_t count);
Matrix MultiplyOne(const Matrix& a, const Matrix& b);
void SkinPointsLoop(Vector3* out, const Vector3* in, const std::uint16_t* joints, const float* weights,
                    std::size_t count, const Matrix* palette);
void SkinNormalsLoop(Vector3* out, const Vector3* in, const std::uint16_t* joints, const float* weights,
                     std::size_t count, const Matrix* palette);
void DotCoordLoop(float* out, const Plane& plane, const Vector3* in, std::size_t count);
std::size_t CullSpheresLoop(std::uint32_t* visible, const Vector4* spheres, std::size_t count, const Plane* planes,
                            std::size_t planeCount);
bool LocalToWorldTransformsLoop(Matrix* world, const SQTTransform* local, const std::int32_t* parent,
                                std::size_t count);
// Matrix(SQTTransform) as its in-place builders compose it (Scale, RotateQuaternion,
// Translate on the identity): the scalar table's conversion.
Matrix MatrixFromBuilders(const SQTTransform& transform);
// The four-lane inverse (SSE2, NEON or plain floats), defined in MatrixInverse.cpp: the
// scalar and SSE2 tables' single inverse.
Matrix InverseOne(const Matrix& mat);

} // namespace detail
} // namespace Orvix
