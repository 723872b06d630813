#pragma once

#include <OrvixMath/OrvixMath.h>

// Copies of the library's constants and a result computed from them, all made by a
// static initialiser in StaticCopies.cpp, before main runs.
struct StaticCopies {
    Orvix::Matrix Identity;
    Orvix::SQTTransform Transform;
    Orvix::Quaternion Rotation;
    Orvix::Vector3 One;
    Orvix::Vector3 UnitY;
    Orvix::Vector2 UnitX;
    float PI;
    Orvix::Matrix FromTransform; // Matrix(SQTTransform::Identity)
    Orvix::Vector3 Turned;       // UnitX rotated a quarter turn about UnitY
};

const StaticCopies& GetStaticCopies();
