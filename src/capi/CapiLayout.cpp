// The C structs and the C++ classes have the same layout: size, alignment and the offset
// of every field. The C interface copies values as bytes and hands arrays over as they
// are, so any difference would be a wrong result; it fails the build instead.
#include "detail/FloatGuard.h"
#include "capi/CApi.h"

#include <cstddef>

namespace {

using namespace Orvix;

// Size sets the step between array elements: if the C struct took 12 bytes and the class 16,
// element 1 would be read from byte 16 instead of 12. Alignment matters because Array casts the
// caller's pointer, which is aligned only for the C struct. The last assert has no semicolon,
// since the line that uses the macro supplies it.
#define ORVIX_CAPI_SAME_SIZE(C, Cpp)                                                                                   \
  static_assert(sizeof(C) == sizeof(Cpp), #C " and " #Cpp " differ in size");                                          \
  static_assert(alignof(C) == alignof(Cpp), #C " and " #Cpp " differ in alignment");                                   \
  static_assert(std::is_standard_layout<C>::value && std::is_trivially_copyable<C>::value,                             \
                #C " must stay a plain struct")
// Catches what the size check cannot, such as two float fields exchanged, where the total stays
// the same. The message is joined from the macro's arguments, as in "OrvixPlane.D is not where
// Plane::D is".
#define ORVIX_CAPI_SAME_OFFSET(C, Cpp, field)                                                                          \
  static_assert(offsetof(C, field) == offsetof(Cpp, field), #C "." #field " is not where " #Cpp "::" #field " is")
// OFFSETSn: the offsets of n fields; LAYOUTn: the size and alignment too.
#define ORVIX_CAPI_SAME_OFFSETS2(C, Cpp, a, b)                                                                         \
  ORVIX_CAPI_SAME_OFFSET(C, Cpp, a);                                                                                   \
  ORVIX_CAPI_SAME_OFFSET(C, Cpp, b)
// Built from the two-field form plus one more field. The inner semicolons separate the asserts,
// and the final one is again left to the user of the macro.
#define ORVIX_CAPI_SAME_OFFSETS3(C, Cpp, a, b, c)                                                                      \
  ORVIX_CAPI_SAME_OFFSETS2(C, Cpp, a, b);                                                                              \
  ORVIX_CAPI_SAME_OFFSET(C, Cpp, c)
#define ORVIX_CAPI_SAME_OFFSETS4(C, Cpp, a, b, c, d)                                                                   \
  ORVIX_CAPI_SAME_OFFSETS2(C, Cpp, a, b);                                                                              \
  ORVIX_CAPI_SAME_OFFSETS2(C, Cpp, c, d)
// The forms named LAYOUT are for types whose whole field list fits in one call. The fields must be
// listed in full by hand: one left out is not compared, though a change in size would still show.
#define ORVIX_CAPI_SAME_LAYOUT2(C, Cpp, a, b)                                                                          \
  ORVIX_CAPI_SAME_SIZE(C, Cpp);                                                                                        \
  ORVIX_CAPI_SAME_OFFSETS2(C, Cpp, a, b)
#define ORVIX_CAPI_SAME_LAYOUT3(C, Cpp, a, b, c)                                                                       \
  ORVIX_CAPI_SAME_SIZE(C, Cpp);                                                                                        \
  ORVIX_CAPI_SAME_OFFSETS3(C, Cpp, a, b, c)
#define ORVIX_CAPI_SAME_LAYOUT4(C, Cpp, a, b, c, d)                                                                    \
  ORVIX_CAPI_SAME_SIZE(C, Cpp);                                                                                        \
  ORVIX_CAPI_SAME_OFFSETS4(C, Cpp, a, b, c, d)

// Expands to five asserts: size, alignment, plain struct, and the offsets of X and Y.
ORVIX_CAPI_SAME_LAYOUT2(OrvixVector2, Vector2, X, Y);
ORVIX_CAPI_SAME_LAYOUT3(OrvixVector3, Vector3, X, Y, Z);
ORVIX_CAPI_SAME_LAYOUT4(OrvixVector4, Vector4, X, Y, Z, W);
ORVIX_CAPI_SAME_LAYOUT4(OrvixQuaternion, Quaternion, X, Y, Z, W);
// A matrix has too many fields for one LAYOUT call, so its size is checked once and its sixteen
// offsets follow row by row. Naming every element matters: if one side stored M21 where the other
// stores M12, the size would still agree.
ORVIX_CAPI_SAME_SIZE(OrvixMatrix, Matrix);
ORVIX_CAPI_SAME_OFFSETS4(OrvixMatrix, Matrix, M11, M12, M13, M14);
ORVIX_CAPI_SAME_OFFSETS4(OrvixMatrix, Matrix, M21, M22, M23, M24);
ORVIX_CAPI_SAME_OFFSETS4(OrvixMatrix, Matrix, M31, M32, M33, M34);
ORVIX_CAPI_SAME_OFFSETS4(OrvixMatrix, Matrix, M41, M42, M43, M44);
// Normal is a struct itself, and only its start is compared here; D's offset also depends on how
// much room Normal takes.
ORVIX_CAPI_SAME_LAYOUT2(OrvixPlane, Plane, Normal, D);
// A reordering of the three parts on one side only would stop the build here.
ORVIX_CAPI_SAME_LAYOUT3(OrvixSQTTransform, SQTTransform, Scale, Rotation, Translation);
ORVIX_CAPI_SAME_LAYOUT2(OrvixBoundingBox, BoundingBox, Min, Max);
ORVIX_CAPI_SAME_LAYOUT2(OrvixBoundingSphere, BoundingSphere, Center, Radius);
ORVIX_CAPI_SAME_LAYOUT3(OrvixTriangle, Triangle, V0, V1, V2);

// Containment arrays are handed over as they are (the Classify array forms).
static_assert(sizeof(OrvixContainment) == sizeof(Containment), "containments differ in size");
// Equal size is not enough, because the numbers themselves cross the interface: C() in
// CapiBounds.cpp casts by value and the array forms store the C++ values directly in C memory.
static_assert(ORVIX_CONTAINMENT_OUTSIDE == static_cast<int>(Containment::Outside), "Outside differs");
static_assert(ORVIX_CONTAINMENT_INTERSECTING == static_cast<int>(Containment::Intersecting), "Intersecting differs");
static_assert(ORVIX_CONTAINMENT_INSIDE == static_cast<int>(Containment::Inside), "Inside differs");

// Order() in CApi.h casts the C value by number, so these values must agree too. An order added to
// the enums needs an assert here and a place in KnownOrder, which lists the same three.
static_assert(sizeof(OrvixRotationOrder) == sizeof(RotationOrder), "rotation orders differ in size");
static_assert(ORVIX_ROTATION_ORDER_XYZ == static_cast<int>(RotationOrder::XYZ), "XYZ differs");
static_assert(ORVIX_ROTATION_ORDER_YZX == static_cast<int>(RotationOrder::YZX), "YZX differs");
static_assert(ORVIX_ROTATION_ORDER_ZXY == static_cast<int>(RotationOrder::ZXY), "ZXY differs");

} // namespace
