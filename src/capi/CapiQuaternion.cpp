// The C interface of Quaternion.
#include "detail/FloatGuard.h"
#include "capi/CApi.h"

using namespace Orvix;
using namespace Orvix::capi;

// Exposes quaternion arithmetic, construction from axes, angles and matrices, conversion back to
// angles, and interpolation as flat C functions. Single values enter through In and leave through
// Out, while the in-place functions hand Modify a lambda that changes a C++ Quaternion. The
// operator family is generated by macros and the named operations are written by hand. Functions
// with several outputs collect them in locals first, which is how optional pointers are supported.
// Array functions pass whole buffers to the member in one call.
void orvix_quaternion_identity(OrvixQuaternion* out) { Out(out, Quaternion::Identity); }
void orvix_quaternion_from_axis_angle(OrvixQuaternion* out, const OrvixVector3* axis, float angle)
{
    Out(out, Quaternion(In(axis), angle));
}

// C has no overloading, so every operator needs a distinct function name. The same word, such as
// add, is given to the compound, binary and scalar macros, which have to tell their functions
// apart themselves. The binary * gets the word multiply_operator, because
// orvix_quaternion_multiply is already the hand-written wrapper of Quaternion::Multiply further
// down.
ORVIX_CAPI_COMPARISONS(orvix_quaternion, OrvixQuaternion)
int orvix_quaternion_is_identity(const OrvixQuaternion* qua) { return Bool(In(qua).IsIdentity()); }
// clang-format off
ORVIX_CAPI_COMPOUND(orvix_quaternion, OrvixQuaternion, add, +=)
ORVIX_CAPI_COMPOUND(orvix_quaternion, OrvixQuaternion, subtract, -=)
ORVIX_CAPI_COMPOUND(orvix_quaternion, OrvixQuaternion, multiply, *=)
ORVIX_CAPI_COMPOUND_SCALAR(orvix_quaternion, OrvixQuaternion, add, +=)
ORVIX_CAPI_COMPOUND_SCALAR(orvix_quaternion, OrvixQuaternion, subtract, -=)
ORVIX_CAPI_COMPOUND_SCALAR(orvix_quaternion, OrvixQuaternion, multiply, *=)
ORVIX_CAPI_COMPOUND_SCALAR(orvix_quaternion, OrvixQuaternion, divide, /=)
ORVIX_CAPI_BINARY(orvix_quaternion, OrvixQuaternion, add, +)
ORVIX_CAPI_BINARY(orvix_quaternion, OrvixQuaternion, subtract, -)
ORVIX_CAPI_BINARY(orvix_quaternion, OrvixQuaternion, multiply_operator, *)
ORVIX_CAPI_BINARY_SCALAR(orvix_quaternion, OrvixQuaternion, add, +)
ORVIX_CAPI_BINARY_SCALAR(orvix_quaternion, OrvixQuaternion, subtract, -)
ORVIX_CAPI_BINARY_SCALAR(orvix_quaternion, OrvixQuaternion, multiply, *)
ORVIX_CAPI_BINARY_SCALAR(orvix_quaternion, OrvixQuaternion, divide, /)
// clang-format on
ORVIX_CAPI_NEGATE(orvix_quaternion, OrvixQuaternion)

float orvix_quaternion_get_length(const OrvixQuaternion* qua) { return In(qua).GetLength(); }
float orvix_quaternion_get_length_squared(const OrvixQuaternion* qua) { return In(qua).GetLengthSquared(); }
void orvix_quaternion_normalize_in_place(OrvixQuaternion* qua)
{
    Modify(qua, [&](Quaternion& v) { v.Normalize(); });
}
void orvix_quaternion_normalize(OrvixQuaternion* out, const OrvixQuaternion* qua)
{
    Out(out, Quaternion::Normalize(In(qua)));
}
float orvix_quaternion_dot(const OrvixQuaternion* qua1, const OrvixQuaternion* qua2)
{
    return Quaternion::Dot(In(qua1), In(qua2));
}
void orvix_quaternion_conjugate(OrvixQuaternion* out, const OrvixQuaternion* qua)
{
    Out(out, Quaternion::Conjugate(In(qua)));
}
void orvix_quaternion_inverse(OrvixQuaternion* out, const OrvixQuaternion* qua)
{
    Out(out, Quaternion::Inverse(In(qua)));
}
// In(other) is evaluated inside the lambda, so other is read while Modify is already working on
// qua.
void orvix_quaternion_multiply_in_place(OrvixQuaternion* qua, const OrvixQuaternion* other)
{
    Modify(qua, [&](Quaternion& v) { v.Multiply(In(other)); });
}
// Quaternion products are not commutative, so qua1 and qua2 must reach the member in this order.
void orvix_quaternion_multiply(OrvixQuaternion* out, const OrvixQuaternion* qua1, const OrvixQuaternion* qua2)
{
    Out(out, Quaternion::Multiply(In(qua1), In(qua2)));
}
int orvix_quaternion_is_nan_or_inf(const OrvixQuaternion* qua) { return Bool(In(qua).IsNaNOrInf()); }
void orvix_quaternion_rotation_axis(OrvixQuaternion* out, const OrvixVector3* axis, float angle)
{
    Out(out, Quaternion::RotationAxis(In(axis), angle));
}
// Updates the existing rotation in qua, whereas orvix_quaternion_rotation_axis builds a new one
// from the same kind of arguments and ignores what out held. The x, y and z variants below also
// work on the existing value.
void orvix_quaternion_rotate_axis(OrvixQuaternion* qua, const OrvixVector3* axis, float angle)
{
    Modify(qua, [&](Quaternion& v) { v.RotateAxis(In(axis), angle); });
}
void orvix_quaternion_rotate_x(OrvixQuaternion* qua, float angle)
{
    Modify(qua, [&](Quaternion& v) { v.RotateX(angle); });
}
void orvix_quaternion_rotate_y(OrvixQuaternion* qua, float angle)
{
    Modify(qua, [&](Quaternion& v) { v.RotateY(angle); });
}
void orvix_quaternion_rotate_z(OrvixQuaternion* qua, float angle)
{
    Modify(qua, [&](Quaternion& v) { v.RotateZ(angle); });
}
void orvix_quaternion_rotation_yaw_pitch_roll(OrvixQuaternion* out, float yaw, float pitch, float roll)
{
    Out(out, Quaternion::RotationYawPitchRoll(yaw, pitch, roll));
}
// The C enum goes through Order to become the C++ one. The three angles travel in one vector,
// unlike the separate yaw, pitch and roll floats above.
void orvix_quaternion_rotation_euler_angles(OrvixQuaternion* out, const OrvixVector3* angles, OrvixRotationOrder order)
{
    Out(out, Quaternion::RotationEulerAngles(In(angles), Order(order)));
}
void orvix_quaternion_rotation_matrix(OrvixQuaternion* out, const OrvixMatrix* mat)
{
    Out(out, Quaternion::RotationMatrix(In(mat)));
}
void orvix_quaternion_slerp(OrvixQuaternion* out, const OrvixQuaternion* qua1, const OrvixQuaternion* qua2,
                            float amount)
{
    Out(out, Quaternion::Slerp(In(qua1), In(qua2), amount));
}
// Both outputs are optional and independent: passing null for axis still yields the angle, and the
// reverse. qua comes first here, while most functions in this interface start with their output.
void orvix_quaternion_to_axis_angle(const OrvixQuaternion* qua, OrvixVector3* axis, float* angle)
{
    Vector3 axisValue;
    float angleValue = 0.0f;
    // The member sees null exactly where the caller passed null, and a local otherwise. The guards
    // below mirror these two conditions, so a change to one must be made to the other.
    In(qua).ToAxisAngle(axis != nullptr ? &axisValue : nullptr, angle != nullptr ? &angleValue : nullptr);
    if (axis != nullptr) {
        Out(axis, axisValue);
    }
    if (angle != nullptr) {
        *angle = angleValue;
    }
}
// unique may be null. For an order that KnownOrder rejects, *unique keeps the caller's value, yet
// out is still written with whatever the member returned.
void orvix_quaternion_to_euler_angles(OrvixVector3* out, const OrvixQuaternion* qua, OrvixRotationOrder order,
                                      int* unique)
{
    // The member always gets a valid address, even if the caller passed no unique. Starting at
    // false keeps the local defined when the member leaves it alone.
    bool uniqueValue = false;
    const Vector3 angles = In(qua).ToEulerAngles(Order(order), &uniqueValue);
    // The member writes *unique only for the three known orders.
    if (unique != nullptr && KnownOrder(order)) {
        *unique = Bool(uniqueValue);
    }
    // Not guarded by KnownOrder, unlike the write above, so out receives a value on every path.
    Out(out, angles);
}
void orvix_quaternion_from_to(OrvixQuaternion* out, const OrvixVector3* from, const OrvixVector3* to)
{
    Out(out, Quaternion::FromTo(In(from), In(to)));
}
void orvix_quaternion_look_rotation_lh(OrvixQuaternion* out, const OrvixVector3* forward, const OrvixVector3* up)
{
    Out(out, Quaternion::LookRotationLH(In(forward), In(up)));
}
void orvix_quaternion_look_rotation_rh(OrvixQuaternion* out, const OrvixVector3* forward, const OrvixVector3* up)
{
    Out(out, Quaternion::LookRotationRH(In(forward), In(up)));
}
// Takes two arrays and one count, so out, qua1 and qua2 must each have count elements. With count
// 3, the member is handed three elements of each.
void orvix_quaternion_multiply_array(OrvixQuaternion* out, const OrvixQuaternion* qua1, const OrvixQuaternion* qua2,
                                     size_t count)
{
    Quaternion::Multiply(Array(out), Array(qua1), Array(qua2), count);
}
// qua2 is a single quaternion here, hence In instead of Array and its place after count. That
// argument shape selects the other Multiply overload.
void orvix_quaternion_multiply_array_by(OrvixQuaternion* out, const OrvixQuaternion* qua1, size_t count,
                                        const OrvixQuaternion* qua2)
{
    Quaternion::Multiply(Array(out), Array(qua1), count, In(qua2));
}
// One amount serves the whole call; blending with a different amount per element needs separate
// calls.
void orvix_quaternion_slerp_array(OrvixQuaternion* out, const OrvixQuaternion* qua1, const OrvixQuaternion* qua2,
                                  size_t count, float amount)
{
    Quaternion::Slerp(Array(out), Array(qua1), Array(qua2), count, amount);
}
ORVIX_CAPI_PRINT(orvix_quaternion, OrvixQuaternion, qua)
