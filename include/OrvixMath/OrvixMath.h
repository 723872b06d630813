#pragma once

/// Umbrella header: every public class of the library.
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
