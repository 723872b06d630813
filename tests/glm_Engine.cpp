// The bounding volumes, ray tests, further projections, affine inverse, element-wise
// arithmetic and the arc-tangent Euler readback against GLM. Each test prints the largest
// difference it saw ("agreement: ..."), the figures the README quotes.
#include <OrvixMath/OrvixMath.h>

#include "GlmInterop.h"
#include "RandomInputs.h"
#include "Rotations.h"
#include "TestSupport.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

using Orvix::BoundingBox;
using Orvix::BoundingSphere;
using Orvix::Containment;
using Orvix::Matrix;
using Orvix::Plane;
using Orvix::RotationOrder;
using Orvix::Triangle;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::FromGlm;
using OrvixTest::ToGlm;

namespace {

// The largest relative difference |a - e| / (1 + |e|) seen, printed at the end.
class Worst {
public:
    // Keeps the pointer, not a copy of the text, so the label must outlive the object; the tests
    // pass string literals.
    explicit Worst(const char* what) : what_(what) {}
    // Printing happens when the tracker leaves its test's scope, after the EXPECT lines there, so
    // the figure appears for a failed bound as well.
    ~Worst() { std::printf("agreement: %-44s %.3g\n", what_, static_cast<double>(worst_)); }
    // A copy would print a second line for the same measurement when it was destroyed.
    Worst(const Worst&) = delete;
    Worst& operator=(const Worst&) = delete;
    // The 1 in the divisor makes the measure absolute near zero and relative for large values:
    // 0.01 against 0 gives 0.01, while 101 against 100 gives 1/101, about 0.0099.
    void Add(float actual, float expected)
    {
        worst_ = std::max(worst_, std::fabs(actual - expected) / (1.0f + std::fabs(expected)));
    }
    // Compares the sixteen floats pairwise in storage order, so a GLM result has to go through
    // FromGlm first to be in the same layout.
    void Add(const Matrix& actual, const Matrix& expected)
    {
        const float* a = actual.data();
        const float* e = expected.data();
        for (int i = 0; i < 16; ++i) {
            Add(a[i], e[i]);
        }
    }
    float Get() const { return worst_; }

private:
    const char* what_;
    // Stays 0 if nothing is added, and 0 passes every upper bound. The tests that skip samples
    // therefore also check how many they really compared.
    float worst_ = 0.0f;
};

// One generator serves all tests in the process. The fixed seed repeats the inputs from run to
// run, but a test's own numbers depend on what was drawn before it, so adding a draw or filtering
// tests shifts the later inputs.
std::mt19937& Gen()
{
    static std::mt19937 gen(2026);
    return gen;
}

// The distribution is built anew per call and keeps no state; lo must not exceed hi.
float Uniform(float lo, float hi)
{
    return std::uniform_real_distribution<float>(lo, hi)(Gen());
}

// The order in which the three arguments are evaluated is up to the compiler, so the same seed may
// put the draws in different components on another toolchain.
Vector3 RandomVector(float range)
{
    return Vector3(Uniform(-range, range), Uniform(-range, range), Uniform(-range, range));
}

Matrix RandomAffine()
{
    // With row vectors the left factor acts first, so the scale is applied along the original axes
    // and the rotation follows. The factors are at least 0.2, which keeps their product at 0.008
    // or more and the matrix invertible for the inverse tests.
    Matrix m = Matrix::Scaling(Uniform(0.2f, 3.0f), Uniform(0.2f, 3.0f), Uniform(0.2f, 3.0f)) *
               Matrix::RotationAxis(RandomVector(1.0f), Uniform(-3.0f, 3.0f));
    const Vector3 t = RandomVector(50.0f);
    m.Translate(t);
    return m;
}

TEST(GlmEngine, OffCenterProjections)
{
    Worst perspective("PerspectiveOffCenterLH/RH vs frustumLH/RH_ZO");
    Worst ortho("OrthoOffCenterLH/RH vs orthoLH/RH_ZO");
    for (int i = 0; i < 1000; ++i) {
        // The window always straddles the view axis, with left and bottom negative and right and
        // top positive, so its width and height are at least 0.2. The far plane lies at least 1
        // beyond the near one, so no divisor comes close to zero.
        const float l = Uniform(-3.0f, -0.1f);
        const float r = Uniform(0.1f, 3.0f);
        const float b = Uniform(-3.0f, -0.1f);
        const float t = Uniform(0.1f, 3.0f);
        const float n = Uniform(0.05f, 2.0f);
        const float f = n + Uniform(1.0f, 500.0f);
        // GLM 0.9.9's frustumLH_ZO gives the window's offset the right-handed sign (its third
        // column maps left..right to 1..-1 off centre), so the left-handed form is compared
        // with the right-handed one after mirroring view z, (x, y, z) -> (x, y, -z).
        perspective.Add(Matrix::PerspectiveOffCenterLH(l, r, b, t, n, f),
                        Matrix::Scaling(1, 1, -1) * FromGlm(glm::frustumRH_ZO(l, r, b, t, n, f)));
        // clang-format off
        perspective.Add(Matrix::PerspectiveOffCenterRH(l, r, b, t, n, f), FromGlm(glm::frustumRH_ZO(l, r, b, t, n, f)));
        // The orthographic forms need no mirroring: each is compared directly with GLM's matrix of
        // the same handedness.
        ortho.Add(Matrix::OrthoOffCenterLH(l, r, b, t, n, f), FromGlm(glm::orthoLH_ZO(l, r, b, t, n, f)));
        ortho.Add(Matrix::OrthoOffCenterRH(l, r, b, t, n, f), FromGlm(glm::orthoRH_ZO(l, r, b, t, n, f)));
        // clang-format on
    }
    EXPECT_LT(perspective.Get(), 1e-6f);
    EXPECT_LT(ortho.Get(), 1e-6f);
}

// Depth after the divide by w of a view-space point.
float Depth(const Matrix& m, const Vector3& p)
{
    const Vector4 clip = Vector3::Transform(p, m);
    return clip.Z / clip.W;
}

// The GLM counterpart of Depth, with the matrix on the left of a column vector. Neither divides
// with a guard, so the caller must pass points whose w is not zero.
float GlmDepth(const glm::mat4& g, const Vector3& p)
{
    const glm::vec4 clip = g * glm::vec4(p.X, p.Y, p.Z, 1.0f);
    return clip.z / clip.w;
}

// The reversed forms are checked through the depths they produce, not matrix by matrix: a reversed
// depth must be one minus the ordinary depth of the same point, so the near plane goes from 0 to 1
// and the far plane from 1 to 0.
TEST(GlmEngine, ReversedAndInfiniteDepths)
{
    Worst reversed("reversed depth vs 1 - perspectiveLH/RH_ZO depth");
    Worst infinite("infinite far depth vs infinitePerspectiveLH/RH");
    Worst infiniteReversed("infinite reversed depth vs 1 - infinite depth");
    Worst xy("x, y of the new perspectives vs perspectiveLH_ZO");
    for (int i = 0; i < 200; ++i) {
        // The angle is in radians and stays below pi, where the tangent of its half is still
        // finite.
        const float fov = Uniform(0.3f, 2.5f);
        const float aspect = Uniform(0.5f, 2.5f);
        const float n = Uniform(0.05f, 2.0f);
        const float f = n + Uniform(10.0f, 1000.0f);
        const glm::mat4 lh = glm::perspectiveLH_ZO(fov, aspect, n, f);
        const glm::mat4 rh = glm::perspectiveRH_ZO(fov, aspect, n, f);
        const glm::mat4 ilh = glm::infinitePerspectiveLH(fov, aspect, n); // depth -1..1
        const glm::mat4 irh = glm::infinitePerspectiveRH(fov, aspect, n);
        const Matrix rlh = Matrix::PerspectiveFovReversedLH(fov, aspect, n, f);
        const Matrix rrh = Matrix::PerspectiveFovReversedRH(fov, aspect, n, f);
        const Matrix olh = Matrix::PerspectiveFovInfiniteLH(fov, aspect, n);
        const Matrix orh = Matrix::PerspectiveFovInfiniteRH(fov, aspect, n);
        const Matrix qlh = Matrix::PerspectiveFovInfiniteReversedLH(fov, aspect, n);
        const Matrix qrh = Matrix::PerspectiveFovInfiniteReversedRH(fov, aspect, n);
        // M11 and M22 scale x and y and do not depend on how depth is mapped, so the reversed,
        // infinite and infinite reversed forms share one peer. Both are diagonal elements, which a
        // transpose leaves in place.
        for (const Matrix* m : {&rlh, &olh, &qlh}) {
            xy.Add(m->M11, FromGlm(lh).M11);
            xy.Add(m->M22, FromGlm(lh).M22);
        }
        for (int k = 0; k < 20; ++k) {
            // Depths run from the near to the far plane, so w stays positive. The infinite forms
            // are sampled over the same finite stretch.
            const float z = n + (f - n) * Uniform(0.0f, 1.0f);
            const Vector3 p(Uniform(-1.0f, 1.0f) * z, Uniform(-1.0f, 1.0f) * z, z);
            // The same point mirrored for the right-handed matrices, which look down negative z.
            const Vector3 q(p.X, p.Y, -z);
            // clang-format off
            reversed.Add(Depth(rlh, p), 1.0f - GlmDepth(lh, p));
            reversed.Add(Depth(rrh, q), 1.0f - GlmDepth(rh, q));
            // Stretches this library's 0..1 depth to GLM's -1..1 before comparing: a point on the
            // near plane has depth 0 here, and 0 * 2 - 1 = -1 is GLM's value.
            infinite.Add(Depth(olh, p) * 2.0f - 1.0f, GlmDepth(ilh, p));
            infinite.Add(Depth(orh, q) * 2.0f - 1.0f, GlmDepth(irh, q));
            // GLM's depth is first brought to 0..1 and then flipped: -1 at the near plane becomes
            // 0 and then 1, while values approaching 1 far away end near 0.
            infiniteReversed.Add(Depth(qlh, p), 1.0f - (GlmDepth(ilh, p) + 1.0f) * 0.5f);
            infiniteReversed.Add(Depth(qrh, q), 1.0f - (GlmDepth(irh, q) + 1.0f) * 0.5f);
            // clang-format on
        }
    }
    EXPECT_LT(reversed.Get(), 2e-6f);
    EXPECT_LT(infinite.Get(), 2e-6f);
    EXPECT_LT(infiniteReversed.Get(), 2e-6f);
    EXPECT_LT(xy.Get(), 1e-6f);
}

// A point is in GLM's clip volume (0 <= z <= w) when its clip coordinates say so; the
// planes of this library must say the same away from the boundary.
TEST(GlmEngine, FrustumPlanesOfTheNewProjections)
{
    struct Case {
        const char* name;
        Matrix projection;
        // Describes the same volume with ordinary depth, even for the reversed entries: reversing
        // swaps the roles of the near and far planes but does not move the boundary.
        glm::mat4 peer;
        bool infinite;
        // Read only together with infinite, to choose which plane to skip; the finite reversed
        // entry can leave it false because all six of its planes are valid.
        bool reversed;
    };
    const float fov = 1.1f;
    const float aspect = 1.4f;
    const float n = 0.5f;
    const float f = 60.0f;
    // An eye off the axes with a tilted line of sight makes the planes depend on the view as well
    // as the projection.
    const Matrix view = Matrix::LookAtLH(Vector3(3, 2, -10), Vector3(0, 0, 5), Vector3(0, 1, 0));
    const Case cases[] = {
        {"reversed LH", Matrix::PerspectiveFovReversedLH(fov, aspect, n, f), glm::perspectiveLH_ZO(fov, aspect, n, f),
         false, false},
        {"infinite LH", Matrix::PerspectiveFovInfiniteLH(fov, aspect, n), glm::infinitePerspectiveLH(fov, aspect, n),
         true, false},
        {"infinite reversed LH", Matrix::PerspectiveFovInfiniteReversedLH(fov, aspect, n),
         glm::infinitePerspectiveLH(fov, aspect, n), true, true},
        {"off-centre LH", Matrix::PerspectiveOffCenterLH(-0.2f, 0.5f, -0.3f, 0.1f, n, f),
         glm::frustumRH_ZO(-0.2f, 0.5f, -0.3f, 0.1f, n, f) * glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)), false,
         false},
        {"ortho off-centre LH", Matrix::OrthoOffCenterLH(-4, 9, -2, 3, n, f),
         glm::orthoLH_ZO(-4.0f, 9.0f, -2.0f, 3.0f, n, f), false, false},
    };
    int compared = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The planes are taken from view times projection, so they can be tested against
        // world-space points directly. GLM composes the same map in the opposite order on the next
        // line.
        const auto planes = Plane::FrustumPlanes(view * c.projection);
        const glm::mat4 peer = c.peer * ToGlm(view);
        for (int i = 0; i < 4000; ++i) {
            const Vector3 p = RandomVector(80.0f);
            const glm::vec4 clip = peer * glm::vec4(p.X, p.Y, p.Z, 1.0f);
            // The width of the undecided band around the boundary grows with w, as the rounding of
            // clip coordinates does, and the constant keeps it above zero where w is small.
            const float margin = 1e-3f * std::fabs(clip.w) + 1e-3f;
            // GLM's infinite form has depth -1..1 and no far plane.
            const float zLow = c.infinite ? -clip.w : 0.0f;
            // The smallest of the signed clip-space distances, positive only inside. For clip (2,
            // 0, 5) with w = 10 and a finite far plane they are 12, 8, 10, 10, 5 and 5, so the
            // result is 5. Behind the eye w is negative, and then w + x and w - x cannot both be
            // positive. The 1e30 keeps a missing far plane from ever being the minimum.
            const float lowest = std::min({clip.x + clip.w, clip.w - clip.x, clip.y + clip.w, clip.w - clip.y,
                                           clip.z - zLow, c.infinite ? 1e30f : clip.w - clip.z});
            if (std::fabs(lowest) < margin) {
                continue;
            }
            bool inside = true;
            // The plane at infinity has index 5 with ordinary depth and index 4 with reversed
            // depth, so the skipped index depends on the case.
            for (std::size_t k = 0; k < 6; ++k) {
                if (c.infinite && k == (c.reversed ? 4u : 5u)) {
                    continue; // the documented degenerate plane
                }
                // The normals point inward, so a point is inside when no plane gives it a negative
                // value.
                inside = inside && Plane::DotCoord(planes[k], p) >= 0.0f;
            }
            EXPECT_EQ(inside, lowest > 0.0f) << p.X << ", " << p.Y << ", " << p.Z;
            ++compared;
        }
    }
    // Five cases of 4000 points make 20000 samples, so this fails if about a quarter of them fell
    // into the skipped band.
    EXPECT_GT(compared, 15000);
}

TEST(GlmEngine, AffineInverseAndInverseTranspose)
{
    Worst affine("InverseAffine vs affineInverse");
    Worst transpose("InverseTranspose vs inverseTranspose");
    Worst oursExact("InverseAffine vs the double-precision inverse");
    Worst peerExact("affineInverse (GLM) vs the double-precision inverse");
    for (int i = 0; i < 2000; ++i) {
        const Matrix m = RandomAffine();
        // The reference is inverted in double precision from the same float matrix and rounded to
        // float only at the end.
        const Matrix exact = FromGlm(glm::mat4(glm::inverse(glm::dmat4(ToGlm(m)))));
        // This and the next figure are printed without a bound; they show how far each library is
        // from the reference when the two differ.
        oursExact.Add(Matrix::InverseAffine(m), exact);
        peerExact.Add(FromGlm(glm::affineInverse(ToGlm(m))), exact);
        affine.Add(Matrix::InverseAffine(m), FromGlm(glm::affineInverse(ToGlm(m))));
        // All sixteen elements count, so the part that comes from the translation is compared too,
        // not just the 3x3 block used for normals.
        transpose.Add(Matrix::InverseTranspose(m), FromGlm(glm::inverseTranspose(ToGlm(m))));
    }
    EXPECT_LT(affine.Get(), 1e-5f);
    EXPECT_LT(transpose.Get(), 1e-5f);
}

TEST(GlmEngine, ElementWiseArithmetic)
{
    Worst arithmetic("Matrix + - and * float vs GLM's operators");
    for (int i = 0; i < 500; ++i) {
        const Matrix a = RandomAffine();
        const Matrix b = RandomAffine();
        const float w = Uniform(-2.0f, 2.0f);
        arithmetic.Add(a + b, FromGlm(ToGlm(a) + ToGlm(b)));
        arithmetic.Add(a - b, FromGlm(ToGlm(a) - ToGlm(b)));
        arithmetic.Add(a * w, FromGlm(ToGlm(a) * w));
        // A blend written with the float on either side. The exact zero demanded below needs both
        // sides to round each product before adding; fusing multiply and add on one side only
        // would break it.
        arithmetic.Add(w * a + b * (1.0f - w), FromGlm(ToGlm(a) * w + ToGlm(b) * (1.0f - w)));
    }
    EXPECT_EQ(arithmetic.Get(), 0.0f); // element-wise, one rounding each
}

TEST(GlmEngine, RaySphere)
{
    Worst distance("BoundingSphere::IntersectsRay vs intersectRaySphere");
    Worst oursExact("BoundingSphere::IntersectsRay vs exact entry");
    Worst peerExact("intersectRaySphere (GLM, float) vs exact entry");
    int hits = 0;
    for (int i = 0; i < 20000; ++i) {
        const BoundingSphere s(RandomVector(20.0f), Uniform(0.5f, 5.0f));
        const Vector3 origin = RandomVector(40.0f);
        // The ray aims at a random point around the centre, which gives both hits and misses. The
        // unit length is needed by GLM's function and by the projection onto dir below.
        const Vector3 dir = Vector3::Normalize(s.Center + RandomVector(6.0f) - origin);
        if (s.Contains(origin)) {
            continue; // GLM reports the exit there, this library 0
        }
        float t = 0.0f;
        float gt = 0.0f;
        const bool ours = s.IntersectsRay(origin, dir, &t);
        const bool peer = glm::intersectRaySphere(ToGlm(origin), ToGlm(dir), ToGlm(s.Center), s.Radius * s.Radius, gt);
        // Grazing rays may be decided either way by rounding.
        const Vector3 toCenter = s.Center - origin;
        const float along = Vector3::Dot(toCenter, dir);
        // Distance from the centre to the ray's line, by Pythagoras. For toCenter (3, 4, 0) and
        // dir (1, 0, 0), along is 3 and the miss is sqrt(25 - 9) = 4. The fabs covers a slightly
        // negative difference when the line runs through the centre.
        const float miss = std::sqrt(std::fabs(toCenter.GetLengthSquared() - along * along));
        if (std::fabs(miss - s.Radius) < 1e-3f * s.Radius) {
            continue;
        }
        EXPECT_EQ(ours, peer) << i;
        if (ours && peer) {
            distance.Add(t, gt);
            // The exact entry of the float inputs, in long double.
            using LD = long double;
            const LD ox = static_cast<LD>(origin.X - s.Center.X);
            const LD oy = static_cast<LD>(origin.Y - s.Center.Y);
            const LD oz = static_cast<LD>(origin.Z - s.Center.Z);
            const LD dx = static_cast<LD>(dir.X);
            const LD dy = static_cast<LD>(dir.Y);
            const LD dz = static_cast<LD>(dir.Z);
            const LD radius = static_cast<LD>(s.Radius);
            const LD b = ox * dx + oy * dy + oz * dz;
            const LD a = dx * dx + dy * dy + dz * dz;
            const LD c = ox * ox + oy * oy + oz * oz - radius * radius;
            // Here b is half the usual linear coefficient, so the factors 2 and 4 drop out, and
            // the minus sign picks the nearer root. An offset of (-10, 0, 0), dir (1, 0, 0) and
            // radius 2 give b = -10, c = 96 and an entry at 10 - 2 = 8. Dividing by a allows for
            // dir being of unit length only to float rounding.
            const float exact = static_cast<float>((-b - std::sqrt(b * b - a * c)) / a);
            oursExact.Add(t, exact);
            peerExact.Add(gt, exact);
            ++hits;
        }
    }
    EXPECT_GT(hits, 500);
    // Much looser than the bound on the next line: the tight check is against the long double
    // entry, not against GLM's float result.
    EXPECT_LT(distance.Get(), 1e-3f);
    EXPECT_LT(oursExact.Get(), 1e-6f);
}

TEST(GlmEngine, RayTriangle)
{
    Worst distance("Triangle::IntersectsRay vs intersectRayTriangle");
    int hits = 0;
    for (int i = 0; i < 20000; ++i) {
        const Triangle tri(RandomVector(5.0f), RandomVector(5.0f), RandomVector(5.0f));
        const Vector3 origin = RandomVector(20.0f);
        const Vector3 target = (tri.V0 + tri.V1 + tri.V2) * (1.0f / 3.0f) + RandomVector(2.0f);
        // Left unnormalised, so distances are in multiples of dir and t = 1 is the target point.
        // Both libraries are given the same vector, which keeps t and gt comparable.
        const Vector3 dir = target - origin;
        float t = 0.0f;
        glm::vec2 bary(0.0f);
        float gt = 0.0f;
        const bool ours = tri.IntersectsRay(origin, dir, false, &t);
        // GLM reports the triangle's plane behind the origin too (a negative distance).
        const bool peer = glm::intersectRayTriangle(ToGlm(origin), ToGlm(dir), ToGlm(tri.V0), ToGlm(tri.V1),
                                                    ToGlm(tri.V2), bary, gt) &&
                          gt >= 0.0f;
        if (ours != peer) {
            // Only rays within rounding of an edge (barycentrics in double) may differ.
            const glm::dvec3 o(origin.X, origin.Y, origin.Z);
            const glm::dvec3 d(dir.X, dir.Y, dir.Z);
            const glm::dvec3 v0(tri.V0.X, tri.V0.Y, tri.V0.Z);
            const glm::dvec3 e1 = glm::dvec3(tri.V1.X, tri.V1.Y, tri.V1.Z) - v0;
            const glm::dvec3 e2 = glm::dvec3(tri.V2.X, tri.V2.Y, tri.V2.Z) - v0;
            // Solves for the barycentrics with Cramer's rule; det is the common denominator of u
            // and v.
            const glm::dvec3 p = glm::cross(d, e2);
            const double det = glm::dot(e1, p);
            const double u = glm::dot(o - v0, p) / det;
            const double v = glm::dot(d, glm::cross(o - v0, e1)) / det;
            // Each of u, v and 1 - u - v is zero on one edge line, so the smallest magnitude tells
            // how close the hit is to an edge. With u = 0.3 and v = 0.69995 the third is 0.00005,
            // which is within the limit.
            const double edge = std::min({std::fabs(u), std::fabs(v), std::fabs(1.0 - u - v)});
            EXPECT_LT(edge, 1e-4) << i;
            continue;
        }
        if (ours) {
            distance.Add(t, gt);
            ++hits;
            // Front only: the ray meets the front when it runs against the plane's normal.
            const Plane plane(tri.V0, tri.V1, tri.V2);
            // Repeats a ray already known to hit with the front-only flag set, so the outcome
            // depends on the facing alone.
            EXPECT_EQ(tri.IntersectsRay(origin, dir, true, nullptr), Vector3::Dot(plane.Normal, dir) < 0.0f);
        }
    }
    EXPECT_GT(hits, 2000);
    EXPECT_LT(distance.Get(), 1e-4f);
}

// The box's faces as twelve of GLM's triangles: the nearest hit is the slab entry.
TEST(GlmEngine, RayBoxAgainstItsFaces)
{
    Worst distance("BoundingBox::IntersectsRay vs its faces' triangles");
    int hits = 0;
    for (int i = 0; i < 5000; ++i) {
        const Vector3 a = RandomVector(10.0f);
        const Vector3 b = RandomVector(10.0f);
        const BoundingBox box(Vector3::Min(a, b), Vector3::Max(a, b));
        const Vector3 origin = RandomVector(30.0f);
        // From inside, the nearest face hit is where the ray leaves the box, not an entry, so
        // there is nothing to compare.
        if (box.Contains(origin)) {
            continue;
        }
        const Vector3 dir = box.GetCenter() + RandomVector(8.0f) - origin;
        glm::vec3 c[8];
        for (int k = 0; k < 8; ++k) {
            // The bits of k choose the corner, bit 0 for X, bit 1 for Y and bit 2 for Z: k = 5 is
            // max X, min Y, max Z.
            c[k] = glm::vec3((k & 1) ? box.Max.X : box.Min.X, (k & 2) ? box.Max.Y : box.Min.Y,
                             (k & 4) ? box.Max.Z : box.Min.Z);
        }
        // Each face lists its corners around the perimeter, so the diagonal from the first to the
        // third splits it into two triangles: {0, 1, 3, 2} gives 0, 1, 3 and 0, 3, 2. Listing them
        // in plain numeric order would leave part of the face uncovered.
        const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
        bool peer = false;
        float nearest = 0.0f;
        for (const auto& q : faces) {
            for (int half = 0; half < 2; ++half) {
                glm::vec2 bary;
                float gt = 0.0f;
                const glm::vec3& v1 = c[q[half == 0 ? 1 : 2]];
                const glm::vec3& v2 = c[q[half == 0 ? 2 : 3]];
                if (glm::intersectRayTriangle(ToGlm(origin), ToGlm(dir), c[q[0]], v1, v2, bary, gt) && gt >= 0.0f) {
                    // The first hit replaces the initial 0, which would otherwise win every
                    // minimum.
                    nearest = peer ? std::min(nearest, gt) : gt;
                    peer = true;
                }
            }
        }
        float t = 0.0f;
        const bool ours = box.IntersectsRay(origin, dir, &t);
        if (ours != peer) {
            // Only grazing rays: the entry point lies on an edge within rounding.
            const Vector3 p = origin + dir * t;
            // The allowance grows with the length of dir, which also sets the scale of the
            // rounding in the entry point.
            const float slack = 1e-3f * (1.0f + dir.GetLength());
            // A hit that no face confirmed must disappear once the box is shrunk by slack on every
            // side; a ray that still hits the smaller box was not grazing.
            EXPECT_TRUE(!ours || !BoundingBox(box.Min + Vector3(slack, slack, slack) * 1.0f,
                                              box.Max - Vector3(slack, slack, slack))
                                      .IntersectsRay(origin, dir, nullptr))
                << i << " at " << p.X;
            continue;
        }
        if (ours) {
            distance.Add(t, nearest);
            ++hits;
        }
    }
    EXPECT_GT(hits, 1000);
    EXPECT_LT(distance.Get(), 1e-4f);
}

TEST(GlmEngine, TransformedBoxesHoldTheCorners)
{
    Worst tightness("BoundingBox::Transform vs GLM's transformed corners");
    for (int i = 0; i < 2000; ++i) {
        const Vector3 a = RandomVector(10.0f);
        const Vector3 b = RandomVector(10.0f);
        const BoundingBox box(Vector3::Min(a, b), Vector3::Max(a, b));
        const Matrix m = RandomAffine();
        const BoundingBox moved = BoundingBox::Transform(box, m);
        // Starts the bounds inverted and far outside the range of the data, so the first corner
        // sets both.
        glm::vec3 lo(1e30f);
        glm::vec3 hi(-1e30f);
        for (int k = 0; k < 8; ++k) {
            const glm::vec4 p = ToGlm(m) * glm::vec4((k & 1) ? box.Max.X : box.Min.X, (k & 2) ? box.Max.Y : box.Min.Y,
                                                     (k & 4) ? box.Max.Z : box.Min.Z, 1.0f);
            // An affine map keeps w at 1, so dropping it needs no divide.
            lo = glm::min(lo, glm::vec3(p));
            hi = glm::max(hi, glm::vec3(p));
        }
        // The absolute-value method is exact for an affine map: the corners' bounds.
        tightness.Add(moved.Min.X, lo.x);
        tightness.Add(moved.Min.Y, lo.y);
        tightness.Add(moved.Min.Z, lo.z);
        tightness.Add(moved.Max.X, hi.x);
        tightness.Add(moved.Max.Y, hi.y);
        tightness.Add(moved.Max.Z, hi.z);
    }
    // The faces are compared in both directions, so a box that is too loose fails just as one that
    // cuts off a corner does.
    EXPECT_LT(tightness.Get(), 1e-5f);
}

TEST(GlmEngine, TransformedSpheres)
{
    Worst sphere("BoundingSphere::Transform vs GLM (centre, column scale)");
    for (int i = 0; i < 2000; ++i) {
        const BoundingSphere s(RandomVector(10.0f), Uniform(0.1f, 5.0f));
        const Matrix m = RandomAffine();
        const BoundingSphere moved = BoundingSphere::Transform(s, m);
        const glm::mat4 g = ToGlm(m);
        const glm::vec4 c = g * glm::vec4(ToGlm(s.Center), 1.0f);
        // The images of the axes: GLM's first three columns (this library's rows).
        const glm::mat3 block(g);
        // A sphere stretched unevenly is enclosed by using the longest axis image: factors 1, 2
        // and 3 turn a radius of 2 into 6. Because RandomAffine scales before it rotates, these
        // lengths are the scale factors themselves.
        const float scale = std::max({glm::length(block[0]), glm::length(block[1]), glm::length(block[2])});
        sphere.Add(moved.Center.X, c.x);
        sphere.Add(moved.Center.Y, c.y);
        sphere.Add(moved.Center.Z, c.z);
        sphere.Add(moved.Radius, s.Radius * scale);
    }
    EXPECT_LT(sphere.Get(), 1e-5f);
}

// This library's row-vector order XYZ is GLM's column-vector Z*Y*X, and so on.
Vector3 GlmAngles(const Matrix& m, RotationOrder order)
{
    // GLM returns the angles in the order of its matrix product, leftmost first. Each case puts
    // them back as X, Y, Z: for YZX the product is X*Z*Y, so t1 is X, t2 is Z and t3 is Y.
    float t1 = 0.0f;
    float t2 = 0.0f;
    float t3 = 0.0f;
    switch (order) {
    case RotationOrder::XYZ:
        glm::extractEulerAngleZYX(ToGlm(m), t1, t2, t3);
        return Vector3(t3, t2, t1);
    case RotationOrder::YZX:
        glm::extractEulerAngleXZY(ToGlm(m), t1, t2, t3);
        return Vector3(t1, t3, t2);
    case RotationOrder::ZXY:
        glm::extractEulerAngleYXZ(ToGlm(m), t1, t2, t3);
        return Vector3(t2, t1, t3);
    }
    // Reached only for a value that is none of the three orders.
    return Vector3();
}

// Measures the difference around the circle, from 0 to pi. For 3.14 and -3.14 the plain difference
// is 6.28, but the sine and cosine fold it to about 0.003, so readings on either side of the wrap
// count as close.
float AngleDifference(float a, float b)
{
    const double d = static_cast<double>(a) - static_cast<double>(b);
    return static_cast<float>(std::fabs(std::atan2(std::sin(d), std::cos(d))));
}

TEST(GlmEngine, AccurateEulerAnglesAgreeWithGlm)
{
    Worst angles("ToEulerAnglesAccurate vs extractEulerAngle* (rad)");
    for (RotationOrder order : OrvixTest::kOrders) {
        for (int i = 0; i < 50000; ++i) {
            // The middle component is the restricted one, and the selection below moves it to the
            // axis that is in the middle of each order: Y, Z or X. The limit stays short of pi/2,
            // about 1.571, where the outer two angles stop being separately determined.
            const Vector3 a(Uniform(-3.1f, 3.1f), Uniform(-1.5f, 1.5f), Uniform(-3.1f, 3.1f));
            // The middle angle of each order within (-1.5, 1.5): the angles are unique.
            const Vector3 ordered = order == RotationOrder::XYZ   ? a
                                    : order == RotationOrder::YZX ? Vector3(a.Z, a.X, a.Y)
                                                                  : Vector3(a.Y, a.Z, a.X);
            const Matrix m = Matrix::RotationEulerAngles(ordered, order);
            const Vector3 ours = m.ToEulerAnglesAccurate(order);
            const Vector3 peer = GlmAngles(m, order);
            const float d = std::max(
                {AngleDifference(ours.X, peer.X), AngleDifference(ours.Y, peer.Y), AngleDifference(ours.Z, peer.Z)});
            // With an expected value of 0 the divisor is 1, so the figure is the plain difference
            // in radians.
            angles.Add(d, 0.0f);
        }
    }
    EXPECT_LT(angles.Get(), 2e-6f);
}

} // namespace
