// The meaning of quaternion rotations cross-checked against GLM: conversion to a matrix,
// product order, rotating a vector, axis-angle, slerp and the Euler builders.
#include <OrvixMath/OrvixMath.h>

#include "RandomInputs.h"
#include "TestSupport.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <cmath>
#include <vector>

using namespace Orvix;
using OrvixTest::RandomAngles;
using OrvixTest::RandomUnitQuaternions;

namespace {

glm::quat ToGlm(const Quaternion& q) { return glm::quat(q.W, q.X, q.Y, q.Z); }
Quaternion FromGlm(const glm::quat& q) { return Quaternion(q.x, q.y, q.z, q.w); }

// GLM matrices act on column vectors and are stored column by column, so the element
// [i][j] of a GLM matrix is M(i+1)(j+1) of the same rotation in this library.
Matrix FromGlm(const glm::mat4& m)
{
    return Matrix(m[0][0], m[0][1], m[0][2], m[0][3], m[1][0], m[1][1], m[1][2], m[1][3],
                  m[2][0], m[2][1], m[2][2], m[2][3], m[3][0], m[3][1], m[3][2], m[3][3]);
}

// Same rotation, either sign.
::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b, float tol)
{
    const float d = std::fabs(Quaternion::Dot(a, b));
    if (std::fabs(d - 1.0f) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "|dot| = " << d << " for (" << a.X << ", " << a.Y << ", " << a.Z << ", " << a.W
           << ") and (" << b.X << ", " << b.Y << ", " << b.Z << ", " << b.W << ")";
}

} // namespace

TEST(QuaternionMeaning, MatchesGlm)
{
    const std::vector<Quaternion> as = RandomUnitQuaternions(91u, 50);
    const std::vector<Quaternion> bs = RandomUnitQuaternions(92u, 50);
    const std::vector<Vector3> vs = RandomAngles(93u, 50, 5.0f);
    for (std::size_t i = 0; i < as.size(); ++i) {
        const Quaternion& a = as[i];
        const Quaternion& b = bs[i];
        // Quaternion to matrix: GLM's column-vector matrix, transposed.
        EXPECT_NEAR_ALL(Matrix::RotationQuaternion(a), FromGlm(glm::mat4_cast(ToGlm(a))), 1e-6f);
        // a then b is the Hamilton product b * a.
        EXPECT_NEAR_ALL(Quaternion::Multiply(a, b), FromGlm(ToGlm(b) * ToGlm(a)), 1e-6f);
        // Rotating a vector.
        const glm::vec3 g = ToGlm(a) * glm::vec3(vs[i].X, vs[i].Y, vs[i].Z);
        EXPECT_NEAR_ALL(Vector3::Transform(vs[i], a), Vector3(g.x, g.y, g.z), 1e-5f);
        // Axis-angle.
        const Vector3 axis = Vector3::Normalize(vs[i]);
        EXPECT_NEAR_ALL(Quaternion::RotationAxis(vs[i], 1.7f),
                        FromGlm(glm::angleAxis(1.7f, glm::vec3(axis.X, axis.Y, axis.Z))), 1e-6f);
        // Slerp, both taking the shorter arc.
        for (float t : {0.0f, 0.25f, 0.6f, 1.0f}) {
            EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, t),
                                     FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t)), 2e-6f));
            EXPECT_NEAR_ALL(Quaternion::Slerp(a, b, t), FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t)),
                            2e-6f);
        }
    }
}

TEST(QuaternionMeaning, EulerBuildersMatchGlm)
{
    // Row vectors: XYZ is Rx * Ry * Rz here, which is GLM's column-vector Rz * Ry * Rx
    // (eulerAngleZYX) transposed; likewise YZX is eulerAngleXZY and ZXY is eulerAngleYXZ.
    for (const Vector3& v : RandomAngles(94u, 40, 3.5f)) {
        const Matrix xyz = FromGlm(glm::eulerAngleZYX(v.Z, v.Y, v.X));
        const Matrix yzx = FromGlm(glm::eulerAngleXZY(v.X, v.Z, v.Y));
        const Matrix zxy = FromGlm(glm::eulerAngleYXZ(v.Y, v.X, v.Z));
        EXPECT_NEAR_ALL(Matrix::RotationQuaternion(Quaternion::RotationEulerAngles(v, RotationOrder::XYZ)),
                        xyz, 2e-6f);
        EXPECT_NEAR_ALL(Matrix::RotationQuaternion(Quaternion::RotationEulerAngles(v, RotationOrder::YZX)),
                        yzx, 2e-6f);
        EXPECT_NEAR_ALL(Matrix::RotationQuaternion(Quaternion::RotationEulerAngles(v, RotationOrder::ZXY)),
                        zxy, 2e-6f);
        // Yaw-pitch-roll is roll (Z), pitch (X), yaw (Y): the ZXY order with (pitch, yaw, roll).
        EXPECT_NEAR_ALL(Matrix::RotationQuaternion(Quaternion::RotationYawPitchRoll(v.Y, v.X, v.Z)),
                        zxy, 2e-6f);
    }
}
