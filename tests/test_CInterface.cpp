// The C interface (orvix_math.h): each function gives its member's bits; what the C layer
// adds itself is tested here: aliasing of output and inputs, optional output pointers,
// the truth values, the rotation order left unknown, checked row indices, the Randomizer
// handle, the array and byte-stride forms and Print.
#include <OrvixMath/OrvixMath.h>
#include <OrvixMath/orvix_math.h>

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace Orvix;
using OrvixTest::Inf;
using OrvixTest::NaN;

// Copies the bytes of a C struct into its C++ counterpart without converting anything. The
// assertion compares sizes only, so the fields must also be in the same order. memcpy avoids
// reading one type through a pointer to another.
template <class Cpp, class C>
Cpp ToCpp(const C& value)
{
    static_assert(sizeof(Cpp) == sizeof(C), "layouts agree");
    Cpp result;
    std::memcpy(static_cast<void*>(&result), &value, sizeof result);
    return result;
}

// The reverse of ToCpp. The target type comes first in the template list, so callers name it and
// the source type is deduced.
template <class C, class Cpp>
C ToC(const Cpp& value)
{
    static_assert(sizeof(Cpp) == sizeof(C), "layouts agree");
    C result;
    std::memcpy(&result, static_cast<const void*>(&value), sizeof result);
    return result;
}

// Rotation, uneven scale and translation together, so swapping the operands of a product shows in
// the result. The scale factors multiply to 1.5, so the determinant is not zero and the matrix can
// be inverted.
Matrix SampleMatrix()
{
    Matrix m = Matrix::RotationYawPitchRoll(0.3f, -1.2f, 2.0f);
    m.Scale(1.5f, 0.5f, 2.0f);
    m.Translate(1.0f, -2.0f, 3.5f);
    return m;
}

TEST(CInterface, OutputMayBeAnInput)
{
    const Matrix a = SampleMatrix();
    const Matrix b = Matrix::RotationX(0.7f);
    OrvixMatrix ca = ToC<OrvixMatrix>(a);
    const OrvixMatrix cb = ToC<OrvixMatrix>(b);
    // The output is also the left operand. Writing elements straight into it would spoil values
    // still needed for the rest of the product.
    orvix_matrix_multiply(&ca, &ca, &cb);
    EXPECT_BITS(ToCpp<Matrix>(ca), Matrix::Multiply(a, b));

    OrvixMatrix cc = ToC<OrvixMatrix>(a);
    // The same check with the right operand, whose rows are needed again for each row of the
    // result.
    orvix_matrix_multiply(&cc, &cb, &cc);
    EXPECT_BITS(ToCpp<Matrix>(cc), Matrix::Multiply(b, a));

    const Vector3 u(1.0f, 2.0f, 3.0f);
    const Vector3 v(-0.5f, 4.0f, 0.25f);
    OrvixVector3 cu = ToC<OrvixVector3>(u);
    const OrvixVector3 cv = ToC<OrvixVector3>(v);
    // X of the result is -11.5. If it were stored before Y is computed, Y would come out as 1.375
    // instead of -1.75.
    orvix_vector3_cross(&cu, &cu, &cv);
    EXPECT_BITS(ToCpp<Vector3>(cu), Vector3::Cross(u, v));

    OrvixMatrix self = ToC<OrvixMatrix>(a);
    // Both pointers name the same matrix, so the function must square it from its old values.
    orvix_matrix_multiply_assign(&self, &self);
    Matrix expected = a;
    expected *= a;
    EXPECT_BITS(ToCpp<Matrix>(self), expected);
}

TEST(CInterface, InPlaceFunctionsMatchTheMembers)
{
    Matrix m = SampleMatrix();
    OrvixMatrix cm = ToC<OrvixMatrix>(m);
    orvix_matrix_inverse_in_place(&cm);
    m.Inverse();
    EXPECT_BITS(ToCpp<Matrix>(cm), m);

    Vector3 v(3.0f, -4.0f, 12.0f);
    OrvixVector3 cv = ToC<OrvixVector3>(v);
    // Uses the inverse computed above. The check before it has shown that cm and m hold the same
    // bits, so a difference here comes from the transform.
    orvix_vector3_transform_coord_in_place(&cv, &cm);
    v.TransformCoord(m);
    EXPECT_BITS(ToCpp<Vector3>(cv), v);

    Quaternion q(0.1f, 0.2f, 0.3f, 0.9f);
    OrvixQuaternion cq = ToC<OrvixQuaternion>(q);
    orvix_quaternion_rotate_y(&cq, 0.4f);
    q.RotateY(0.4f);
    EXPECT_BITS(ToCpp<Quaternion>(cq), q);
}

TEST(CInterface, TruthValuesAreZeroOrOne)
{
    const OrvixVector3 a{1.0f, 2.0f, 3.0f};
    const OrvixVector3 b{1.0f, 2.0f, 3.0f};
    const OrvixVector3 c{NaN, 2.0f, 3.0f};
    // Compared with 1 rather than tested for non-zero, since C callers may rely on the exact
    // value.
    EXPECT_EQ(orvix_vector3_equals(&a, &b), 1);
    // A NaN component is unequal to itself, so passing the same pointer twice must not be taken as
    // a shortcut to equality.
    EXPECT_EQ(orvix_vector3_equals(&c, &c), 0);
    EXPECT_EQ(orvix_vector3_not_equals(&c, &c), 1);
    EXPECT_EQ(orvix_vector3_is_nan_or_inf(&c), 1);
    EXPECT_EQ(orvix_math_is_inf(Inf), 1);
    EXPECT_EQ(orvix_math_is_nan_double(1.0), 0);
    OrvixMatrix identity;
    orvix_matrix_identity(&identity);
    EXPECT_EQ(orvix_matrix_is_identity(&identity), 1);
    // The function's answer must agree with the macro this test was compiled with.
    EXPECT_EQ(orvix_math_portable_math(), ORVIX_MATH_PORTABLE_MATH ? 1 : 0);
}

TEST(CInterface, OptionalOutputsMayBeNull)
{
    const Quaternion q = Quaternion::RotationAxis(Vector3(0.0f, 1.0f, 0.0f), 0.5f);
    const OrvixQuaternion cq = ToC<OrvixQuaternion>(q);
    Vector3 axis;
    float angle = 0.0f;
    q.ToAxisAngle(&axis, &angle);
    OrvixVector3 caxis{};
    float cangle = -1.0f;
    // Each output is asked for on its own and compared with the member's result, so leaving one
    // out must not change the other. The last call leaves out both.
    orvix_quaternion_to_axis_angle(&cq, &caxis, nullptr);
    EXPECT_BITS(ToCpp<Vector3>(caxis), axis);
    orvix_quaternion_to_axis_angle(&cq, nullptr, &cangle);
    EXPECT_BITS(cangle, angle);
    orvix_quaternion_to_axis_angle(&cq, nullptr, nullptr);

    const Matrix m = SampleMatrix();
    const OrvixMatrix cm = ToC<OrvixMatrix>(m);
    Vector3 scale;
    Quaternion rotation;
    Vector3 translation;
    m.Decompose(&scale, &rotation, &translation);
    OrvixQuaternion crotation{};
    orvix_matrix_decompose(&cm, nullptr, &crotation, nullptr);
    EXPECT_BITS(ToCpp<Quaternion>(crotation), rotation);

    // DecomposeMatrices into the matrix itself.
    Matrix s;
    Matrix r;
    Matrix t;
    m.DecomposeMatrices(&s, &r, &t);
    // This matrix is both the input and the rotation output, so the function must finish reading
    // it before it writes.
    OrvixMatrix same = cm;
    orvix_matrix_decompose_matrices(&same, nullptr, &same, nullptr);
    EXPECT_BITS(ToCpp<Matrix>(same), r);

    // The plane y = 2. Going from y = 0 to y = 4 crosses it halfway, hence the parameter 0.5
    // below.
    const OrvixPlane plane{{0.0f, 1.0f, 0.0f}, -2.0f};
    const OrvixVector3 start{0.0f, 0.0f, 0.0f};
    const OrvixVector3 end{0.0f, 4.0f, 0.0f};
    EXPECT_EQ(orvix_plane_intersects(&plane, &start, &end, nullptr), 1);
    EXPECT_EQ(orvix_plane_intersects_ray(&plane, &start, &end, nullptr), 1);
    float parameter = -1.0f;
    EXPECT_EQ(orvix_plane_intersects_segment(&plane, &start, &end, &parameter), 1);
    EXPECT_BITS(parameter, 0.5f);
    // A parallel line writes nothing.
    OrvixVector3 hit{7.0f, 7.0f, 7.0f};
    // Runs along X at y = 0 and so never reaches the plane. The 7s in hit must survive the call.
    const OrvixVector3 side{4.0f, 0.0f, 0.0f};
    EXPECT_EQ(orvix_plane_intersects(&plane, &start, &side, &hit), 0);
    EXPECT_BITS(ToCpp<Vector3>(hit), Vector3(7.0f, 7.0f, 7.0f));
}

TEST(CInterface, EulerAnglesOfAnUnknownOrderLeaveUniqueUnwritten)
{
    const Matrix m = Matrix::RotationEulerAngles(Vector3(0.3f, -0.5f, 0.7f), RotationOrder::XYZ);
    const OrvixMatrix cm = ToC<OrvixMatrix>(m);
    const OrvixQuaternion cq = ToC<OrvixQuaternion>(Quaternion::RotationMatrix(m));
    // Covers the three known orders, 0 to 2, and the nearest unknown value on each side.
    for (int order = -1; order <= 3; ++order) {
        const bool known = order >= 0 && order <= 2;
        // 7 is neither truth value, so it shows whether the function wrote the flag.
        int unique = 7;
        OrvixVector3 angles{};
        orvix_matrix_to_euler_angles(&angles, &cm, static_cast<OrvixRotationOrder>(order), &unique);
        bool expectedUnique = false;
        // The angles must match the member's for unknown orders too; only the flag is treated
        // differently.
        EXPECT_BITS(ToCpp<Vector3>(angles), m.ToEulerAngles(static_cast<RotationOrder>(order), &expectedUnique));
        EXPECT_EQ(unique, known ? (expectedUnique ? 1 : 0) : 7) << "order " << order;

        unique = 7;
        orvix_quaternion_to_euler_angles(&angles, &cq, static_cast<OrvixRotationOrder>(order), &unique);
        // The quaternion form is held to a plain 1 for the known orders rather than to the
        // member's answer.
        EXPECT_EQ(unique, known ? 1 : 7) << "order " << order;
        orvix_quaternion_to_euler_angles(&angles, &cq, static_cast<OrvixRotationOrder>(order), nullptr);
    }
}

TEST(CInterface, RowIndicesAreChecked)
{
    const Matrix m = SampleMatrix();
    OrvixMatrix cm = ToC<OrvixMatrix>(m);
    for (int index = 0; index < 4; ++index) {
        OrvixVector4 row;
        orvix_matrix_get_row(&row, &cm, index);
        EXPECT_BITS(ToCpp<Vector4>(row), m.GetRow(index));
    }
    const OrvixVector4 ones{1.0f, 1.0f, 1.0f, 1.0f};
    // The values just outside 0 to 3 and one far beyond.
    for (int index : {-1, 4, 1000}) {
        // Filled with 5s because a bad index must still write the output: the row becomes a
        // default Vector4 rather than keeping its old contents.
        OrvixVector4 row{5.0f, 5.0f, 5.0f, 5.0f};
        orvix_matrix_get_row(&row, &cm, index);
        EXPECT_BITS(ToCpp<Vector4>(row), Vector4());
        // Setting a row at a bad index must leave the whole matrix as it was, bit for bit.
        orvix_matrix_set_row(&cm, index, &ones);
        EXPECT_BITS(ToCpp<Matrix>(cm), m);
    }
    // A valid index still works after the rejected ones and changes row 2 alone.
    orvix_matrix_set_row(&cm, 2, &ones);
    Matrix expected = m;
    expected.SetRow(2, Vector4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_BITS(ToCpp<Matrix>(cm), expected);
}

TEST(CInterface, RandomizerHandle)
{
    // The caller owns the handle and must destroy it. The assertion stops the test on null, before
    // the handle is used.
    OrvixRandomizer* r = orvix_randomizer_create(2026);
    ASSERT_NE(r, nullptr);
    Randomizer reference(2026);
    // Both generators make the same calls in the same order. If one C call used up a different
    // number of draws, the later comparisons would drift apart.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(orvix_randomizer_get_int(r), reference.GetInt());
        EXPECT_BITS(orvix_randomizer_get_float_range(r, -3.0f, 5.0f), reference.GetFloatRange(-3.0f, 5.0f));
        EXPECT_EQ(orvix_randomizer_get_int_width(r, i, 10), reference.GetIntWidth(i, 10));
    }
    // The clone starts from the current state and then advances on its own; with a shared state,
    // the paired draws below would take turns on one sequence.
    OrvixRandomizer* copy = orvix_randomizer_clone(r);
    ASSERT_NE(copy, nullptr);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(orvix_randomizer_get_int_max(copy, 1000), orvix_randomizer_get_int_max(r, 1000));
    }
    // r is now 20 draws ahead of reference, so both are seeded again to bring them back into step.
    orvix_randomizer_set_seed(r, 5);
    reference.SetSeed(5);
    EXPECT_BITS(orvix_randomizer_get_float(r), reference.GetFloat());
    orvix_randomizer_destroy(copy);
    orvix_randomizer_destroy(r);
    // Destroying null must be harmless.
    orvix_randomizer_destroy(nullptr);
}

TEST(CInterface, ArrayAndStrideFormsMatchTheMembers)
{
    // 37 leaves a remainder for blocks of 4, 8 or 16, so leftover elements are covered too.
    constexpr std::size_t n = 37;
    // Eight floats in a row: position at byte 0, normal at 12 and uv at 24, 32 bytes in all. The
    // strided calls step over whole vertices to reach one field.
    struct Vertex {
        float position[3];
        float normal[3];
        float uv[2];
    };
    std::vector<Vertex> vertices(n);
    Randomizer r(3);
    for (Vertex& v : vertices) {
        for (float* f : {&v.position[0], &v.position[1], &v.position[2], &v.normal[0], &v.normal[1], &v.normal[2],
                         &v.uv[0], &v.uv[1]}) {
            *f = r.GetFloatRange(-10.0f, 10.0f);
        }
    }
    const Matrix m = SampleMatrix();
    const OrvixMatrix cm = ToC<OrvixMatrix>(m);
    const Quaternion q = Quaternion::Normalize(Quaternion(0.2f, -0.4f, 0.1f, 0.9f));
    const OrvixQuaternion cq = ToC<OrvixQuaternion>(q);

    std::vector<OrvixVector3> out(n);
    // Strides are in bytes and are given separately for output and input: here packed vectors are
    // written while the input advances one vertex at a time.
    orvix_vector3_transform_coord_strided(out.data(), sizeof(OrvixVector3), vertices[0].position, sizeof(Vertex), n,
                                          &cm);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_BITS(ToCpp<Vector3>(out[i]), Vector3::TransformCoord(Vector3(vertices[i].position), m));
    }
    std::vector<OrvixVector4> out4(n);
    orvix_vector3_transform_strided(out4.data(), sizeof(OrvixVector4), vertices[0].position, sizeof(Vertex), n, &cm);
    std::vector<Vertex> rotated = vertices;
    // Input and output are the same field of the same array, so this also checks the strided form
    // in place.
    orvix_vector3_transform_quaternion_strided(rotated[0].normal, sizeof(Vertex), rotated[0].normal, sizeof(Vertex), n,
                                               &cq);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_BITS(ToCpp<Vector4>(out4[i]), Vector3::Transform(Vector3(vertices[i].position), m));
        EXPECT_BITS(ToCpp<Vector3>(*reinterpret_cast<const OrvixVector3*>(rotated[i].normal)),
                    Vector3::Transform(Vector3(vertices[i].normal), q));
        // uv follows the normal directly, so a store of four floats instead of three would
        // overwrite its first value.
        EXPECT_EQ(std::memcmp(rotated[i].uv, vertices[i].uv, sizeof vertices[i].uv), 0);
    }

    // In place over a C array.
    std::vector<OrvixVector3> points(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::memcpy(&points[i], vertices[i].position, sizeof points[i]);
    }
    // The next call overwrites points, and the originals are still needed for the dot products and
    // the expected values.
    const std::vector<OrvixVector3> before = points;
    orvix_vector3_transform_coord_array(points.data(), points.data(), n, &cm);
    std::vector<float> dots(n);
    orvix_vector3_dot_array(dots.data(), before.data(), points.data(), n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 expected = Vector3::TransformCoord(ToCpp<Vector3>(before[i]), m);
        EXPECT_BITS(ToCpp<Vector3>(points[i]), expected);
        EXPECT_BITS(dots[i], Vector3::Dot(ToCpp<Vector3>(before[i]), expected));
    }
    // A count of 0 reads nothing.
    orvix_vector3_transform_coord_array(nullptr, nullptr, 0, &cm);

    // Hierarchies: a bad parent index gives 0.
    std::vector<OrvixMatrix> local(3, cm);
    std::vector<OrvixMatrix> world(3);
    // -1 marks a root, and the other entries name the parent's index, which makes a chain 0, 1, 2.
    const std::int32_t good[3] = {-1, 0, 1};
    // The last entry names itself as its parent, which must be refused.
    const std::int32_t bad[3] = {-1, 0, 2};
    EXPECT_EQ(orvix_matrix_local_to_world(world.data(), local.data(), good, 3), 1);
    // Each world matrix is the local one times its parent's world matrix. The grouping matters
    // because rounding makes float products non-associative.
    EXPECT_BITS(ToCpp<Matrix>(world[2]), Matrix::Multiply(m, Matrix::Multiply(m, m)));
    EXPECT_EQ(orvix_matrix_local_to_world(world.data(), local.data(), bad, 3), 0);
}

TEST(CInterface, ConstantsAndFrustumPlanes)
{
    OrvixVector3 v;
    orvix_vector3_unit_z(&v);
    EXPECT_BITS(ToCpp<Vector3>(v), Vector3::UnitZ);
    OrvixQuaternion q;
    orvix_quaternion_identity(&q);
    EXPECT_BITS(ToCpp<Quaternion>(q), Quaternion::Identity);
    OrvixSQTTransform t;
    orvix_sqt_transform_identity(&t);
    EXPECT_BITS(ToCpp<SQTTransform>(t), SQTTransform::Identity);
    EXPECT_BITS(orvix_math_pi(), Math::PI);
    EXPECT_BITS(orvix_math_pi_over_2(), Math::PIOver2);
    const std::string version = orvix_math_version();
    // Needed beside the next check, because an empty string has no wrong character either and
    // would pass it.
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;

    const Matrix vp = Matrix::Multiply(Matrix::LookAtLH(Vector3(1.0f, 2.0f, -5.0f), Vector3::Zero, Vector3::UnitY),
                                       Matrix::PerspectiveFovLH(1.0f, 1.5f, 0.1f, 100.0f));
    const OrvixMatrix cvp = ToC<OrvixMatrix>(vp);
    OrvixPlane planes[6];
    orvix_plane_frustum_planes(planes, &cvp);
    const std::array<Plane, 6> expected = Plane::FrustumPlanes(vp);
    for (int i = 0; i < 6; ++i) {
        // The planes must also come in the same order as the member's array.
        EXPECT_BITS(ToCpp<Plane>(planes[i]), expected[static_cast<std::size_t>(i)]);
    }
}

TEST(CInterface, PrintWritesWhatTheMemberWrites)
{
    // One conversion per component, each in a different style, so a swapped component or a changed
    // format shows in the text.
    const OrvixVector3 v{1.5f, -2.0f, 0.25f};
    const std::string c = OrvixTest::CapturePrint([&](std::FILE* f) { orvix_vector3_print(&v, "%.3f %g %e", f); });
    const std::string cpp = OrvixTest::CapturePrint([&](std::FILE* f) { ToCpp<Vector3>(v).Print("%.3f %g %e", f); });
    EXPECT_EQ(c, cpp);
    // A format the library refuses prints nothing from C either.
    const std::string refused = OrvixTest::CapturePrint([&](std::FILE* f) { orvix_vector3_print(&v, "%s %n", f); });
    // %s would take a number for a pointer and %n would write through one, so the format must be
    // turned down before any of it is printed.
    EXPECT_EQ(refused, "");
}

} // namespace
