// The camera, rotation, Euler-angle and inverse matrices against GLM's, a peer written
// independently. GLM multiplies column vectors, so its matrices are the transposes of
// this library's; a convention read the same wrong way in the code and in the bit-level
// tests would show up here.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/RotationOrder.h>
#include <OrvixMath/Vector3.h>

#include "CameraCases.h"
#include "TestSupport.h"

#include <cmath>
#include <cstring>
#include <random>

using Orvix::Matrix;
using Orvix::Quaternion;
using Orvix::RotationOrder;
using Orvix::Vector3;

using OrvixTest::CameraCase;
using OrvixTest::kCameras;

namespace {

// The transpose of GLM's matrix: element (row i, column j) here is GLM's element of row
// j, column i, which GLM indexes as g[i][j] (column first).
Matrix TransposedFromGlm(const glm::mat4& g)
{
    float e[16];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            e[4 * i + j] = g[i][j];
        }
    }
    Matrix m;
    std::memcpy(&m, e, sizeof e);
    return m;
}

glm::mat4 TransposedToGlm(const Matrix& m)
{
    float e[16];
    std::memcpy(e, &m, sizeof e);
    glm::mat4 g(1.0f);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            g[i][j] = e[4 * i + j];
        }
    }
    return g;
}

glm::vec3 ToGlm(const Vector3& v)
{
    return glm::vec3(v.X, v.Y, v.Z);
}

// Every element within tolerance * (1 + |expected|): rounding only, no convention.
::testing::AssertionResult Close(const Matrix& actual, const Matrix& expected, float tolerance)
{
    float a[16];
    float e[16];
    std::memcpy(a, &actual, sizeof a);
    std::memcpy(e, &expected, sizeof e);
    bool ok = true;
    std::string message;
    for (int i = 0; i < 16; ++i) {
        if (!(std::fabs(a[i] - e[i]) <= tolerance * (1.0f + std::fabs(e[i])))) {
            ok = false;
            message += "\n  element " + std::to_string(i) + ": " + OrvixTest::Describe(a[i]) +
                       " expected " + OrvixTest::Describe(e[i]);
        }
    }
    if (ok) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "matrices differ beyond rounding" << message;
}

const float kTolerance = 2e-6f;

const Vector3 kAngles[] = {
    Vector3(0.3f, 0.5f, 0.7f), Vector3(-1.2f, 0.9f, 2.5f), Vector3(2.9f, -0.4f, -1.8f),
    Vector3(0.0f, 1.4f, -3.0f),
};

} // namespace

TEST(MatrixCrossCheck, LookAt)
{
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(testing::Message() << "eye " << c.eye.X << ", " << c.eye.Y << ", " << c.eye.Z);
        const glm::vec3 eye = ToGlm(c.eye), target = ToGlm(c.target), up = ToGlm(c.up);
        EXPECT_TRUE(Close(Matrix::LookAtLH(c.eye, c.target, c.up),
                          TransposedFromGlm(glm::lookAtLH(eye, target, up)), kTolerance));
        EXPECT_TRUE(Close(Matrix::LookAtRH(c.eye, c.target, c.up),
                          TransposedFromGlm(glm::lookAtRH(eye, target, up)), kTolerance));
    }
}

TEST(MatrixCrossCheck, Projections)
{
    struct Case {
        float fovY, aspect, nearZ, farZ, width, height;
    };
    const Case cases[] = {
        {1.5707964f, 1.0f, 1.0f, 10.0f, 2.0f, 2.0f},
        {0.8f, 16.0f / 9.0f, 0.1f, 1000.0f, 19.2f, 10.8f},
        {2.0f, 0.75f, 3.0f, 7.0f, 640.0f, 480.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fov " << c.fovY << ", near " << c.nearZ << ", far " << c.farZ);
        EXPECT_TRUE(Close(Matrix::PerspectiveFovLH(c.fovY, c.aspect, c.nearZ, c.farZ),
                          TransposedFromGlm(glm::perspectiveLH_ZO(c.fovY, c.aspect, c.nearZ, c.farZ)),
                          kTolerance));
        EXPECT_TRUE(Close(Matrix::PerspectiveFovRH(c.fovY, c.aspect, c.nearZ, c.farZ),
                          TransposedFromGlm(glm::perspectiveRH_ZO(c.fovY, c.aspect, c.nearZ, c.farZ)),
                          kTolerance));
        // GLM's orthographic builders take the bounds of a volume this library centres.
        const float w = c.width * 0.5f, h = c.height * 0.5f;
        EXPECT_TRUE(Close(Matrix::OrthoLH(c.width, c.height, c.nearZ, c.farZ),
                          TransposedFromGlm(glm::orthoLH_ZO(-w, w, -h, h, c.nearZ, c.farZ)), kTolerance));
        EXPECT_TRUE(Close(Matrix::OrthoRH(c.width, c.height, c.nearZ, c.farZ),
                          TransposedFromGlm(glm::orthoRH_ZO(-w, w, -h, h, c.nearZ, c.farZ)), kTolerance));
    }
}

TEST(MatrixCrossCheck, AxisAndQuaternionRotations)
{
    const Vector3 axes[] = {Vector3(0.3f, -0.5f, 0.8f), Vector3(0, 0, 2), Vector3(-1, 1, 1), Vector3::UnitX};
    for (const Vector3& axis : axes) {
        for (float angle : {0.4f, -1.7f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << axis.X << ", " << axis.Y << ", " << axis.Z << " by " << angle);
            const glm::mat4 g = glm::rotate(glm::mat4(1.0f), angle, ToGlm(axis));
            EXPECT_TRUE(Close(Matrix::RotationAxis(axis, angle), TransposedFromGlm(g), kTolerance));

            const Quaternion q = Quaternion::RotationAxis(axis, angle);
            const glm::quat gq(q.W, q.X, q.Y, q.Z);
            EXPECT_TRUE(Close(Matrix::RotationQuaternion(q), TransposedFromGlm(glm::mat4_cast(gq)), kTolerance));
            EXPECT_TRUE(Close(Matrix::RotationQuaternion(q), TransposedFromGlm(g), kTolerance));
        }
    }
    EXPECT_TRUE(Close(Matrix::RotationX(0.6f), TransposedFromGlm(glm::eulerAngleX(0.6f)), kTolerance));
    EXPECT_TRUE(Close(Matrix::RotationY(0.6f), TransposedFromGlm(glm::eulerAngleY(0.6f)), kTolerance));
    EXPECT_TRUE(Close(Matrix::RotationZ(0.6f), TransposedFromGlm(glm::eulerAngleZ(0.6f)), kTolerance));
}

TEST(MatrixCrossCheck, EulerAngles)
{
    for (const Vector3& a : kAngles) {
        SCOPED_TRACE(testing::Message() << a.X << ", " << a.Y << ", " << a.Z);
        // Applied to a row vector X first, then Y, then Z: with column vectors Z * Y * X.
        const glm::mat4 xyz = glm::eulerAngleZYX(a.Z, a.Y, a.X);
        const glm::mat4 yzx = glm::eulerAngleXZY(a.X, a.Z, a.Y);
        const glm::mat4 zxy = glm::eulerAngleYXZ(a.Y, a.X, a.Z);
        EXPECT_TRUE(Close(Matrix::RotationEulerAngles(a, RotationOrder::XYZ), TransposedFromGlm(xyz), kTolerance));
        EXPECT_TRUE(Close(Matrix::RotationEulerAngles(a, RotationOrder::YZX), TransposedFromGlm(yzx), kTolerance));
        EXPECT_TRUE(Close(Matrix::RotationEulerAngles(a, RotationOrder::ZXY), TransposedFromGlm(zxy), kTolerance));

        // Reading the angles of GLM's matrices gives angles of the same rotation.
        const struct {
            RotationOrder order;
            glm::mat4 g;
        } reads[] = {{RotationOrder::XYZ, xyz}, {RotationOrder::YZX, yzx}, {RotationOrder::ZXY, zxy}};
        for (const auto& r : reads) {
            bool unique = false;
            const Vector3 back = TransposedFromGlm(r.g).ToEulerAngles(r.order, &unique);
            EXPECT_TRUE(unique);
            EXPECT_TRUE(Close(Matrix::RotationEulerAngles(back, r.order), TransposedFromGlm(r.g), 1e-5f));
        }

        // Yaw about Y, pitch about X, roll about Z; roll applied first.
        EXPECT_TRUE(Close(Matrix::RotationYawPitchRoll(a.Y, a.X, a.Z),
                          TransposedFromGlm(glm::yawPitchRoll(a.Y, a.X, a.Z)), kTolerance));
    }

    // Angles within the ranges both libraries return come back as GLM reads them.
    const Vector3 small(0.3f, -0.5f, 0.7f);
    float t1 = 0, t2 = 0, t3 = 0;
    glm::extractEulerAngleZYX(glm::eulerAngleZYX(small.Z, small.Y, small.X), t1, t2, t3);
    EXPECT_NEAR_ALL(Matrix::RotationEulerAngles(small, RotationOrder::XYZ).ToEulerAngles(RotationOrder::XYZ),
                    Vector3(t3, t2, t1), 1e-5f);
}

TEST(MatrixCrossCheck, Inverse)
{
    std::mt19937 rng(4242u);
    std::uniform_real_distribution<float> value(-3.0f, 3.0f);
    for (int i = 0; i < 100; ++i) {
        float e[16];
        for (float& v : e) {
            v = value(rng);
        }
        Matrix m;
        std::memcpy(&m, e, sizeof e);
        const glm::mat4 g = glm::inverse(TransposedToGlm(m));
        // A random matrix can be badly conditioned: scale the tolerance with its inverse.
        float largest = 0;
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                largest = std::fmax(largest, std::fabs(g[c][r]));
            }
        }
        SCOPED_TRACE(testing::Message() << "matrix " << i << ", largest element " << largest);
        EXPECT_TRUE(Close(Matrix::Inverse(m), TransposedFromGlm(g), 1e-4f * (1.0f + largest * largest)));
    }
    const Matrix affine = Matrix::Multiply(
        Matrix::Multiply(Matrix::Scaling(2, 0.5f, 3), Matrix::RotationEulerAngles(Vector3(0.3f, 1.1f, -2.0f), RotationOrder::ZXY)),
        Matrix::Translation(4, -5, 6));
    EXPECT_TRUE(Close(Matrix::Inverse(affine), TransposedFromGlm(glm::inverse(TransposedToGlm(affine))), 1e-5f));
}
