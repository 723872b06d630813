// The array forms: argument handling and the byte-stride variants, around the kernels of
// the table chosen at load time (kernels/ArrayKernels.h).
#include "detail/FloatGuard.h"
#include <OrvixMath/Config.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/SQTTransform.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "kernels/ArrayKernels.h"
#include "kernels/Records.h"
#include "kernels/FunctionKernels.h"

#include <cstring>

namespace Orvix {

namespace {

// The caller's quaternion copied through two 8-byte loads (kernels/Records.h), the way a
// quaternion just returned to the caller was stored.
Quaternion CopyQuaternion(const Quaternion& qua)
{
    Quaternion q;
    // The copy is a local, so a kernel that writes its output over the storage of qua cannot
    // change the rotation partway through the array.
    detail::StoreRecord(&q.X, detail::LoadRecord(&qua.X));
    return q;
}

// Strided records go through a small stack block, so the contiguous kernels do the work.
constexpr std::size_t StrideBlock = 64;

// The strides are signed: each record's address is formed by one signed offset from the
// base pointer, so a negative stride walks down without any pointer passing outside the
// caller's buffer.
template <class Out, class Kernel>
void Strided(void* out, std::ptrdiff_t outStride, const void* in, std::ptrdiff_t inStride, std::size_t count,
             Kernel kernel)
{
    // The kernel sees only these two arrays, never the caller's memory. It can therefore assume
    // densely packed Vector3 and Out records whatever the strides are.
    Vector3 source[StrideBlock];
    Out result[StrideBlock];
    const unsigned char* src = static_cast<const unsigned char*>(in);
    unsigned char* dst = static_cast<unsigned char*>(out);
    // The last block may be short: a count of 150 runs as 64, 64 and 22 records. A count of 0 runs
    // nothing and touches neither pointer.
    for (std::size_t done = 0; done < count; done += StrideBlock) {
        const std::size_t n = count - done < StrideBlock ? count - done : StrideBlock;
        for (std::size_t i = 0; i < n; ++i) {
            // The index counts from the start of the whole array and is made signed before the
            // multiplication. Multiplying an unsigned index by a negative stride would convert the
            // stride to unsigned. Record 70 with a stride of -16 lies 1120 bytes below the base.
            const std::ptrdiff_t index = static_cast<std::ptrdiff_t>(done + i);
            // memcpy puts no alignment demand on the caller's records, so a stride need not be a
            // multiple of the size of a float.
            std::memcpy(&source[i], src + index * inStride, sizeof(Vector3));
        }
        // A block is read completely before any of it is written. Running in place with equal
        // strides, each at least one Out record long, thus overwrites only records already read.
        // With a longer output stride over the same buffer, the writes could reach input of a
        // later block.
        kernel(result, source, n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::ptrdiff_t index = static_cast<std::ptrdiff_t>(done + i);
            std::memcpy(dst + index * outStride, &result[i], sizeof(Out));
        }
    }
}

} // namespace

void Vector3::TransformCoord(Vector3* out, const Vector3* in, std::size_t count, const Matrix& mat)
{
    // The kernel takes the matrix by reference and reads it while writing out. The copy keeps the
    // matrix constant even when mat is stored inside the output array.
    const Matrix m = mat;
    detail::Kernels().transformCoord(out, in, count, m);
}

void Vector3::TransformCoord(void* out, std::ptrdiff_t outStride, const void* in, std::ptrdiff_t inStride,
                             std::size_t count, const Matrix& mat)
{
    const Matrix m = mat;
    const detail::ArrayKernels& k = detail::Kernels();
    // The lambda holds the table and the matrix copy by reference, which is valid because Strided
    // has finished with it before returning. The template argument sets how many bytes are written
    // per output record.
    Strided<Vector3>(out, outStride, in, inStride, count,
                     [&](Vector3* o, const Vector3* i, std::size_t n) { k.transformCoord(o, i, n, m); });
}

void Vector3::Transform(Vector4* out, const Vector3* in, std::size_t count, const Matrix& mat)
{
    const Matrix m = mat;
    detail::Kernels().transformPoint4(out, in, count, m);
}

void Vector3::Transform(void* out, std::ptrdiff_t outStride, const void* in, std::ptrdiff_t inStride, std::size_t count,
                        const Matrix& mat)
{
    const Matrix m = mat;
    const detail::ArrayKernels& k = detail::Kernels();
    // Each output record is a whole Vector4 although the input is a Vector3, so an output stride
    // shorter than a Vector4 makes neighbouring results overwrite each other.
    Strided<Vector4>(out, outStride, in, inStride, count,
                     [&](Vector4* o, const Vector3* i, std::size_t n) { k.transformPoint4(o, i, n, m); });
}

void Vector3::Transform(Vector3* out, const Vector3* in, std::size_t count, const Quaternion& qua)
{
    const Quaternion q = CopyQuaternion(qua);
    detail::Kernels().rotate(out, in, count, q);
}

void Vector3::Transform(void* out, std::ptrdiff_t outStride, const void* in, std::ptrdiff_t inStride, std::size_t count,
                        const Quaternion& qua)
{
    const Quaternion q = CopyQuaternion(qua);
    const detail::ArrayKernels& k = detail::Kernels();
    // The rotation is copied once, before the first block, so all blocks use the same quaternion
    // even if the output covers the original.
    Strided<Vector3>(out, outStride, in, inStride, count,
                     [&](Vector3* o, const Vector3* i, std::size_t n) { k.rotate(o, i, n, q); });
}

void Vector3::Project(Vector3* out, const Vector3* in, std::size_t count, const Matrix& worldViewProj, float viewportX,
                      float viewportY, float viewportWidth, float viewportHeight, float minZ, float maxZ)
{
    const Matrix m = worldViewProj;
    // The viewport values arrive by value and are only bundled here for the kernel. Just the
    // matrix needs a copy against overlap with out.
    const detail::Viewport v{viewportX, viewportY, viewportWidth, viewportHeight, minZ, maxZ};
    detail::Kernels().project(out, in, count, m, v);
}

void Vector3::Dot(float* out, const Vector3* vec1, const Vector3* vec2, std::size_t count)
{
    detail::Kernels().dot3(out, vec1, vec2, count);
}

void Vector4::Transform(Vector4* out, const Vector4* in, std::size_t count, const Matrix& mat)
{
    const Matrix m = mat;
    detail::Kernels().transform4(out, in, count, m);
}

void Matrix::Multiply(Matrix* out, const Matrix* mat1, const Matrix* mat2, std::size_t count)
{
    // Both operands advance with the index, so there is no fixed operand to copy, and any overlap
    // of out with the inputs is handled by the order in which the kernel reads and writes.
    detail::Kernels().matrixPairs(out, mat1, mat2, count);
}

void Matrix::Multiply(Matrix* out, const Matrix* mat1, std::size_t count, const Matrix& mat2)
{
    // mat2 may be an element of out or mat1. Without the copy, an in-place run would switch to the
    // overwritten matrix for the elements after it.
    const Matrix m = mat2;
    detail::Kernels().matrixByOne(out, mat1, count, m);
}

void Matrix::FromTransforms(Matrix* out, const SQTTransform* transforms, std::size_t count)
{
    detail::Kernels().fromTransforms(out, transforms, count);
}

bool Matrix::LocalToWorld(Matrix* world, const Matrix* local, const std::int32_t* parent, std::size_t count)
{
    const detail::ArrayKernels& k = detail::Kernels();
    // One forward pass is enough because a parent must come before its children. With parents {-1,
    // 0, 1}, world[1] is local[1] times world[0], and world[2] is local[2] times that finished
    // product.
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t p = parent[i];
        if (p == -1) {
            world[i] = local[i];
        } else if (p >= 0 && static_cast<std::size_t>(p) < i) {
            // world[p] is final (p < i); local[i] is still unread when world == local.
            world[i] = k.multiply(local[i], world[p]);
        } else {
            // Any negative parent other than -1, the joint itself or a later joint ends the pass.
            // With parents {-1, 0, 2}, the third entry fails since 2 is not below 2, and world[0]
            // and world[1] have already been written.
            return false;
        }
    }
    return true;
}

bool Matrix::LocalToWorld(Matrix* world, const SQTTransform* local, const std::int32_t* parent, std::size_t count)
{
    // The parent array is not examined here; the result returned is the kernel's own.
    return detail::Kernels().localToWorldTransforms(world, local, parent, count);
}

void Quaternion::Multiply(Quaternion* out, const Quaternion* qua1, const Quaternion* qua2, std::size_t count)
{
    detail::Kernels().quaternionPairs(out, qua1, qua2, count);
}

void Quaternion::Multiply(Quaternion* out, const Quaternion* qua1, std::size_t count, const Quaternion& qua2)
{
    const Quaternion q = CopyQuaternion(qua2);
    detail::Kernels().quaternionByOne(out, qua1, count, q);
}

void Quaternion::Slerp(Quaternion* out, const Quaternion* qua1, const Quaternion* qua2, std::size_t count, float amount)
{
#if ORVIX_MATH_PORTABLE_MATH
    // The arcs and sines of a block through the array forms of the functions.
    detail::SlerpArray(out, qua1, qua2, count, amount);
#else
    detail::Kernels().slerp(out, qua1, qua2, count, amount);
#endif
}

namespace {

// Every one of the 4 * count joints below paletteSize: one pass, without branches per
// joint, before anything is written.
bool JointsInPalette(const std::uint16_t* joints, std::size_t count, std::size_t paletteSize)
{
    // A 16-bit joint is at most 65535, so a palette of 65536 or more holds every possible index.
    // Returning here also protects the cast below, which would turn a size of 65536 into 0.
    if (paletteSize > 0xffffu) {
        return true;
    }
    const std::uint16_t size = static_cast<std::uint16_t>(paletteSize);
    std::uint16_t largest = 0;
    for (std::size_t i = 0; i < 4 * count; ++i) {
        largest = joints[i] > largest ? joints[i] : largest;
    }
    // largest stays 0 when there are no joints, so without the count test an empty mesh with an
    // empty palette would fail on 0 < 0. Otherwise joints 0, 3, 7, 2 pass for a palette of 8 and
    // fail for one of 7.
    return count == 0 || largest < size;
}

} // namespace

bool Vector3::SkinPoints(Vector3* out, const Vector3* in, const std::uint16_t* joints, const float* weights,
                         std::size_t count, const Matrix* palette, std::size_t paletteSize)
{
    // The kernel is not given the palette size, so this is the place where a joint beyond the
    // palette is stopped. Joints with a weight of zero are checked too, and on false out is left
    // untouched.
    if (!JointsInPalette(joints, count, paletteSize)) {
        return false;
    }
    detail::Kernels().skinPoints(out, in, joints, weights, count, palette);
    return true;
}

bool Vector3::SkinNormals(Vector3* out, const Vector3* in, const std::uint16_t* joints, const float* weights,
                          std::size_t count, const Matrix* palette, std::size_t paletteSize)
{
    // Same condition as in SkinPoints: the check must come before the kernel, which indexes the
    // palette without knowing its size.
    if (!JointsInPalette(joints, count, paletteSize)) {
        return false;
    }
    detail::Kernels().skinNormals(out, in, joints, weights, count, palette);
    return true;
}

void Plane::DotCoord(float* out, const Plane& plane, const Vector3* in, std::size_t count)
{
    // The output floats could cover the plane itself, so the kernel works from a copy.
    const Plane p = plane;
    detail::Kernels().dotCoord(out, p, in, count);
}

std::size_t Plane::CullSpheres(std::uint32_t* visible, const Vector4* spheres, std::size_t count, const Plane* planes,
                               std::size_t planeCount)
{
    // Indices are 32-bit: spheres from 2^32 on cannot be named and are not examined.
    if constexpr (sizeof(std::size_t) > 4) {
        // The shift is split because this function is not a template, so the branch is still
        // compiled where size_t has 32 bits, and a single shift by 32 would be invalid there.
        // Capping count at 2^32 leaves 4294967295 as the largest index, which just fits.
        const std::size_t limit = (std::size_t{1} << 16) << 16;
        if (count > limit) {
            count = limit;
        }
    }
    return detail::Kernels().cullSpheres(visible, spheres, count, planes, planeCount);
}

} // namespace Orvix
