#pragma once

// Conversions between this library's records and GLM's, for the suites that check the
// conventions against GLM. GLM multiplies column vectors and stores a matrix column by
// column; this library multiplies row vectors and stores rows. So the sixteen floats of
// a GLM matrix in storage order are the same transform's matrix here, element for
// element (as matrices, each is the other's transpose): the conversions copy.

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/intersect.hpp>
#include <glm/gtx/quaternion.hpp>

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector3.h>

#include <cstring>

namespace OrvixTest {

inline Orvix::Matrix FromGlm(const glm::mat4& g)
{
    Orvix::Matrix m;
    std::memcpy(static_cast<void*>(&m), glm::value_ptr(g), sizeof m);
    return m;
}

inline glm::mat4 ToGlm(const Orvix::Matrix& m)
{
    glm::mat4 g;
    std::memcpy(glm::value_ptr(g), &m, sizeof m);
    return g;
}

inline glm::vec3 ToGlm(const Orvix::Vector3& v)
{
    return glm::vec3(v.X, v.Y, v.Z);
}

inline Orvix::Vector3 FromGlm(const glm::vec3& v)
{
    return Orvix::Vector3(v.x, v.y, v.z);
}

// GLM's quaternion constructor takes w first.
inline glm::quat ToGlm(const Orvix::Quaternion& q)
{
    return glm::quat(q.W, q.X, q.Y, q.Z);
}

inline Orvix::Quaternion FromGlm(const glm::quat& q)
{
    return Orvix::Quaternion(q.x, q.y, q.z, q.w);
}

} // namespace OrvixTest
