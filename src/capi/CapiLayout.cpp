// The C structs and the C++ classes have the same layout: size, alignment and the offset
// of every field. The C interface copies values as bytes and hands arrays over as they
// are, so any difference would be a wrong result; it fails the build instead.
#include "detail/FloatGuard.h"
#include "capi/CApi.h"

#include <cstddef>

namespace {

using namespace Orvix;

#define ORVIX_CAPI_SAME_SIZE(C, Cpp)                                                                                   \
  static_assert(sizeof(C) == sizeof(Cpp), #C " and " #Cpp " differ in size");                                          \
  static_assert(alignof(C) == alignof(Cpp), #C " and " #Cpp " differ in alignment");                                   \
  static_assert(std::is_standard_layout<C>::value && std::is_trivially_copyable<C>::value,                             \
                #C " must stay a plain struct")
#define ORVIX_CAPI_SAME_OFFSET(C, Cpp, field)                                                                          \
  static_assert(offsetof(C, field) == offsetof(Cpp, field), #C "." #field " is not where " #Cpp "::" #field " is")

ORVIX_CAPI_SAME_SIZE(OrvixVector2, Vector2);
ORVIX_CAPI_SAME_OFFSET(OrvixVector2, Vector2, X);
ORVIX_CAPI_SAME_OFFSET(OrvixVector2, Vector2, Y);

ORVIX_CAPI_SAME_SIZE(OrvixVector3, Vector3);
ORVIX_CAPI_SAME_OFFSET(OrvixVector3, Vector3, X);
ORVIX_CAPI_SAME_OFFSET(OrvixVector3, Vector3, Y);
ORVIX_CAPI_SAME_OFFSET(OrvixVector3, Vector3, Z);

ORVIX_CAPI_SAME_SIZE(OrvixVector4, Vector4);
ORVIX_CAPI_SAME_OFFSET(OrvixVector4, Vector4, X);
ORVIX_CAPI_SAME_OFFSET(OrvixVector4, Vector4, Y);
ORVIX_CAPI_SAME_OFFSET(OrvixVector4, Vector4, Z);
ORVIX_CAPI_SAME_OFFSET(OrvixVector4, Vector4, W);

ORVIX_CAPI_SAME_SIZE(OrvixQuaternion, Quaternion);
ORVIX_CAPI_SAME_OFFSET(OrvixQuaternion, Quaternion, X);
ORVIX_CAPI_SAME_OFFSET(OrvixQuaternion, Quaternion, Y);
ORVIX_CAPI_SAME_OFFSET(OrvixQuaternion, Quaternion, Z);
ORVIX_CAPI_SAME_OFFSET(OrvixQuaternion, Quaternion, W);

ORVIX_CAPI_SAME_SIZE(OrvixMatrix, Matrix);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M11);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M12);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M13);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M14);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M21);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M22);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M23);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M24);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M31);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M32);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M33);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M34);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M41);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M42);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M43);
ORVIX_CAPI_SAME_OFFSET(OrvixMatrix, Matrix, M44);

ORVIX_CAPI_SAME_SIZE(OrvixPlane, Plane);
ORVIX_CAPI_SAME_OFFSET(OrvixPlane, Plane, Normal);
ORVIX_CAPI_SAME_OFFSET(OrvixPlane, Plane, D);

ORVIX_CAPI_SAME_SIZE(OrvixSQTTransform, SQTTransform);
ORVIX_CAPI_SAME_OFFSET(OrvixSQTTransform, SQTTransform, Scale);
ORVIX_CAPI_SAME_OFFSET(OrvixSQTTransform, SQTTransform, Rotation);
ORVIX_CAPI_SAME_OFFSET(OrvixSQTTransform, SQTTransform, Translation);

ORVIX_CAPI_SAME_SIZE(OrvixBoundingBox, BoundingBox);
ORVIX_CAPI_SAME_OFFSET(OrvixBoundingBox, BoundingBox, Min);
ORVIX_CAPI_SAME_OFFSET(OrvixBoundingBox, BoundingBox, Max);

ORVIX_CAPI_SAME_SIZE(OrvixBoundingSphere, BoundingSphere);
ORVIX_CAPI_SAME_OFFSET(OrvixBoundingSphere, BoundingSphere, Center);
ORVIX_CAPI_SAME_OFFSET(OrvixBoundingSphere, BoundingSphere, Radius);

ORVIX_CAPI_SAME_SIZE(OrvixTriangle, Triangle);
ORVIX_CAPI_SAME_OFFSET(OrvixTriangle, Triangle, V0);
ORVIX_CAPI_SAME_OFFSET(OrvixTriangle, Triangle, V1);
ORVIX_CAPI_SAME_OFFSET(OrvixTriangle, Triangle, V2);

// Containment arrays are handed over as they are (the Classify array forms).
static_assert(sizeof(OrvixContainment) == sizeof(Containment), "containments differ in size");
static_assert(ORVIX_CONTAINMENT_OUTSIDE == static_cast<int>(Containment::Outside), "Outside differs");
static_assert(ORVIX_CONTAINMENT_INTERSECTING == static_cast<int>(Containment::Intersecting), "Intersecting differs");
static_assert(ORVIX_CONTAINMENT_INSIDE == static_cast<int>(Containment::Inside), "Inside differs");

static_assert(sizeof(OrvixRotationOrder) == sizeof(RotationOrder), "rotation orders differ in size");
static_assert(ORVIX_ROTATION_ORDER_XYZ == static_cast<int>(RotationOrder::XYZ), "XYZ differs");
static_assert(ORVIX_ROTATION_ORDER_YZX == static_cast<int>(RotationOrder::YZX), "YZX differs");
static_assert(ORVIX_ROTATION_ORDER_ZXY == static_cast<int>(RotationOrder::ZXY), "ZXY differs");

} // namespace
