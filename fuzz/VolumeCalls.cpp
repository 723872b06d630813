// The member calls of the bounding volumes, the ray tests, the further projections, the
// affine inverse, element-wise matrix arithmetic and the arc-tangent Euler readback (see
// MemberCalls.h).
#include "MemberCallsShared.h"

#include <cstring>

namespace Orvix::fuzz {

namespace {

// The code here exercises bounding boxes, spheres, ray tests and matrix functions on values read
// from fuzzer input. VolumeCalls picks one of four groups by the remainder of which, and the small
// helpers build its volumes and compare floats by their bits. Relations that must hold within one
// build are checked on the spot, such as in-place against static forms or single calls against
// array forms. Other results go to the sink, whose entries are compared by position between
// builds, so a group must add the same number of entries in both.
BoundingBox ReadBox(Input& in)
{
    // The first corner is read in its own statement because C++ leaves the order of argument
    // evaluation open; two reads in one call could swap the corners between compilers. The corners
    // are not sorted, so empty boxes occur too.
    const Vector3 min = ReadVector3(in);
    return BoundingBox(min, ReadVector3(in));
}
BoundingSphere ReadSphere(Input& in)
{
    const Vector3 center = ReadVector3(in);
    // The radius is taken as read, so it may be negative, which makes an empty sphere, or NaN.
    return BoundingSphere(center, in.Float());
}
// Compares bit patterns instead of using ==, which would call two NaNs different and +0 and -0
// equal. The bytes are copied with memcpy because reading a float through an integer pointer is
// undefined behaviour.
bool SameFloat(float a, float b)
{
    std::uint32_t wa;
    std::uint32_t wb;
    std::memcpy(&wa, &a, sizeof wa);
    std::memcpy(&wb, &b, sizeof wb);
    return OrvixFuzz::SameFloatBits(wa, wb);
}

// The bounding volumes, the ray tests, the further projections, the affine inverse,
// element-wise arithmetic and the arc-tangent Euler readback.
} // namespace

void VolumeCalls(Input& in, Sink& sink, unsigned which)
{
    switch (which % 4) {
    case 0: {
        Vector3 points[5];
        for (Vector3& p : points) {
            // All five points are read before the count is known, so the count does not shift the
            // input that the later reads receive.
            p = ReadVector3(in);
        }
        // Gives 0 to 5, so both no points and the full array occur: a byte of 17 gives 5.
        const std::size_t count = in.Byte() % 6u;
        const BoundingBox box = BoundingBox::FromPoints(points, count);
        const BoundingSphere sphere = BoundingSphere::FromPoints(points, count);
        sink.AddRecord(box);
        sink.AddRecord(sphere);
        for (std::size_t i = 0; i < count; ++i) {
            // Every point without NaN is inside both.
            const Vector3& p = points[i];
            // FromPoints skips a point with a NaN component and Contains returns false for it, so
            // the requirement can only be made of the others. Infinite points still count, as the
            // bounds are included.
            if (!Math::IsNaN(p.X) && !Math::IsNaN(p.Y) && !Math::IsNaN(p.Z)) {
                ORVIX_FUZZ_REQUIRE(box.Contains(p));
            }
        }
        const BoundingBox other = ReadBox(in);
        const BoundingSphere round = ReadSphere(in);
        sink.AddRecord(BoundingBox::Merge(box, other));
        sink.AddRecord(BoundingSphere::Merge(sphere, round));
        sink.AddRecord(BoundingBox::FromSphere(round));
        sink.AddRecord(BoundingSphere::FromBox(other));
        sink.Add(box.Intersects(other));
        sink.Add(box.Contains(other));
        // The test exists on both classes and must give the same answer whichever volume is asked,
        // also for empty ones.
        ORVIX_FUZZ_REQUIRE(box.Intersects(round) == round.Intersects(box));
        sink.Add(box.Intersects(round));
        sink.Add(sphere.Intersects(round));
        sink.Add(sphere.Contains(round));
        break;
    }
    case 1: {
        const BoundingBox box = ReadBox(in);
        const BoundingSphere sphere = ReadSphere(in);
        const Matrix m = ReadMatrix(in);
        BoundingBox movedBox = box;
        movedBox.Transform(m);
        ORVIX_FUZZ_SAME(movedBox, BoundingBox::Transform(box, m));
        BoundingSphere movedSphere = sphere;
        movedSphere.Transform(m);
        ORVIX_FUZZ_SAME(movedSphere, BoundingSphere::Transform(sphere, m));
        sink.AddRecord(movedBox);
        sink.AddRecord(movedSphere);
        // The matrix is arbitrary, so these planes need not enclose a sensible frustum; the checks
        // below only ask that the forms agree.
        const std::array<Plane, 6> planes = Plane::FrustumPlanes(m);
        // Gives 0 to 6, so Classify also sees no planes and partial sets; a byte of 13 gives all
        // 6.
        const std::size_t count = in.Byte() % 7u;
        const Containment boxSide = box.Classify(planes.data(), count);
        const Containment sphereSide = sphere.Classify(planes.data(), count);
        Containment arrays[2];
        // An array of one element must give the single call's answer.
        BoundingBox::Classify(&arrays[0], &box, 1, planes.data(), count);
        BoundingSphere::Classify(&arrays[1], &sphere, 1, planes.data(), count);
        ORVIX_FUZZ_REQUIRE(arrays[0] == boxSide && arrays[1] == sphereSide);
        BoundingBox boxes[2] = {box, movedBox};
        // Output and input are the same array, the one overlap the array form allows. Element 0
        // must become movedBox, while element 1 started as movedBox, is moved a second time and is
        // not checked.
        BoundingBox::Transform(boxes, boxes, 2, m);
        ORVIX_FUZZ_SAME(boxes[0], movedBox);
        sink.Add(static_cast<int>(boxSide));
        sink.Add(static_cast<int>(sphereSide));
        break;
    }
    case 2: {
        const Vector3 origin = ReadVector3(in);
        const Vector3 direction = ReadVector3(in);
        const BoundingBox box = ReadBox(in);
        const BoundingSphere sphere = ReadSphere(in);
        const Vector3 v0 = ReadVector3(in);
        const Vector3 v1 = ReadVector3(in);
        const Triangle triangle(v0, v1, ReadVector3(in));
        // 7 marks a distance that has not been written. After a miss the slot must still hold it,
        // which shows that the call left the output alone.
        float t[4] = {7.0f, 7.0f, 7.0f, 7.0f};
        const bool hits[4] = {box.IntersectsRay(origin, direction, &t[0]),
                              sphere.IntersectsRay(origin, direction, &t[1]),
                              triangle.IntersectsRay(origin, direction, false, &t[2]),
                              triangle.IntersectsRay(origin, direction, true, &t[3])};
        // The distance pointer may be null, and leaving it out must not change the answer.
        ORVIX_FUZZ_REQUIRE(box.IntersectsRay(origin, direction, nullptr) == hits[0]);
        ORVIX_FUZZ_REQUIRE(sphere.IntersectsRay(origin, direction, nullptr) == hits[1]);
        // Passing true may drop hits but never add one or move it: a hit with true needs a hit
        // with false at the same distance.
        ORVIX_FUZZ_REQUIRE(!hits[3] || (hits[2] && SameFloat(t[2], t[3])));
        for (int i = 0; i < 4; ++i) {
            // A hit's distance is never negative or NaN; a miss writes nothing.
            ORVIX_FUZZ_REQUIRE(hits[i] ? t[i] >= 0.0f : SameFloat(t[i], 7.0f));
            sink.Add(hits[i]);
            // The distance is recorded for a miss as well, where it is 7, so each shape adds two
            // entries either way.
            sink.Add(t[i]);
        }
        break;
    }
    default: {
        const Matrix a = ReadMatrix(in);
        const Matrix b = ReadMatrix(in);
        const float s = in.Float();
        Matrix c = a;
        c += b;
        ORVIX_FUZZ_SAME(c, a + b);
        // c is set back to a before each operator, so a check does not build on the previous
        // result.
        c = a;
        c -= b;
        ORVIX_FUZZ_SAME(c, a - b);
        c = a;
        c *= s;
        ORVIX_FUZZ_SAME(c, a * s);
        ORVIX_FUZZ_SAME(s * a, a * s);
        c = a;
        // Here the right operand is the matrix being written; a + a gives the result without that
        // overlap.
        c += c;
        ORVIX_FUZZ_SAME(c, a + a);
        Matrix inverse = a;
        inverse.InverseAffine();
        ORVIX_FUZZ_SAME(inverse, Matrix::InverseAffine(a));
        // The combined call must match the two separate steps exactly, with no tolerance for
        // rounding.
        ORVIX_FUZZ_SAME(Matrix::InverseTranspose(a), Matrix::Transpose(Matrix::Inverse(a)));
        sink.AddRecord(inverse);
        sink.AddRecord(a + b);
        sink.AddRecord(a * s);
        // Set beforehand so that the value recorded below is defined whatever the call does with
        // the pointer.
        bool unique = false;
        const RotationOrder order = ReadOrder(in);
        sink.AddRecord(a.ToEulerAnglesAccurate(order, &unique));
        sink.Add(unique);
        const float n = in.Float();
        const float f = in.Float();
        const float fov = in.Float();
        const float aspect = in.Float();
        // Reversed depth must equal the ordinary projection with near and far exchanged: n = 1 and
        // f = 100 must match a plain call given 100 and 1.
        ORVIX_FUZZ_SAME(Matrix::PerspectiveFovReversedLH(fov, aspect, n, f),
                        Matrix::PerspectiveFovLH(fov, aspect, f, n));
        ORVIX_FUZZ_SAME(Matrix::PerspectiveFovReversedRH(fov, aspect, n, f),
                        Matrix::PerspectiveFovRH(fov, aspect, f, n));
        sink.AddRecord(Matrix::PerspectiveFovInfiniteLH(fov, aspect, n));
        sink.AddRecord(Matrix::PerspectiveFovInfiniteRH(fov, aspect, n));
        sink.AddRecord(Matrix::PerspectiveFovInfiniteReversedLH(fov, aspect, n));
        sink.AddRecord(Matrix::PerspectiveFovInfiniteReversedRH(fov, aspect, n));
        // clang-format off
        sink.AddRecord(Matrix::PerspectiveOffCenterLH(a.M11, a.M12, a.M13, a.M14, n, f));
        // The off-centre bounds reuse elements of a, the first row for perspective and the second
        // for orthographic, so they need no further input. Nothing orders them, so left may exceed
        // right.
        sink.AddRecord(Matrix::PerspectiveOffCenterRH(a.M11, a.M12, a.M13, a.M14, n, f));
        sink.AddRecord(Matrix::OrthoOffCenterLH(a.M21, a.M22, a.M23, a.M24, n, f));
        sink.AddRecord(Matrix::OrthoOffCenterRH(a.M21, a.M22, a.M23, a.M24, n, f));
        // clang-format on
        break;
    }
    }
}

} // namespace Orvix::fuzz
