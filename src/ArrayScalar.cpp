// The scalar table of array kernels: plain loops over the single calls, so each element
// has the single call's bits by construction. The wider tables are tested against it.
#include "detail/FloatGuard.h"
#include "detail/ArrayLoops.h"
#include "detail/MatrixKernels.h"

namespace Orvix {
namespace detail {

void TransformCoordLoop(Vector3* out, const Vector3* in, std::size_t count, const Matrix& mat)
{
    // Element i is read and its result returned by value before out[i] is written, so out may
    // equal in. mat is read again on every pass and must not lie inside out, which is why the
    // public array form passes a copy.
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Vector3::TransformCoord(in[i], mat);
    }
}

void TransformPoint4Loop(Vector4* out, const Vector3* in, std::size_t count, const Matrix& mat)
{
    // Output records are larger than input records, so with both arrays at the same address,
    // writing out[0] would run into in[1] before it is read.
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Vector3::Transform(in[i], mat);
    }
}

void RotateLoop(Vector3* out, const Vector3* in, std::size_t count, const Quaternion& qua)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Vector3::Transform(in[i], qua);
    }
}

void ProjectLoop(Vector3* out, const Vector3* in, std::size_t count, const Matrix& mat,
                 const Viewport& v)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Vector3::Project(in[i], mat, v.x, v.y, v.width, v.height, v.minZ, v.maxZ);
    }
}

void Dot3Loop(float* out, const Vector3* a, const Vector3* b, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Vector3::Dot(a[i], b[i]);
    }
}

void Transform4Loop(Vector4* out, const Vector4* in, std::size_t count, const Matrix& mat)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Vector4::Transform(in[i], mat);
    }
}

void MatrixPairsLoop(Matrix* out, const Matrix* a, const Matrix* b, std::size_t count)
{
    // The product is complete before it is assigned, so out may be the same array as a or b.
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Matrix::Multiply(a[i], b[i]);
    }
}

void MatrixByOneLoop(Matrix* out, const Matrix* a, std::size_t count, const Matrix& b)
{
    // b is read again for each element, so the caller must keep it outside out.
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Matrix::Multiply(a[i], b);
    }
}

void QuaternionPairsLoop(Quaternion* out, const Quaternion* a, const Quaternion* b,
                         std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Quaternion::Multiply(a[i], b[i]);
    }
}

void QuaternionByOneLoop(Quaternion* out, const Quaternion* a, std::size_t count,
                         const Quaternion& b)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Quaternion::Multiply(a[i], b);
    }
}

void SlerpLoop(Quaternion* out, const Quaternion* a, const Quaternion* b, std::size_t count,
               float amount)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Quaternion::Slerp(a[i], b[i], amount);
    }
}

void FromTransformsLoop(Matrix* out, const SQTTransform* in, std::size_t count)
{
    // Each matrix is built by Matrix's constructor from an SQTTransform, so the conversion rule
    // lives there and not in this loop.
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Matrix(in[i]);
    }
}

Matrix MultiplyOne(const Matrix& a, const Matrix& b)
{
    Matrix r = a; // a trivial copy, overwritten whole
    // The kernel works on raw floats starting at M11, so it relies on the elements of a Matrix
    // being contiguous. Writing to the local r keeps a and b intact until the product is done,
    // which lets LocalToWorld store the result over its own operand.
    MultiplyMatrix<F32x4>(&a.M11, &b.M11, &r.M11);
    return r;
}


// The entries are matched to the fields of ArrayKernels by position, so a field inserted or moved
// there needs the same change here.
const ArrayKernels ScalarKernels = {
    "scalar",
    TransformCoordLoop,
    TransformPoint4Loop,
    RotateLoop,
    ProjectLoop,
    Dot3Loop,
    Transform4Loop,
    MatrixPairsLoop,
    MatrixByOneLoop,
    QuaternionPairsLoop,
    QuaternionByOneLoop,
    SlerpLoop,
    FromTransformsLoop,
    MultiplyOne,
};

} // namespace detail
} // namespace Orvix
