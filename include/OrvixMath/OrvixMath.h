#pragma once

// Umbrella header: every public class of the library.
#include <OrvixMath/BoundingBox.h>
#include <OrvixMath/BoundingSphere.h>
#include <OrvixMath/Containment.h>
#include <OrvixMath/Export.h>
#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Randomizer.h>
#include <OrvixMath/RotationOrder.h>
#include <OrvixMath/SQTTransform.h>
#include <OrvixMath/Triangle.h>
#include <OrvixMath/Vector2.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

/// Single-precision 3D math whose results have the same bits on every compiler, flag set
/// and platform.
///
/// Value classes: Vector2, Vector3, Vector4, Quaternion, Matrix, Plane, SQTTransform,
/// BoundingBox, BoundingSphere and Triangle; the scalar helpers of Math; the generator
/// Randomizer; the enumerations RotationOrder and Containment. Matrices are stored row by
/// row and act on row vectors (p' = p * M), so applying A and then B is A * B. Each member
/// documents the order of its operations, which fixes its result bits; the sine, cosine,
/// tangent and arc functions are the library's own, correctly rounded. Stream.h adds
/// operator<< for std::ostream.
namespace Orvix {}
