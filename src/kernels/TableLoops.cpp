// The scalar table of array kernels: plain loops over the single calls, so each element
// has the single call's bits by construction. The wider tables are tested against it.
#include "detail/FloatGuard.h"
#include "kernels/TableLoops.h"
#include "kernels/MatrixKernels.h"

namespace Orvix {
namespace detail {

// Each result depends on in[i] alone and is computed before out[i] is assigned, so out may equal
// in. With out one element ahead of in, later iterations would read results instead of inputs.
void TransformCoordLoop(Vector3* out, const Vector3* in, std::size_t count, const Matrix& mat)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Vector3::TransformCoord(in[i], mat);
    }
}

void TransformPoint4Loop(Vector4* out, const Vector3* in, std::size_t count, const Matrix& mat)
{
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

void ProjectLoop(Vector3* out, const Vector3* in, std::size_t count, const Matrix& mat, const Viewport& v)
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
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Matrix::Multiply(a[i], b[i]);
    }
}

// b is read again for every element, so it must not lie inside out: once its slot is overwritten,
// the remaining products would use the new value.
void MatrixByOneLoop(Matrix* out, const Matrix* a, std::size_t count, const Matrix& b)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Matrix::Multiply(a[i], b);
    }
}

void QuaternionPairsLoop(Quaternion* out, const Quaternion* a, const Quaternion* b, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Quaternion::Multiply(a[i], b[i]);
    }
}

void QuaternionByOneLoop(Quaternion* out, const Quaternion* a, std::size_t count, const Quaternion& b)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Quaternion::Multiply(a[i], b);
    }
}

void SlerpLoop(Quaternion* out, const Quaternion* a, const Quaternion* b, std::size_t count, float amount)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Quaternion::Slerp(a[i], b[i], amount);
    }
}

// The three builders change one matrix in turn, so their order is part of the result: with a
// non-uniform scale, rotating before scaling gives a different matrix.
Matrix MatrixFromBuilders(const SQTTransform& transform)
{
    Matrix m;
    m.Scale(transform.Scale);
    m.RotateQuaternion(transform.Rotation);
    m.Translate(transform.Translation);
    return m;
}

void FromTransformsLoop(Matrix* out, const SQTTransform* in, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = MatrixFromBuilders(in[i]);
    }
}

// With points as row vectors, a * b applies a first and b second. The product is built in a local,
// so the caller may assign it over either operand.
Matrix MultiplyOne(const Matrix& a, const Matrix& b)
{
    Matrix r = a; // a trivial copy, overwritten whole
    MultiplyMatrix<F32x4>(&a.M11, &b.M11, &r.M11);
    return r;
}

namespace {

// The single calls' composition of one skinned vertex (Points: Transform, otherwise
// TransformNormal).
template <bool Points>
Vector3 SkinOne(const Vector3& v, const std::uint16_t* joints, const float* weights, const Matrix* palette)
{
    // All four joints are looked up even when their weight is zero, so every index must be valid
    // in the palette. For points the fourth component is dropped without a divide.
    auto influence = [&](int k) {
        const Matrix& m = palette[joints[k]];
        return (Points ? Vector3::Transform(v, m).GetXYZ() : Vector3::TransformNormal(v, m)) * weights[k];
    };
    // Added strictly in the order 0 to 3, because regrouping float sums can change the last bits.
    // Weights are used as given: weights that sum to 0.5 halve the blended result.
    Vector3 r = influence(0);
    r += influence(1);
    r += influence(2);
    r += influence(3);
    return r;
}

} // namespace

void SkinPointsLoop(Vector3* out, const Vector3* in, const std::uint16_t* joints, const float* weights,
                    std::size_t count, const Matrix* palette)
{
    // Joints and weights are packed four per vertex, so vertex 2 uses entries 8 to 11 and both
    // arrays need 4 * count entries.
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = SkinOne<true>(in[i], joints + 4 * i, weights + 4 * i, palette);
    }
}

void SkinNormalsLoop(Vector3* out, const Vector3* in, const std::uint16_t* joints, const float* weights,
                     std::size_t count, const Matrix* palette)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = SkinOne<false>(in[i], joints + 4 * i, weights + 4 * i, palette);
    }
}

void DotCoordLoop(float* out, const Plane& plane, const Vector3* in, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Plane::DotCoord(plane, in[i]);
    }
}

// Writes the indices of the kept spheres in ascending order and returns how many there are.
// visible needs room for count entries, since all may pass; with no planes, all do.
std::size_t CullSpheresLoop(std::uint32_t* visible, const Vector4* spheres, std::size_t count, const Plane* planes,
                            std::size_t planeCount)
{
    std::size_t found = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector4 s = spheres[i];
        const Vector3 centre(s.X, s.Y, s.Z);
        bool inside = true;
        for (std::size_t k = 0; k < planeCount && inside; ++k) {
            // The sphere's W is its radius: with radius 2, a plane value of -1.5 or -2 keeps the
            // sphere and -2.5 rejects it. This measures distance only for unit-length normals. A
            // NaN compares false and rejects.
            inside = Plane::DotCoord(planes[k], centre) >= -s.W;
        }
        if (inside) {
            visible[found++] = static_cast<std::uint32_t>(i);
        }
    }
    return found;
}

bool LocalToWorldTransformsLoop(Matrix* world, const SQTTransform* local, const std::int32_t* parent, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t p = parent[i];
        // A parent of -1 marks a root, whose local matrix is already its world matrix.
        if (p == -1) {
            world[i] = MatrixFromBuilders(local[i]);
        } else if (p >= 0 && static_cast<std::size_t>(p) < i) {
            // Parents must come before their children, so world[p] was already written by this
            // call. Parents (-1, 0, 1) give world[2] = local 2 * world[1]; an element naming
            // itself or a later one fails.
            world[i] = MultiplyOne(MatrixFromBuilders(local[i]), world[p]);
        } else {
            // Entries before i keep their new matrices; entry i and those after it are not
            // written.
            return false;
        }
    }
    return true;
}

// The entries are matched to the fields by position. SkinPointsLoop and SkinNormalsLoop share one
// signature, so swapping them would still compile and exchange their behaviour.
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
    SkinPointsLoop,
    SkinNormalsLoop,
    DotCoordLoop,
    CullSpheresLoop,
    LocalToWorldTransformsLoop,
    InverseOne,
};

} // namespace detail
} // namespace Orvix
