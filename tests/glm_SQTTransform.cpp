// SQTTransform's matrix and the affine transformation against GLM's translate * rotate *
// scale for column vectors.
#include <OrvixMath/OrvixMath.h>

#include "TestSupport.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cstring>

using Orvix::Matrix;
using Orvix::Quaternion;
using Orvix::SQTTransform;
using Orvix::Vector3;

namespace {

// GLM keeps column vectors in column-major storage: the same sixteen floats as this
// library's row-vector matrix stored row by row.
Matrix FromGlm(const glm::mat4& m)
{
    Matrix result;
    std::memcpy(static_cast<void*>(&result), glm::value_ptr(m), sizeof result);
    return result;
}

glm::vec3 ToGlm(const Vector3& v) { return glm::vec3(v.X, v.Y, v.Z); }
glm::quat ToGlm(const Quaternion& q) { return glm::quat(q.W, q.X, q.Y, q.Z); }

// A unit quaternion with all four components non-zero.
Quaternion GeneralRotation()
{
    return Quaternion::Normalize(Quaternion(0.3f, -0.5f, 0.2f, 0.78f));
}

} // namespace

TEST(SQTTransform, MatrixIsGlmTranslateRotateScale)
{
    const Quaternion q = GeneralRotation();
    const Matrix m(SQTTransform(Vector3(2, 3, 4), q, Vector3(1, 2, 3)));
    // The same convention as GLM's translate * rotate * scale for column vectors.
    const glm::mat4 g = glm::translate(glm::mat4(1.0f), glm::vec3(1, 2, 3)) * glm::mat4_cast(ToGlm(q)) *
                        glm::scale(glm::mat4(1.0f), glm::vec3(2, 3, 4));
    EXPECT_NEAR_ALL(m, FromGlm(g), 1e-6f);
}

TEST(AffineTransformation, GeneralCaseAgreesWithGlm)
{
    const Vector3 s(1.5f, 0.5f, 2.0f);
    const Vector3 c(-1.0f, 2.0f, 0.5f);
    const Vector3 t(3.0f, -4.0f, 1.0f);
    const Quaternion q = GeneralRotation();
    const Matrix m = Matrix::AffineTransformation(s, c, q, t);
    const glm::mat4 g = glm::translate(glm::mat4(1.0f), ToGlm(t) + ToGlm(c)) * glm::mat4_cast(ToGlm(q)) *
                        glm::translate(glm::mat4(1.0f), -ToGlm(c)) *
                        glm::scale(glm::mat4(1.0f), ToGlm(s));
    EXPECT_NEAR_ALL(m, FromGlm(g), 1e-5f);
}
