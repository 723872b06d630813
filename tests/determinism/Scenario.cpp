/*
 * Runs the math library over fixed tables and seeded random inputs and folds the bits of the
 * results into hashes, so two builds can be compared by a few numbers. Run creates one Hasher,
 * names a section with Begin before each group of calls and passes the hasher to the Add helpers.
 * Its main generator is shared by the 2000-round loop, the functions section, AddArrayFunctions
 * and the elementary section, so a draw added in one shifts the inputs of those after it; the
 * other helpers seed their own. MemberHashes repeats just the member table, to give one hash per
 * entry. The order of calls is part of each hash.
 */
#include "Scenario.h"

#include "../members/MemberTable.h"

#include <OrvixMath/OrvixMath.h>

#include <array>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace OrvixScenario {

namespace {

using namespace Orvix;

// FNV-1a over the bytes of every value, kept for the whole scenario and for the
// section the value belongs to.
class Hasher {
public:
    // The array member starts as zeros, and a hash of 0 stays 0 while zero bytes are mixed in (0 ^
    // 0, times the prime). Starting from the offset basis makes leading zeros count.
    Hasher()
    {
        for (std::uint64_t& section : sections_) {
            section = kOffsetBasis;
        }
    }
    // Selects the target of later Adds and resets nothing, so a section can be left and resumed;
    // Run does this with the matrix builders and the inverse. The value indexes sections_
    // unchecked and must be below kSectionCount.
    void Begin(Section section) { current_ = static_cast<int>(section); }
    void Add(float value)
    {
        std::uint32_t bits;
        // Which sign and payload a computed NaN carries depends on the processor and on operand
        // order, so every NaN is hashed as one pattern: 0xFFC00000 and 0x7FA12345 both go in as
        // 0x7FC00000. Signed zeros stay distinct.
        if (std::isnan(value)) {
            bits = 0x7FC00000u;
        } else {
            std::memcpy(&bits, &value, sizeof bits);
        }
        AddBits(bits);
    }
    // The bit pattern itself, NaN payload and sign included: for results that only
    // select one of their arguments, which must come back unchanged.
    void AddExact(float value)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        AddBits(bits);
    }
    void Add(bool value) { Add(value ? 1.0f : 0.0f); }
    // The int is hashed as a float, so beyond 2^24 neighbours can coincide: 16777217 goes in as
    // 16777216. AddWord takes a word without this rounding.
    void Add(int value) { Add(static_cast<float>(value)); }
    // A 32-bit word as it is (ints, counts and enumeration values of the member table).
    void AddWord(std::uint32_t bits) { AddBits(bits); }
    template <class T>
    void AddRecord(const T& record)
    {
        // T must consist of floats alone, without padding or pointers, and be trivially copyable:
        // the array holds sizeof(T) / sizeof(float) elements while the copy moves sizeof(T) bytes.
        // Each float then passes through Add, so NaNs in records are made equal as well.
        float values[sizeof(T) / sizeof(float)];
        std::memcpy(values, &record, sizeof(T));
        for (float v : values) {
            Add(v);
        }
    }
    Hashes Value() const
    {
        Hashes out;
        out.overall = hash_;
        for (int i = 0; i < kSectionCount; ++i) {
            out.sections[i] = sections_[i];
        }
        return out;
    }

private:
    void AddBits(std::uint32_t bits)
    {
        // Sections numbered from kScenarioSectionCount up reach their own hash alone. Results
        // added there leave the overall hash as it was.
        if (current_ < kScenarioSectionCount) {
            Mix(hash_, bits);
        }
        Mix(sections_[current_], bits);
    }
    static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
    static void Mix(std::uint64_t& hash, std::uint32_t bits)
    {
        // Bytes are taken by shifting, lowest first, and not from memory, so the hash does not
        // depend on the machine's byte order. 1.0f, which is 0x3F800000, goes in as 00, 00, 80,
        // 3F.
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    }
    std::uint64_t hash_ = kOffsetBasis;
    std::uint64_t sections_[kSectionCount] = {};
    int current_ = 0;
};

Vector3 RandomVector3(Randomizer& r, float extent)
{
    // Three statements fix the order of the draws; as arguments of the constructor call they could
    // be evaluated in any order, and x, y and z would swap between compilers.
    const float x = r.GetFloatRange(-extent, extent);
    const float y = r.GetFloatRange(-extent, extent);
    const float z = r.GetFloatRange(-extent, extent);
    return Vector3(x, y, z);
}

Quaternion RandomRotation(Randomizer& r)
{
    // The axis comes from a cube and is passed on without being normalized here. The angle is
    // drawn after it and goes past pi on both sides, so a rotation uses four draws in a fixed
    // order.
    const Vector3 axis = RandomVector3(r, 1.0f);
    return Quaternion::RotationAxis(axis, r.GetFloatRange(-4.0f, 4.0f));
}

// Inputs at the edges of single precision's exponent range: the double-precision steps
// of Normalize and Matrix::Inverse (and of the members built on them), and the NaN
// angles of a rotation block holding NaN or an infinity.
void AddRangeEdges(Hasher& h)
{
    const float denormMin = std::numeric_limits<float>::denorm_min();
    // The square of 1.9e19 is 3.61e38, above FLT_MAX (about 3.40e38), while 1.8e19 squared is
    // 3.24e38 and still fits. At the low end 1e-19 squared falls below FLT_MIN, and 2e-23 squared
    // is 4e-46, which rounds to zero in float.
    const float magnitudes[] = {2e19f,  1.9e19f, 1.8e19f, FLT_MAX, 1.0842e-19f,
                                1e-19f, 2e-23f,  1e-30f,  1e-40f,  denormMin};
    for (float m : magnitudes) {
        h.AddRecord(Vector2::Normalize(Vector2(m, -0.75f * m)));
        h.AddRecord(Vector3::Normalize(Vector3(0.5f * m, m, -0.25f * m)));
        // clang-format off
        h.AddRecord(Vector4::Normalize(Vector4(m, 0.3f * m, -m, 0.6f * m)));
        h.AddRecord(Quaternion::Normalize(Quaternion(-0.2f * m, m, 0.4f * m, 0.1f * m)));
        // The edges leave the origin along x and y, so their cross product is 0.5 * m * m on z
        // alone. For m = 2e19 that is 2e38, which fits in a float although its own square does
        // not.
        const Plane plane(Vector3(0.0f, 0.0f, 0.0f), Vector3(m, 0.0f, 0.0f), Vector3(0.0f, 0.5f * m, 0.0f));
        // clang-format on
        h.AddRecord(plane);
    }

    // The factors 1, 0.5 and 2 multiply to 1, so the determinant below is s cubed. It is 3.415e38
    // for 6.99e12 and overflows, but 3.386e38 for 6.97e12 and fits. For 1.44e-13 it is 2.99e-39,
    // whose reciprocal still fits in a float; for 1.42e-13 it is 2.86e-39, whose reciprocal does
    // not.
    const float scales[] = {7e12f,  6.99e12f, 6.97e12f, 1.44e-13f, 1.42e-13f, 1e-13f,
                            1e-15f, 1e-20f,   3e-21f,   1e-12f,    FLT_MAX,   denormMin};
    for (float s : scales) {
        // The last two scales leave the finite, invertible range: 2 * FLT_MAX is infinity, and
        // half of denormMin rounds to zero.
        Matrix m = Matrix::Scaling(s, 0.5f * s, 2.0f * s);
        m.RotateX(0.6f);
        m.RotateZ(-1.1f);
        m.Translate(1.0f, -2.0f, 3.0f);
        h.AddRecord(Matrix::Inverse(m));
        h.AddRecord(Vector3::Unproject(Vector3(400.0f, 300.0f, 0.5f), m, 0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 1.0f));
        h.AddRecord(Plane::Transform(Plane(0.0f, 0.6f, 0.8f, -5.0f), m));
    }
    // A determinant that cancels to 0 in float: Identity while the double one is at
    // least FLT_MIN, the double-precision inverse below.
    const float a = 1.000244140625f; // 1 + 2^-12
    const float b = 1.00048828125f;  // 1 + 2^-11
    // The determinant is rowScale * (a * a - b). Exactly, a * a is 1 + 2^-11 + 2^-24, which float
    // rounds to b, so the float result is 0 while the double one is rowScale * 2^-24. That is
    // 2^-126, FLT_MIN itself, for a row scale of 2^-102, and 2^-127, just below it, for 2^-103.
    const float rowScales[] = {1.0f, std::ldexp(1.0f, -102), std::ldexp(1.0f, -103)};
    for (float rowScale : rowScales) {
        const Matrix m(a * rowScale, b * rowScale, 0, 0, 1, a, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
        h.AddRecord(Matrix::Inverse(m));
    }

    const RotationOrder orders[] = {RotationOrder::XYZ, RotationOrder::YZX, RotationOrder::ZXY};
    const Matrix rotation = Matrix::RotationEulerAngles(Vector3(0.3f, -0.5f, 0.7f), RotationOrder::XYZ);
    const float nonFinite[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};
    for (RotationOrder order : orders) {
        // Elements 0 to 10 without 3 and 7 are the nine of the upper 3x3 block, counted along the
        // rows. With three orders and three non-finite values this makes 81 matrices.
        for (int element = 0; element < 11; ++element) {
            if (element % 4 == 3) {
                continue; // the fourth column is outside the block
            }
            for (float value : nonFinite) {
                float elements[16];
                // Both copies rely on Matrix being 16 contiguous floats. The cast to void* in the
                // copy back tells the compiler that overwriting the bytes of a class object is
                // intended.
                std::memcpy(elements, &rotation, sizeof elements);
                elements[element] = value;
                Matrix m;
                std::memcpy(static_cast<void*>(&m), elements, sizeof elements);
                bool unique = false;
                h.AddRecord(m.ToEulerAngles(order, &unique));
                h.Add(unique);
            }
        }
        bool unique = false;
        // The square of 3e19 overflows float and that of 1e-30 vanishes, so a squared length taken
        // in single precision would be infinity in the first case and zero in the second.
        h.AddRecord(Quaternion(0.0f, 3e19f, 0.0f, 1.0f).ToEulerAngles(order, &unique));
        h.Add(unique);
        h.AddRecord(Quaternion(0.0f, 1e-30f, 0.0f, 0.0f).ToEulerAngles(order, &unique));
        h.Add(unique);
    }
    Vector3 axis;
    float angle = 0.0f;
    Quaternion(0.0f, -1e-30f, 0.0f, 1.0f).ToAxisAngle(&axis, &angle);
    h.AddRecord(axis);
    h.Add(angle);
    h.AddRecord(Matrix::LookAtLH(Vector3(0.0f, 0.0f, 0.0f), Vector3(1e-25f, 0.0f, 3e-25f), Vector3::UnitY));
    h.AddRecord(Matrix::LookAtRH(Vector3(0.0f, 0.0f, 0.0f), Vector3(3e19f, 0.0f, -1e19f), Vector3::UnitY));

    // Plane::Normalize, the frustum planes and Decompose's rows take double precision
    // outside the squared length's normal range; the look-direction builders rescale an
    // up whose cross product leaves it. Magnitudes on both sides of each boundary.
    const float sqrtFltMin = std::ldexp(1.0f, -63);
    const float planeScales[] = {5e20f,  1.9e19f, 1.8e19f, FLT_MAX,  sqrtFltMin, std::nextafter(sqrtFltMin, 0.0f),
                                 1e-22f, 5e-24f,  1e-40f,  denormMin};
    for (float s : planeScales) {
        h.AddRecord(Plane::Normalize(Plane(0.6f * s, 0.8f * s, 0.0f, s)));
        // The squared length of this normal is 0.94 * s * s against about s * s for the plane
        // above. At s = 1.9e19 that is 3.39e38, which just fits, where the other's 3.61e38
        // overflows. The distance stays at -2 and does not follow the scale.
        Plane p(-0.3f * s, 0.2f * s, 0.9f * s, -2.0f);
        p.Normalize();
        h.AddRecord(p);
    }
    const Matrix view = Matrix::LookAtLH(Vector3(1.0f, 2.0f, -6.0f), Vector3(0.0f, 0.5f, 0.0f), Vector3::UnitY);
    const Matrix viewProj = Matrix::Multiply(view, Matrix::PerspectiveFovLH(0.9f, 1.5f, 0.5f, 80.0f));
    for (float s : {1e-30f, 1e-22f, 1e-19f, 1.0f, 1e20f, 1e30f}) {
        // One positive factor on all 16 elements scales x, y, z and w of a clip-space point alike
        // and leaves the view volume unchanged. What varies with s is the size of the intermediate
        // squares.
        Matrix scaled = viewProj;
        float* e = &scaled.M11;
        for (int i = 0; i < 16; ++i) {
            e[i] = e[i] * s;
        }
        for (const Plane& p : Plane::FrustumPlanes(scaled)) {
            h.AddRecord(p);
        }
    }
    for (float s : {2e19f, 1.9e19f, 1.8e19f, 1e30f, FLT_MAX, 1e-19f, 1e-24f, 1e-40f}) {
        // The rows have lengths s, 0.5 * s and s, so one matrix can lie on both sides of the
        // limit: at 1.9e19 the square of the first overflows, while that of the second is about
        // 9.0e37.
        const Matrix m = Matrix::Multiply(Matrix::Scaling(s, 0.5f * s, s), Matrix::RotationY(0.5f));
        Vector3 scale;
        Quaternion orientation;
        Vector3 translation;
        m.Decompose(&scale, &orientation, &translation);
        h.AddRecord(scale);
        h.AddRecord(orientation);
        Matrix rotationFactor;
        m.DecomposeMatrices(nullptr, &rotationFactor, nullptr);
        h.AddRecord(rotationFactor);
    }
    const Vector3 forward(0.3f, -0.2f, 0.9f);
    for (float s : {1e-38f, 1e-30f, 1e-19f, 1.0f, 1e19f, 1e30f, 2.4e38f, 3e38f, denormMin}) {
        // Scaling changes the length of up and keeps its direction, except at denormMin: there 0.1
        // * s and 0.2 * s round to zero and 0.9 * s rounds back to denormMin, which leaves up on
        // the y axis.
        const Vector3 up(0.1f * s, 0.9f * s, -0.2f * s);
        h.AddRecord(Quaternion::LookRotationLH(forward, up));
        h.AddRecord(Quaternion::LookRotationRH(forward, up));
        // clang-format off
        h.AddRecord(Matrix::LookAtLH(Vector3(1.0f, 0.0f, 0.0f), Vector3(1.3f, -0.2f, 0.9f), up));
        // Target minus eye is (-0.3, 0.2, -0.9) here, the opposite of forward, while the
        // left-handed call above looks along forward itself. Both views thus get forward as their
        // z direction.
        h.AddRecord(Matrix::LookAtRH(Vector3(1.0f, 0.0f, 0.0f), Vector3(0.7f, 0.2f, -0.9f), up));
        h.AddRecord(Plane(Vector3(0.0f, 0.0f, 0.0f), Vector3(s, 0.0f, 0.0f), Vector3(0.0f, 0.5f * s, 0.25f * s)));
        // clang-format on
    }
}

// The workload forms on inputs of their own seed (so the section does not depend on what
// runs before it): a skinned mesh (points and normals, one special value in a few
// vertices and weights), the distances to a plane, a frustum's culling of spheres, and a
// hierarchy from SQT records.
void AddWorkloads(Hasher& h)
{
    Randomizer r(1821);
    const float specials[] = {
        0.0f, -0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 1e-40f, 3e38f};
    std::vector<Matrix> palette(24);
    for (Matrix& m : palette) {
        const float sx = r.GetFloatRange(0.5f, 2.0f);
        const float sy = r.GetFloatRange(0.5f, 2.0f);
        const float sz = r.GetFloatRange(0.5f, 2.0f);
        const Vector3 s(sx, sy, sz);
        const Vector3 axis = RandomVector3(r, 1.0f);
        const float angle = r.GetFloatRange(-3.0f, 3.0f);
        const Vector3 t = RandomVector3(r, 10.0f);
        m = Matrix(SQTTransform(s, Quaternion(axis, angle), t));
    }
    // 203 is no multiple of 4, 8 or 16, so an array routine that works in blocks of those sizes
    // has a remainder to handle as well.
    const std::size_t n = 203;
    std::vector<Vector3> points(n);
    std::vector<std::uint16_t> joints(4 * n);
    std::vector<float> weights(4 * n);
    for (std::size_t i = 0; i < n; ++i) {
        points[i] = RandomVector3(r, 5.0f);
        float sum = 0.0f;
        for (std::size_t k = 0; k < 4; ++k) {
            joints[4 * i + k] = static_cast<std::uint16_t>(r.GetInt(static_cast<int>(palette.size())));
            weights[4 * i + k] = r.GetFloatRange(0.0f, 1.0f);
            sum = sum + weights[4 * i + k];
        }
        // Dividing by the sum makes each vertex's four weights add up to about 1. The special
        // values are put in after this step; before it, one NaN or infinity would have spread to
        // the other three weights.
        for (std::size_t k = 0; k < 4; ++k) {
            weights[4 * i + k] = weights[4 * i + k] / sum;
        }
        // This takes vertices 5, 22, 39 and so on, twelve in all. Because 17 is one less than a
        // multiple of 6, i % 6 runs 5, 4, 3, 2, 1, 0 and each special occurs twice: vertex 5 gets
        // 3e38 in Y and weight 0, vertex 22 gets 1e-40 and weight 3e38.
        if (i % 17 == 5) {
            points[i].Y = specials[i % 6];
            weights[4 * i + 2] = specials[(i + 1) % 6];
        }
    }
    std::vector<Vector3> skinned(n);
    h.Add(Vector3::SkinPoints(skinned.data(), points.data(), joints.data(), weights.data(), n, palette.data(),
                              palette.size()));
    for (const Vector3& v : skinned) {
        h.AddRecord(v);
    }
    // The points serve as normals too, and the output buffer is reused; its previous contents were
    // hashed just above and may be overwritten.
    h.Add(Vector3::SkinNormals(skinned.data(), points.data(), joints.data(), weights.data(), n, palette.data(),
                               palette.size()));
    for (const Vector3& v : skinned) {
        h.AddRecord(v);
    }

    const Matrix viewProj =
        Matrix::Multiply(Matrix::LookAtLH(Vector3(0.0f, 1.0f, -6.0f), Vector3(0.0f, 0.0f, 10.0f), Vector3::UnitY),
                         Matrix::PerspectiveFovLH(1.1f, 1.5f, 0.25f, 60.0f));
    const std::array<Plane, 6> planes = Plane::FrustumPlanes(viewProj);
    std::vector<float> distances(n);
    Plane::DotCoord(distances.data(), planes[0], points.data(), n);
    for (float d : distances) {
        h.Add(d);
    }
    std::vector<Vector4> spheres(n);
    for (std::size_t i = 0; i < n; ++i) {
        // One draw per statement: the order of a call's arguments is unspecified.
        const float x = r.GetFloatRange(-30.0f, 30.0f);
        const float y = r.GetFloatRange(-20.0f, 20.0f);
        const float z = r.GetFloatRange(-5.0f, 70.0f);
        const float radius = r.GetFloatRange(0.0f, 4.0f);
        spheres[i] = Vector4(x, y, z, radius);
        // Nine spheres, from 7 to 191, get a special radius: sphere 7 takes -0, sphere 99 NaN and
        // sphere 122 infinity.
        if (i % 23 == 7) {
            spheres[i].W = specials[i % 6];
        }
    }
    // Room for all n indices, since every sphere may pass. The entries from found onwards are not
    // results, so the loop below stops at found.
    std::vector<std::uint32_t> visible(n);
    const std::size_t found = Plane::CullSpheres(visible.data(), spheres.data(), n, planes.data(), planes.size());
    // The casts are needed: a size_t converts equally well to float, bool and int, so an Add
    // without one would be ambiguous.
    h.Add(static_cast<int>(found));
    for (std::size_t i = 0; i < found; ++i) {
        h.Add(static_cast<int>(visible[i]));
    }

    std::vector<SQTTransform> local(n);
    std::vector<std::int32_t> parent(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float sx = r.GetFloatRange(0.8f, 1.25f);
        const float sy = r.GetFloatRange(0.8f, 1.25f);
        const float sz = r.GetFloatRange(0.8f, 1.25f);
        const Vector3 axis = RandomVector3(r, 1.0f);
        const float angle = r.GetFloatRange(-3.0f, 3.0f);
        const Vector3 t = RandomVector3(r, 2.0f);
        local[i] = SQTTransform(Vector3(sx, sy, sz), Quaternion(axis, angle), t);
        // Element 0 is the root with parent -1. Every other one draws its parent from the i
        // indices before it, so a parent precedes its children and one forward pass can build the
        // world matrices.
        parent[i] = i == 0 ? -1 : static_cast<std::int32_t>(r.GetInt(static_cast<int>(i)));
    }
    std::vector<Matrix> world(n);
    h.Add(Matrix::LocalToWorld(world.data(), local.data(), parent.data(), n));
    for (const Matrix& m : world) {
        h.AddRecord(m);
    }
}

// Bounding boxes and spheres from random points, merged, transformed and tested against
// each other, the planes of a view volume and rays; the ray tests against triangles. Its
// own generator, so the other sections' draws stay as they are.
void AddVolumes(Hasher& h)
{
    Randomizer r(2323);
    const auto frustum =
        Plane::FrustumPlanes(Matrix::LookAtLH(Vector3(1.0f, 2.0f, -12.0f), Vector3(0.0f, 0.0f, 0.0f), Vector3::UnitY) *
                             Matrix::PerspectiveFovLH(1.1f, 1.5f, 0.5f, 40.0f));
    std::vector<BoundingBox> boxes;
    std::vector<BoundingSphere> spheres;
    for (int i = 0; i < 400; ++i) {
        Vector3 points[7];
        const Vector3 base = RandomVector3(r, 30.0f);
        // The seven points lie within 3 of base on each axis, so a box has half-extents of at most
        // 3, up to rounding. The sizes of the ray offsets below go with that.
        for (Vector3& p : points) {
            p = base + RandomVector3(r, 3.0f);
        }
        const BoundingBox box = BoundingBox::FromPoints(points, 7);
        const BoundingSphere sphere = BoundingSphere::FromPoints(points, 7);
        h.AddRecord(box);
        h.AddRecord(sphere);
        h.AddRecord(box.GetCenter());
        h.AddRecord(box.GetExtents());
        h.AddRecord(BoundingBox::FromSphere(sphere));
        h.AddRecord(BoundingSphere::FromBox(box));
        // The first round has no predecessor. Boxes and spheres are appended together at the end
        // of a round, so this one test guards both back() calls.
        if (!boxes.empty()) {
            h.AddRecord(BoundingBox::Merge(box, boxes.back()));
            h.AddRecord(BoundingSphere::Merge(sphere, spheres.back()));
            h.Add(box.Intersects(boxes.back()));
            h.Add(box.Contains(boxes.back()));
            h.Add(sphere.Intersects(spheres.back()));
            h.Add(sphere.Contains(spheres.back()));
            h.Add(box.Intersects(spheres.back()));
            h.Add(sphere.Intersects(boxes.back()));
        }
        h.Add(box.Contains(points[3]));
        h.Add(sphere.Contains(base));
        // One draw per statement: the order in which arguments are evaluated is the
        // compiler's choice.
        const float sx = r.GetFloatRange(0.2f, 3.0f);
        const float sy = r.GetFloatRange(0.2f, 3.0f);
        const float sz = r.GetFloatRange(0.2f, 3.0f);
        Matrix world = Matrix::Scaling(sx, sy, sz);
        world.RotateQuaternion(RandomRotation(r));
        world.Translate(RandomVector3(r, 5.0f));
        h.AddRecord(BoundingBox::Transform(box, world));
        h.AddRecord(BoundingSphere::Transform(sphere, world));
        h.Add(static_cast<int>(box.Classify(frustum.data(), frustum.size())));
        h.Add(static_cast<int>(sphere.Classify(frustum.data(), frustum.size())));
        const Vector3 origin = RandomVector3(r, 40.0f);
        // The ray aims at a point up to 4 away from the box centre on each axis, so it can hit or
        // miss. Its length is left as it is, and t is thus tested with directions that are not
        // unit vectors.
        const Vector3 direction = box.GetCenter() + RandomVector3(r, 4.0f) - origin;
        // Set again before each test, so that a call which writes nothing on a miss hashes -1 and
        // not the distance left by the test before.
        float t = -1.0f;
        h.Add(box.IntersectsRay(origin, direction, &t));
        h.Add(t);
        t = -1.0f;
        h.Add(sphere.IntersectsRay(origin, direction, &t));
        h.Add(t);
        const Triangle triangle(points[0], points[1], points[2]);
        for (bool frontOnly : {false, true}) {
            t = -1.0f;
            h.Add(triangle.IntersectsRay(origin, points[4] - origin, frontOnly, &t));
            h.Add(t);
        }
        boxes.push_back(box);
        spheres.push_back(sphere);
    }
    // Boxes and spheres have the same count, so one buffer serves both array calls. Their inputs
    // are those classified one at a time in the loop above.
    std::vector<Containment> out(boxes.size());
    BoundingBox::Classify(out.data(), boxes.data(), boxes.size(), frustum.data(), frustum.size());
    for (Containment c : out) {
        h.Add(static_cast<int>(c));
    }
    BoundingSphere::Classify(out.data(), spheres.data(), spheres.size(), frustum.data(), frustum.size());
    for (Containment c : out) {
        h.Add(static_cast<int>(c));
    }
    // Edges: empty volumes, NaN, parallel rays, signed zeros.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const BoundingBox unit(Vector3(-1.0f, -1.0f, -1.0f), Vector3(1.0f, 1.0f, 1.0f));
    const Vector3 zeros[] = {Vector3(-0.0f, 0.0f, -0.0f), Vector3(0.0f, -0.0f, nan)};
    h.AddRecord(BoundingBox::FromPoints(zeros, 2));
    // The count of 0 asks for the sphere of no points although the pointer is valid.
    h.AddRecord(BoundingSphere::FromPoints(zeros, 0));
    h.AddRecord(BoundingBox::Transform(BoundingBox::Empty, Matrix::RotationX(0.5f)));
    h.Add(static_cast<int>(BoundingBox::Empty.Classify(frustum.data(), frustum.size())));
    const Vector3 directions[] = {Vector3(1.0f, 0.0f, 0.0f), Vector3(1.0f, -0.0f, 0.0f), Vector3(nan, 1.0f, 0.0f),
                                  Vector3(0.0f, 0.0f, 0.0f)};
    // From (-5, 1, 0) a ray along x runs in the plane of the box's top face and touches the unit
    // sphere at the single point (0, 1, 0), at a distance of 5. The directions differ in the sign
    // of their zero, in a NaN and in having no length at all.
    for (const Vector3& d : directions) {
        float t = -1.0f;
        h.Add(unit.IntersectsRay(Vector3(-5.0f, 1.0f, 0.0f), d, &t));
        h.Add(t);
        t = -1.0f;
        h.Add(BoundingSphere(Vector3(), 1.0f).IntersectsRay(Vector3(-5.0f, 1.0f, 0.0f), d, &t));
        h.Add(t);
    }
}

// The further projections and the planes of their volumes, the affine inverse, the
// inverse transpose, element-wise arithmetic and the arc-tangent Euler readback.
void AddProjections(Hasher& h)
{
    Randomizer r(2424);
    for (int i = 0; i < 300; ++i) {
        const float fov = r.GetFloatRange(0.3f, 2.5f);
        const float aspect = r.GetFloatRange(0.5f, 2.5f);
        const float n = r.GetFloatRange(0.05f, 2.0f);
        // The far plane is at least 1 beyond the near one, and left and right, like bottom and
        // top, have opposite signs. None of the differences a projection divides by can be zero.
        const float f = n + r.GetFloatRange(1.0f, 500.0f);
        const float left = r.GetFloatRange(-3.0f, -0.1f);
        const float right = r.GetFloatRange(0.1f, 3.0f);
        const float bottom = r.GetFloatRange(-3.0f, -0.1f);
        const float top = r.GetFloatRange(0.1f, 3.0f);
        const Matrix projections[] = {
            Matrix::PerspectiveFovReversedLH(fov, aspect, n, f), Matrix::PerspectiveFovReversedRH(fov, aspect, n, f),
            Matrix::PerspectiveFovInfiniteLH(fov, aspect, n), Matrix::PerspectiveFovInfiniteRH(fov, aspect, n),
            Matrix::PerspectiveFovInfiniteReversedLH(fov, aspect, n),
            Matrix::PerspectiveFovInfiniteReversedRH(fov, aspect, n),
            // clang-format off
            Matrix::PerspectiveOffCenterLH(left, right, bottom, top, n, f),
            Matrix::PerspectiveOffCenterRH(left, right, bottom, top, n, f),
            Matrix::OrthoOffCenterLH(left, right, bottom, top, n, f),
            Matrix::OrthoOffCenterRH(left, right, bottom, top, n, f),
            // clang-format on
        };
        const Vector3 eye = RandomVector3(r, 20.0f);
        const Vector3 target = RandomVector3(r, 2.0f);
        const Matrix view = Matrix::LookAtRH(eye, target, Vector3::UnitY);
        for (const Matrix& p : projections) {
            h.AddRecord(p);
            // All ten projections are combined with the one right-handed view, which gives 60
            // planes for each round.
            for (const Plane& plane : Plane::FrustumPlanes(view * p)) {
                h.AddRecord(plane);
            }
        }
        const float sx = r.GetFloatRange(0.2f, 3.0f);
        const float sy = r.GetFloatRange(0.2f, 3.0f);
        // Negative while sx and sy are positive, so every world matrix here mirrors. With factors
        // of at least 0.2 in size, its determinant stays well away from zero.
        const float sz = r.GetFloatRange(-3.0f, -0.2f);
        Matrix world = Matrix::Scaling(sx, sy, sz);
        world.RotateQuaternion(RandomRotation(r));
        world.Translate(RandomVector3(r, 50.0f));
        h.AddRecord(Matrix::InverseAffine(world));
        h.AddRecord(Matrix::InverseTranspose(world));
        const float w = r.GetFloatRange(-1.0f, 2.0f);
        h.AddRecord(world + view);
        h.AddRecord(world - view);
        h.AddRecord(world * w);
        // A blend written with the operators: w ranges from -1 to 2, so it extrapolates on both
        // sides, and the last term adds a quarter of the first projection.
        h.AddRecord((world * w + view * (1.0f - w)) + projections[0] * 0.25f);
        const Vector3 angles = RandomVector3(r, 3.2f);
        // The cast assumes that the three orders have the values 0, 1 and 2; the loop over the
        // lock cases below does so too.
        const RotationOrder order = static_cast<RotationOrder>(i % 3);
        bool unique = false;
        h.AddRecord(Matrix::RotationEulerAngles(angles, order).ToEulerAnglesAccurate(order, &unique));
        h.Add(unique);
        h.AddRecord(world.ToEulerAnglesAccurate(order, &unique));
        h.Add(unique);
    }
    // Near and at the lock, a singular block, and non-finite input.
    for (int order = 0; order < 3; ++order) {
        const RotationOrder o = static_cast<RotationOrder>(order);
        // 1.5707964f is stored as about 1.57079637, just above pi/2, and 1.5707963f as the next
        // float down, about 1.57079625, just below. 1.5697f stops about 0.0011 short of the lock.
        for (float middle : {1.5707964f, 1.5707963f, 1.5697f, -1.5707964f}) {
            // The middle angle goes to the axis that turns second: Y for XYZ, Z for YZX and X for
            // ZXY. In each order the first angle is 0.4 and the third -0.9, so the three cases
            // correspond.
            const Vector3 angles = o == RotationOrder::XYZ   ? Vector3(0.4f, middle, -0.9f)
                                   : o == RotationOrder::YZX ? Vector3(-0.9f, 0.4f, middle)
                                                             : Vector3(middle, -0.9f, 0.4f);
            bool unique = false;
            h.AddRecord(Matrix::RotationEulerAngles(angles, o).ToEulerAnglesAccurate(o, &unique));
            h.Add(unique);
        }
    }
    // A rotation exactly at the lock. M13 is -1 and the rest of its row and column are true zeros,
    // whereas the cosine of the float nearest pi/2 is about -4.4e-8.
    h.AddRecord(
        Matrix(0, 0, -1, 0, 0.6f, 0.8f, 0, 0, 0.8f, -0.6f, 0, 0, 0, 0, 0, 1).ToEulerAnglesAccurate(RotationOrder::XYZ));
    h.AddRecord(Matrix::InverseAffine(Matrix::Scaling(1.0f, 0.0f, 1.0f)));
    Matrix withNaN = Matrix::RotationY(0.3f);
    withNaN.M23 = std::numeric_limits<float>::quiet_NaN();
    h.AddRecord(Matrix::InverseAffine(withNaN));
    h.AddRecord(withNaN.ToEulerAnglesAccurate(RotationOrder::ZXY));
}
// The array forms of the functions over the inputs of the "functions" section (a
// golden-ratio stride through all bit patterns, then angles and values where the members
// use them) and the specials, in runs of every length up to a few lane blocks; and
// Quaternion::Slerp's array form.
void AddArrayFunctions(Hasher& h, Randomizer& r)
{
    std::vector<float> x;
    std::vector<float> y;
    for (std::uint32_t i = 0; i < 20000u; ++i) {
        // Unsigned multiplication wraps modulo 2^32, and an odd factor maps different i to
        // different patterns. i = 2 gives 0x3C6EF362, about 0.0146.
        const std::uint32_t bits = i * 0x9E3779B1u;
        const std::uint32_t bits2 = (i * 0x85EBCA77u) ^ 0x5BD1E995u;
        float a;
        float b;
        std::memcpy(&a, &bits, sizeof a);
        std::memcpy(&b, &bits2, sizeof b);
        x.push_back(a);
        y.push_back(b);
    }
    for (int i = 0; i < 20000; ++i) {
        x.push_back(r.GetFloatRange(-8.0f, 8.0f));
        y.push_back(r.GetFloatRange(-1.0f, 1.0f));
    }
    const float specials[] = {0.0f,
                              -0.0f,
                              1e-45f,
                              -1e-45f,
                              1.0f,
                              -1.0f,
                              3.4028235e38f,
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()};
    for (float a : specials) {
        for (float b : specials) {
            x.push_back(a);
            y.push_back(b);
        }
    }
    // The pointer type selects the array overload of each name; the one that takes a single float
    // does not match it.
    void (*const unary[])(float*, const float*, std::size_t) = {Math::Sin, Math::Cos, Math::Tan, Math::Asin,
                                                                Math::Acos};
    std::vector<float> out(x.size());
    for (auto* f : unary) {
        // Runs of 0, 1, 2, ... elements, then the rest in one call.
        std::size_t start = 0;
        // Lengths 0 to 34 add up to 595, and a run of 35 would pass 600, so the loop ends there
        // and the call after it takes the remaining elements. The runs neither overlap nor leave
        // gaps, so out is filled once before it is hashed.
        for (std::size_t length = 0; start + length <= 600; ++length) {
            f(out.data() + start, x.data() + start, length);
            start += length;
        }
        f(out.data() + start, x.data() + start, x.size() - start);
        for (float v : out) {
            h.Add(v);
        }
        // The arc functions once more where they are defined, from [-1, 1].
        f(out.data(), y.data(), y.size());
        for (float v : out) {
            h.Add(v);
        }
    }
    Math::Atan2(out.data(), y.data(), x.data(), x.size());
    for (float v : out) {
        h.Add(v);
    }
    std::vector<Quaternion> qa;
    std::vector<Quaternion> qb;
    // (The components drawn one statement at a time: the order in which a call's
    // arguments are evaluated differs between compilers.)
    auto draw = [&r] {
        float c[4];
        for (float& v : c) {
            v = r.GetFloatRange(-1.0f, 1.0f);
        }
        Quaternion q(c[0], c[1], c[2], c[3]);
        q.Normalize();
        return q;
    };
    for (int i = 0; i < 300; ++i) {
        const Quaternion a = draw();
        const Quaternion b = draw();
        qa.push_back(a);
        // Every third pair blends a quaternion with itself, where the angle between the two is
        // zero. b is drawn regardless, so the later draws do not depend on this choice.
        qb.push_back(i % 3 == 0 ? a : b);
    }
    std::vector<Quaternion> blended(qa.size());
    for (float amount : {0.0f, 0.3f, 1.0f}) {
        Quaternion::Slerp(blended.data(), qa.data(), qb.data(), qa.size(), amount);
        for (const Quaternion& q : blended) {
            h.AddRecord(q);
        }
    }
}

// The member table's arguments: a generator seeded from the entry's name (so an entry's
// inputs, and its hash, stay the same when entries are added), drawing ordinary values
// and, one time in eight, a special one.
class MemberArguments final : public OrvixMembers::Arguments {
public:
    explicit MemberArguments(const char* name) : random_(Seed(name)) {}
    float Float() override
    {
        static const float specials[] = {0.0f,
                                         -0.0f,
                                         1.0f,
                                         -1.0f,
                                         0.5f,
                                         std::numeric_limits<float>::infinity(),
                                         -std::numeric_limits<float>::infinity(),
                                         std::numeric_limits<float>::quiet_NaN(),
                                         std::numeric_limits<float>::denorm_min(),
                                         -1e-40f,
                                         FLT_MIN,
                                         FLT_MAX,
                                         -FLT_MAX,
                                         1e30f,
                                         -2e19f,
                                         1e-20f,
                                         -1e-30f};
        // 0 gives a special value, 1 the wide range and the six others the narrow one. A special
        // costs a second draw for its index, so the values after it depend on the whole sequence
        // before.
        const int kind = random_.GetInt(8);
        if (kind == 0) {
            return specials[random_.GetInt(static_cast<int>(sizeof specials / sizeof specials[0]))];
        }
        if (kind == 1) {
            return random_.GetFloatRange(-1000.0f, 1000.0f);
        }
        return random_.GetFloatRange(-4.0f, 4.0f);
    }
    int Int() override
    {
        static const int specials[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
        if (random_.GetInt(8) == 0) {
            return specials[random_.GetInt(static_cast<int>(sizeof specials / sizeof specials[0]))];
        }
        return random_.GetIntRange(-20, 20);
    }
    // count is converted to int, so it must be at least 1 and no larger than INT_MAX.
    unsigned Pick(unsigned count) override { return static_cast<unsigned>(random_.GetInt(static_cast<int>(count))); }

private:
    // FNV-1a of the name, as a positive seed.
    static int Seed(const char* name)
    {
        std::uint32_t hash = 2166136261u;
        for (const char* c = name; *c != '\0'; ++c) {
            hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
        }
        // The remainder is at most 2147483645, so after adding 1 the seed lies between 1 and
        // 2147483646: it fits in an int and is never zero.
        return static_cast<int>(hash % 2147483646u) + 1;
    }
    Randomizer random_;
};

// The member table's results: into the scenario's hash and the entry's own. Two forms of a
// member that disagree are reported and change the hash, so the scenario fails.
class MemberResults final : public OrvixMembers::Results {
public:
    // Both the hasher and the name are kept by reference or pointer, not copied, so they must
    // outlive this object.
    MemberResults(Hasher& h, const char* name) : h_(h), name_(name) {}
    void Float(float value) override
    {
        h_.Add(value);
        // The entry's own hash needs the same treatment of NaN as Hasher::Add, because it is built
        // from the raw bits here and not read back from the hasher.
        std::uint32_t bits = 0x7FC00000u;
        if (!std::isnan(value)) {
            std::memcpy(&bits, &value, sizeof bits);
        }
        Mix(bits);
    }
    void Word(std::uint32_t value) override
    {
        h_.AddWord(value);
        Mix(value);
    }
    void Differ(const char* what, std::size_t index, std::uint32_t a, std::uint32_t b) override
    {
        std::fprintf(stderr, "members: %s: %s differ in float %zu: 0x%08x and 0x%08x\n", name_, what, index,
                     static_cast<unsigned>(a), static_cast<unsigned>(b));
        // Going through Word puts the marker into both hashes, once for each reported difference.
        Word(0xBADF0A75u);
    }
    std::uint64_t Hash() const { return hash_; }

private:
    void Mix(std::uint32_t bits)
    {
        for (int i = 0; i < 4; ++i) {
            hash_ ^= (bits >> (8 * i)) & 0xFFu;
            hash_ *= 1099511628211ull;
        }
    }
    Hasher& h_;
    const char* name_;
    std::uint64_t hash_ = 14695981039346656037ull;
};

// Every entry of the member table, 64 calls each, in table order; each entry's own hash
// into perEntry when it is given.
void AddMembers(Hasher& h, std::vector<MemberHash>* perEntry)
{
    for (const Orvix::members::Entry& entry : Orvix::members::kEntries) {
        // One generator and one result object serve all 64 calls of an entry, so each call
        // continues the sequence of the one before and gets new arguments.
        MemberArguments in(entry.name);
        MemberResults out(h, entry.name);
        for (int call = 0; call < 64; ++call) {
            entry.call(in, out);
        }
        if (perEntry != nullptr) {
            perEntry->push_back(MemberHash{entry.name, out.Hash()});
        }
    }
}

} // namespace

const char* SectionName(int section)
{
    // The names must follow the order of the Section values, and the index is not checked. A
    // section added without a name here would leave a null pointer at the end of the array; a name
    // too many does not compile.
    static const char* const names[kSectionCount] = {"vectors",     "quaternions",     "matrix_builders", "inverse",
                                                     "camera",      "planes",          "random",          "selects",
                                                     "functions",   "ranges",          "workloads",       "volumes",
                                                     "projections", "array_functions", "elementary",      "members"};
    return names[section];
}

Hashes Run()
{
    Hasher h;
    Randomizer r(2026);
    const RotationOrder orders[] = {RotationOrder::XYZ, RotationOrder::YZX, RotationOrder::ZXY};

    for (int i = 0; i < 2000; ++i) {
        const Vector3 a = RandomVector3(r, 10.0f);
        const Vector3 b = RandomVector3(r, 10.0f);
        const Vector3 c = RandomVector3(r, 10.0f);
        // Reaches half a unit past either end, so the interpolating functions also extrapolate.
        const float t = r.GetFloatRange(-0.5f, 1.5f);

        // Scalars and vectors.
        h.Begin(Section::Vectors);
        // clang-format off
        h.Add(Math::Hermite(a.X, a.Y, b.X, b.Y, t));
        h.Add(Math::CatmullRom(a.X, a.Y, a.Z, b.X, t));
        h.Add(Math::QuadAccel(a.X, b.X, c.X, t));
        // clang-format on
        h.Add(Vector3::Dot(a, b));
        h.AddRecord(Vector3::Cross(a, b));
        h.AddRecord(Vector3::Normalize(a));
        h.AddRecord(Vector3::Reflect(a, b));
        h.AddRecord(Vector3::Slide(a, c));
        h.AddRecord(Vector3::CatmullRom(a, b, c, a, t));
        h.AddRecord(Vector3::Hermite(a, b, c, a, t));
        h.Add(a.GetLength());
        const Vector2 a2 = a.GetXY();
        h.AddRecord(Vector2::Normalize(a2));
        h.Add(Vector2::Dot(a2, b.GetXY()));
        const Vector4 a4(a, t);
        const Vector4 b4(b, 1.0f);
        h.Add(Vector4::Dot(a4, b4));
        h.AddRecord(Vector4::Normalize(a4));
        h.AddRecord(Vector4::Lerp(a4, b4, t));

        // Rotations.
        h.Begin(Section::Quaternions);
        const Quaternion q1 = RandomRotation(r);
        const Quaternion q2 = RandomRotation(r);
        const Quaternion q12 = Quaternion::Multiply(q1, q2);
        h.AddRecord(q12);
        h.AddRecord(Quaternion::Slerp(q1, q2, t));
        // Both ends are the same rotation, so the angle to divide by is zero.
        h.AddRecord(Quaternion::Slerp(q1, q1, t));
        h.AddRecord(Quaternion::Inverse(q1));
        h.AddRecord(Quaternion::RotationYawPitchRoll(a.X, a.Y, a.Z));
        const RotationOrder order = orders[i % 3];
        // X and Z reach 3 radians and Y 1.5, just short of pi/2. In XYZ order the middle angle
        // therefore stays off the lock, while in the other two orders it is Z or X and can pass
        // it.
        const Vector3 angles(a.X * 0.3f, b.Y * 0.15f, c.Z * 0.3f);
        h.AddRecord(Quaternion::RotationEulerAngles(angles, order));
        bool unique = false;
        h.AddRecord(q12.ToEulerAngles(order, &unique));
        h.Add(unique);
        Vector3 axis;
        float angle = 0.0f;
        q1.ToAxisAngle(&axis, &angle);
        h.AddRecord(axis);
        h.Add(angle);
        h.AddRecord(Vector3::Transform(a, q1));

        // Matrices.
        h.Begin(Section::MatrixBuilders);
        const Matrix rq = Matrix::RotationQuaternion(q1);
        h.AddRecord(Quaternion::RotationMatrix(rq));
        const Matrix euler = Matrix::RotationEulerAngles(angles, order);
        h.AddRecord(euler);
        h.AddRecord(euler.ToEulerAngles(order, &unique));
        h.Add(unique);
        // The x factor lies between 0.5 and 2.5 and the other two multiply to 1, so the
        // determinant stays near that factor and the matrix can be inverted in every round.
        Matrix world = Matrix::Scaling(b.X * 0.1f + 1.5f, 2.0f, 0.5f);
        world.RotateAxis(c, t);
        world.RotateX(a.X);
        world.Translate(a);
        h.AddRecord(world);
        h.Begin(Section::Inverse);
        const Matrix inverse = Matrix::Inverse(world);
        h.AddRecord(inverse);
        h.AddRecord(Matrix::Multiply(world, inverse));
        h.Begin(Section::MatrixBuilders);
        Vector3 scale;
        Quaternion rotation;
        Vector3 translation;
        world.Decompose(&scale, &rotation, &translation);
        h.AddRecord(scale);
        h.AddRecord(rotation);
        h.AddRecord(translation);
        h.AddRecord(Matrix::RotationYawPitchRoll(a.X, b.X, c.X));
        h.AddRecord(Matrix::RotationAxis(b, t));
        h.AddRecord(Matrix(SQTTransform(Vector3(1.0f, 2.0f, 3.0f), q2, b)));
        h.AddRecord(Matrix::AffineTransformation(Vector3::One, c, q2, b));

        // Camera, projection and picking.
        h.Begin(Section::Camera);
        // Even rounds are left-handed and odd ones right-handed. The projection below uses the
        // same test, so view and projection agree.
        const Matrix view =
            (i % 2 == 0) ? Matrix::LookAtLH(a, b, Vector3::UnitY) : Matrix::LookAtRH(a, b, Vector3::UnitY);
        const float fov = 0.5f + r.GetFloat(1.5f);
        // clang-format off
        const Matrix projection = (i % 2 == 0) ? Matrix::PerspectiveFovLH(fov, 1.25f, 0.1f, 100.0f)
                                               : Matrix::PerspectiveFovRH(fov, 1.25f, 0.1f, 100.0f);
        h.AddRecord(Matrix::OrthoLH(a.X, b.X, 0.5f, 50.0f));
        // clang-format on
        const Matrix wvp = Matrix::Multiply(Matrix::Multiply(world, view), projection);
        h.AddRecord(wvp);
        const Vector3 screen = Vector3::Project(c, wvp, 0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 1.0f);
        h.AddRecord(screen);
        // Takes the point just projected back through the same matrix and viewport. The result is
        // not compared with c; its rounding errors are part of the hash.
        h.AddRecord(Vector3::Unproject(screen, wvp, 0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 1.0f));
        h.AddRecord(Vector4::Transform(a4, wvp));
        h.AddRecord(Vector3::TransformCoord(a, world));
        h.AddRecord(Vector2::TransformCoord(a2, world));

        // Planes.
        h.Begin(Section::Planes);
        const Plane plane(a, b, c);
        h.AddRecord(plane);
        Vector3 hit;
        h.Add(plane.Intersects(Vector3::Zero, b, &hit));
        h.AddRecord(hit);
        h.AddRecord(Plane::Transform(plane, world));
        h.AddRecord(Matrix::Reflection(plane));
        h.Add(plane.CheckInside(Vector3::Zero, t));

        // Random integers.
        h.Begin(Section::Random);
        h.Add(r.GetIntRange(-1000, 1000));
        h.Add(r.GetIntWidth(i, 50));
    }
    // Special values in every element of a product and an inverse: signed zeros,
    // infinities, NaN and denormals go through the SIMD paths as through the scalar ones.
    // Counted in the inverse section.
    h.Begin(Section::Inverse);
    const float specials[] = {0.0f,
                              -0.0f,
                              1e-40f,
                              -1e-40f,
                              1e30f,
                              -1e30f,
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN(),
                              3.5f};
    const Matrix base(2.0f, 0.5f, -1.0f, 0.0f, 0.25f, 3.0f, 0.0f, 0.0f, -0.5f, 1.0f, 4.0f, 0.0f, 7.0f, -8.0f, 9.0f,
                      1.0f);
    // The products and the point transform go through the array forms, which must give
    // each element the single call's bits on every instruction-set path.
    constexpr std::size_t specialCount = sizeof specials / sizeof specials[0];
    constexpr std::size_t n = 16 * specialCount;
    std::vector<Matrix> ms(n);
    for (int element = 0; element < 16; ++element) {
        for (std::size_t k = 0; k < specialCount; ++k) {
            Matrix m = base;
            float elements[16];
            std::memcpy(elements, &m, sizeof elements);
            elements[element] = specials[k];
            std::memcpy(static_cast<void*>(&m), elements, sizeof elements);
            // Sixteen elements times ten specials give 160 matrices, each differing from base in
            // one place. NaN (k = 8) in element 5 is stored at 5 * 10 + 8 = 58.
            ms[static_cast<std::size_t>(element) * specialCount + k] = m;
        }
    }
    // The pairwise form takes an array on each side, so the constant left factor is repeated n
    // times. The other form takes base once.
    const std::vector<Matrix> bases(n, base);
    std::vector<Matrix> timesBase(n);
    std::vector<Matrix> baseTimes(n);
    Matrix::Multiply(timesBase.data(), ms.data(), n, base);
    Matrix::Multiply(baseTimes.data(), bases.data(), ms.data(), n);
    for (std::size_t i = 0; i < n; ++i) {
        h.AddRecord(timesBase[i]);
        h.AddRecord(baseTimes[i]);
        h.AddRecord(Matrix::Inverse(ms[i]));
        const Vector3 point(1.0f, -2.0f, 0.5f);
        Vector3 transformed;
        Vector3::TransformCoord(&transformed, &point, 1, ms[i]);
        h.AddRecord(transformed);
    }

    // Clamps and Min/Max return one of their arguments: signed zeros, NaN payloads and
    // signs come back unchanged on every target (no min/max instruction may stand in).
    h.Begin(Section::Selects);
    const float inf = std::numeric_limits<float>::infinity();
    float quietNaN;
    float negativeNaN;
    const std::uint32_t quietNaNBits = 0x7FC12345u;
    const std::uint32_t negativeNaNBits = 0xFFC00321u;
    // These payloads and the negative sign have no portable literal. AddExact hashes them as they
    // are, so a result that returned some other NaN would change the hash.
    std::memcpy(&quietNaN, &quietNaNBits, sizeof quietNaN);
    std::memcpy(&negativeNaN, &negativeNaNBits, sizeof negativeNaN);
    const float edges[] = {0.0f,  -0.0f, 1e-45f, -1e-45f, 0.5f,     -0.5f,      1.0f,
                           -1.0f, 2.0f,  inf,    -inf,    quietNaN, negativeNaN};
    for (float value : edges) {
        h.AddExact(Math::Clamp01(value));
        for (float bound : edges) {
            h.AddExact(Math::Clamp(value, bound, 1.0f));
            h.AddExact(Math::Clamp(value, -1.0f, bound));
            h.AddExact(Math::Clamp(value, -0.0f, bound));
            // AddRecord makes all NaNs equal, so the Vector2 results show where a NaN comes back
            // but not which one. The Vector3 and Vector4 results below are added exactly.
            h.AddRecord(Vector2::Min(Vector2(value, bound), Vector2(bound, value)));
            h.AddRecord(Vector2::Max(Vector2(value, bound), Vector2(bound, value)));
            const Vector3 u(value, bound, -value);
            const Vector3 w(bound, value, 0.0f);
            const Vector3 lo3 = Vector3::Min(u, w);
            const Vector3 hi3 = Vector3::Max(u, w);
            h.AddExact(lo3.X);
            h.AddExact(lo3.Y);
            h.AddExact(hi3.X);
            h.AddExact(hi3.Y);
            Vector4 v4(value, bound, -0.0f, value);
            const Vector4 lo4 = Vector4::Min(v4, Vector4(bound, value, 0.0f, -0.0f));
            const Vector4 hi4 = Vector4::Max(v4, Vector4(bound, value, 0.0f, -0.0f));
            h.AddExact(lo4.X);
            h.AddExact(lo4.Y);
            h.AddExact(lo4.Z);
            h.AddExact(hi4.X);
            h.AddExact(hi4.Y);
            h.AddExact(hi4.Z);
            // Clamp changes v4 in place, so it comes after Min and Max have read it.
            v4.Clamp(bound, 1.0f);
            h.AddExact(v4.X);
            h.AddExact(v4.Z);
        }
    }

    // The public sine, cosine, tangent and arc functions over floats of every magnitude
    // (a golden-ratio stride through all 2^32 bit patterns), and the special values.
    h.Begin(Section::Functions);
    for (std::uint32_t i = 0; i < 20000u; ++i) {
        const std::uint32_t bits = i * 0x9E3779B1u;
        const std::uint32_t bits2 = (i * 0x85EBCA77u) ^ 0x5BD1E995u;
        float x;
        float y;
        std::memcpy(&x, &bits, sizeof x);
        std::memcpy(&y, &bits2, sizeof y);
        h.Add(Math::Sin(x));
        h.Add(Math::Cos(x));
        h.Add(Math::Tan(x));
        h.Add(Math::Asin(x));
        h.Add(Math::Acos(x));
        h.Add(Math::Atan2(y, x));
        // The same near the range the members use.
        const float a = r.GetFloatRange(-8.0f, 8.0f);
        const float b = r.GetFloatRange(-1.0f, 1.0f);
        h.Add(Math::Sin(a));
        h.Add(Math::Cos(a));
        h.Add(Math::Tan(a));
        h.Add(Math::Asin(b));
        h.Add(Math::Acos(b));
        h.Add(Math::Atan2(a, b));
    }
    const float specials2[] = {0.0f, -0.0f, 1e-45f, -1e-45f, 1.0f, -1.0f, 3.4028235e38f, inf, -inf, quietNaN};
    for (float x : specials2) {
        h.Add(Math::Sin(x));
        h.Add(Math::Cos(x));
        h.Add(Math::Tan(x));
        h.Add(Math::Asin(x));
        h.Add(Math::Acos(x));
        for (float y : specials2) {
            h.Add(Math::Atan2(y, x));
        }
    }

    h.Begin(Section::Ranges);
    AddRangeEdges(h);

    h.Begin(Section::Workloads);
    AddWorkloads(h);
    h.Begin(Section::Volumes);
    AddVolumes(h);
    h.Begin(Section::Projections);
    AddProjections(h);
    h.Begin(Section::ArrayFunctions);
    // Takes the shared generator and not one of its own, so it must keep its place before the
    // elementary section, which draws from the same sequence.
    AddArrayFunctions(h, r);

    // The arc tangent, exponentials, logarithms, power and hypotenuse: bit patterns of every
    // magnitude, the ranges damping and easing code uses, the special values, and the
    // array forms (which must repeat the single calls).
    h.Begin(Section::Elementary);
    {
        std::vector<float> xs;
        std::vector<float> ys;
        for (std::uint32_t i = 0; i < 20000u; ++i) {
            // The added constant shifts the sequence, so this section does not repeat the patterns
            // of the functions section; i = 0 gives 0x2545F491 and not zero.
            const std::uint32_t bits = i * 0x9E3779B1u + 0x2545F491u;
            const std::uint32_t bits2 = (i * 0xC2B2AE35u) ^ 0x27D4EB2Fu;
            float x;
            float y;
            std::memcpy(&x, &bits, sizeof x);
            std::memcpy(&y, &bits2, sizeof y);
            xs.push_back(x);
            ys.push_back(y);
            h.Add(Math::Atan(x));
            h.Add(Math::Exp(x));
            h.Add(Math::Exp2(x));
            h.Add(Math::Log(x));
            h.Add(Math::Log2(x));
            h.Add(Math::Pow(x, y));
            h.Add(Math::Hypot(x, y));
            const float a = r.GetFloatRange(-20.0f, 20.0f);
            const float b = r.GetFloatRange(0.0f, 4.0f);
            const float c = r.GetFloatRange(-3.0f, 3.0f);
            h.Add(Math::Atan(a));
            h.Add(Math::Exp(a));
            h.Add(Math::Exp2(a));
            h.Add(Math::Log(b));
            h.Add(Math::Log2(b));
            h.Add(Math::Pow(b, c));
            // A negative base has a real power only for whole exponents, so c * 4 is cut to an
            // integer from -12 to 12: c = -2.9 gives -11.6 and then -11. The Pow call above keeps
            // its base at 0 or more and can use fractions.
            h.Add(Math::Pow(a, static_cast<float>(static_cast<int>(c * 4.0f))));
            h.Add(Math::Hypot(a, c));
        }
        const float specials3[] = {0.0f, -0.0f, 1e-45f,        -1e-45f,        0.5f, 1.0f, -1.0f,
                                   2.0f, -3.0f, 3.4028235e38f, -3.4028235e38f, inf,  -inf, quietNaN};
        for (float x : specials3) {
            h.Add(Math::Atan(x));
            h.Add(Math::Exp(x));
            h.Add(Math::Exp2(x));
            h.Add(Math::Log(x));
            h.Add(Math::Log2(x));
            for (float y : specials3) {
                h.Add(Math::Pow(x, y));
                h.Add(Math::Hypot(x, y));
            }
        }
        std::vector<float> out(xs.size());
        const std::size_t count = xs.size();
        Math::Atan(out.data(), xs.data(), count);
        for (float v : out) {
            h.Add(v);
        }
        Math::Exp(out.data(), xs.data(), count);
        for (float v : out) {
            h.Add(v);
        }
        // Exp2 and Log2 read ys here, while the single calls above took x, so these two also cover
        // a second set of patterns. Hypot below gets its arguments in swapped order.
        Math::Exp2(out.data(), ys.data(), count);
        for (float v : out) {
            h.Add(v);
        }
        Math::Log(out.data(), xs.data(), count);
        for (float v : out) {
            h.Add(v);
        }
        Math::Log2(out.data(), ys.data(), count);
        for (float v : out) {
            h.Add(v);
        }
        Math::Pow(out.data(), xs.data(), ys.data(), count);
        for (float v : out) {
            h.Add(v);
        }
        Math::Hypot(out.data(), ys.data(), xs.data(), count);
        for (float v : out) {
            h.Add(v);
        }
    }

    // Every member of the member table, from its own seeds.
    h.Begin(Section::Members);
    AddMembers(h, nullptr);
    return h.Value();
}

std::vector<MemberHash> MemberHashes()
{
    // MemberResults needs a hasher to write to, but its totals are dropped here. Each entry seeds
    // its own generator and starts its own hash, so the entry hashes do not depend on the rest of
    // the scenario.
    Hasher h;
    h.Begin(Section::Members);
    std::vector<MemberHash> hashes;
    AddMembers(h, &hashes);
    return hashes;
}

} // namespace OrvixScenario
