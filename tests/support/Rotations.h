#pragma once

// The rotation orders and a comparison of rotations, shared by the rotation suites.

#include <OrvixMath/Quaternion.h>
#include <OrvixMath/RotationOrder.h>

#include <gtest/gtest.h>

#include <cmath>

namespace OrvixTest {

// Every value of RotationOrder.
inline const Orvix::RotationOrder kOrders[] = {Orvix::RotationOrder::XYZ, Orvix::RotationOrder::YZX,
                                               Orvix::RotationOrder::ZXY};

inline const char* OrderName(Orvix::RotationOrder order)
{
    switch (order) {
    case Orvix::RotationOrder::XYZ:
        return "XYZ";
    case Orvix::RotationOrder::YZX:
        return "YZX";
    case Orvix::RotationOrder::ZXY:
        return "ZXY";
    }
    return "invalid";
}

// The same rotation, either sign: |a . b| within tol of 1.
inline ::testing::AssertionResult SameRotation(const Orvix::Quaternion& a, const Orvix::Quaternion& b, float tol)
{
    const float d = std::fabs(Orvix::Quaternion::Dot(a, b));
    if (std::fabs(d - 1.0f) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "|dot| = " << d << " for (" << a.X << ", " << a.Y << ", " << a.Z << ", "
                                         << a.W << ") and (" << b.X << ", " << b.Y << ", " << b.Z << ", " << b.W << ")";
}

} // namespace OrvixTest
