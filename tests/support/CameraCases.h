#pragma once

// Camera placements shared by the look-at suites: general positions, a non-unit up
// tilted towards the view, and up along a world axis other than Y.

#include <OrvixMath/Vector3.h>

namespace OrvixTest {

struct CameraCase {
    Orvix::Vector3 eye, target, up;
};

// clang-format off
inline const CameraCase kCameras[] = {
    {Orvix::Vector3(1, 2, 3), Orvix::Vector3(-4, 0.5f, 7), Orvix::Vector3(0, 1, 0)},
    {Orvix::Vector3(-10, 3, 0.25f), Orvix::Vector3(2, -1, -5), Orvix::Vector3(0.2f, 1, -0.1f)},
    {Orvix::Vector3(0, 0, -5), Orvix::Vector3(0, 0, 0), Orvix::Vector3(0, 3, 0)},
    {Orvix::Vector3(5, 5, 5), Orvix::Vector3(0, 0, 0), Orvix::Vector3(0, 0, 1)},
};
// clang-format on

} // namespace OrvixTest
