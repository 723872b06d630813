// The C interface of Matrix.
#include "detail/FloatGuard.h"
#include "capi/CApi.h"

using namespace Orvix;
using namespace Orvix::capi;

namespace {

// Calls decompose with a local part for each output the caller asks for (null for the
// others) and writes those parts after it: the matrix is read before any output is written.
template <class S, class R, class T, class Decompose>
void DecomposeInto(S* scale, R* rotation, T* translation, Decompose decompose)
{
    // The C++ types follow from the caller's pointer types: three Matrix values for
    // orvix_matrix_decompose_matrices, or a Vector3, a Quaternion and a Vector3 for
    // orvix_matrix_decompose. Being locals, they keep the results apart from the caller's memory
    // until the work is done.
    typename CppOf<S>::type s;
    typename CppOf<R>::type r;
    typename CppOf<T>::type t;
    // A null from the caller is passed on as null, so the member can tell which parts are wanted.
    // With scale null and the others given, it receives null, &r and &t.
    decompose(scale != nullptr ? &s : nullptr, rotation != nullptr ? &r : nullptr,
              translation != nullptr ? &t : nullptr);
    // The same tests as above decide what is copied out, so a local that was not asked for is
    // never used. The writes run in the order scale, rotation, translation; if two outputs
    // overlap, the later one remains.
    if (scale != nullptr) {
        Out(scale, s);
    }
    if (rotation != nullptr) {
        Out(rotation, r);
    }
    if (translation != nullptr) {
        Out(translation, t);
    }
}

} // namespace

void orvix_matrix_identity(OrvixMatrix* out) { Out(out, Matrix::Identity); }
// The Matrix constructor that takes an SQTTransform does the conversion;
// orvix_matrix_from_transforms is the form for arrays.
void orvix_matrix_from_transform(OrvixMatrix* out, const OrvixSQTTransform* transform)
{
    Out(out, Matrix(In(transform)));
}
// The row index is checked here, unlike the C++ view: a C caller gets zeros or no change
// for an index outside 0 to 3 rather than memory outside the matrix.
void orvix_matrix_get_row(OrvixVector4* out, const OrvixMatrix* mat, int index)
{
    // Rows count from 0, so 3 is the last one and 4 gives zeros. The test comes before In(mat), so
    // a bad index leaves mat unread.
    if (index < 0 || index > 3) {
        Out(out, Vector4());
        return;
    }
    Out(out, In(mat).GetRow(index));
}
// A bad index returns before row or mat is touched, and since the function returns nothing, the
// caller gets no sign that the row was not set.
void orvix_matrix_set_row(OrvixMatrix* mat, int index, const OrvixVector4* row)
{
    if (index < 0 || index > 3) {
        return;
    }
    // Copied before the matrix changes, so row may point into mat: passing the address of its
    // third row with index 0 copies that row over the first.
    const Vector4 rowValue = In(row);
    Modify(mat, [&](Matrix& m) { m.SetRow(index, rowValue); });
}
void orvix_matrix_get_right(OrvixVector3* out, const OrvixMatrix* mat) { Out(out, In(mat).GetRight()); }
void orvix_matrix_get_up(OrvixVector3* out, const OrvixMatrix* mat) { Out(out, In(mat).GetUp()); }
void orvix_matrix_get_front(OrvixVector3* out, const OrvixMatrix* mat) { Out(out, In(mat).GetFront()); }
void orvix_matrix_get_position(OrvixVector3* out, const OrvixMatrix* mat) { Out(out, In(mat).GetPosition()); }
int orvix_matrix_is_identity(const OrvixMatrix* mat) { return Bool(In(mat).IsIdentity()); }
int orvix_matrix_is_nan_or_inf(const OrvixMatrix* mat) { return Bool(In(mat).IsNaNOrInf()); }
// Defines orvix_matrix_equals and orvix_matrix_not_equals. The second calls the C++ operator !=
// instead of negating the first, so the two agree only as far as the C++ operators do.
ORVIX_CAPI_COMPARISONS(orvix_matrix, OrvixMatrix)
void orvix_matrix_multiply(OrvixMatrix* out, const OrvixMatrix* mat1, const OrvixMatrix* mat2)
{
    Out(out, Matrix::Multiply(In(mat1), In(mat2)));
}
// Defines orvix_matrix_multiply_operator, which goes through operator *. The macro cannot be given
// plain "multiply" here, because it would define orvix_matrix_multiply a second time. The compound
// macro on the next line adds the suffix _assign, so it has no such clash.
ORVIX_CAPI_BINARY(orvix_matrix, OrvixMatrix, multiply_operator, *)
ORVIX_CAPI_COMPOUND(orvix_matrix, OrvixMatrix, multiply, *=)
void orvix_matrix_transpose_in_place(OrvixMatrix* mat)
{
    Modify(mat, [](Matrix& m) { m.Transpose(); });
}
// The static Transpose returns a new matrix and leaves its input alone, while the in-place
// function above uses the member that changes its own object. Inverse and InverseAffine below come
// in the same two forms.
void orvix_matrix_transpose(OrvixMatrix* out, const OrvixMatrix* mat) { Out(out, Matrix::Transpose(In(mat))); }
void orvix_matrix_translation(OrvixMatrix* out, const OrvixVector3* vec) { Out(out, Matrix::Translation(In(vec))); }
void orvix_matrix_translation_xyz(OrvixMatrix* out, float x, float y, float z)
{
    Out(out, Matrix::Translation(x, y, z));
}
// The translate, scale and rotate functions change the matrix they are given; translation, scaling
// and rotation build a new one in out and read no matrix.
void orvix_matrix_translate(OrvixMatrix* mat, const OrvixVector3* vec)
{
    // The vector is copied before Modify starts, so vec may point into mat, for example at its
    // position.
    const Vector3 v = In(vec);
    Modify(mat, [&](Matrix& m) { m.Translate(v); });
}
void orvix_matrix_translate_xyz(OrvixMatrix* mat, float x, float y, float z)
{
    Modify(mat, [&](Matrix& m) { m.Translate(x, y, z); });
}
void orvix_matrix_scaling(OrvixMatrix* out, const OrvixVector3* vec) { Out(out, Matrix::Scaling(In(vec))); }
void orvix_matrix_scaling_xyz(OrvixMatrix* out, float x, float y, float z) { Out(out, Matrix::Scaling(x, y, z)); }
void orvix_matrix_scaling_uniform(OrvixMatrix* out, float factor) { Out(out, Matrix::Scaling(factor)); }
void orvix_matrix_scale(OrvixMatrix* mat, const OrvixVector3* vec)
{
    const Vector3 v = In(vec);
    Modify(mat, [&](Matrix& m) { m.Scale(v); });
}
void orvix_matrix_scale_xyz(OrvixMatrix* mat, float x, float y, float z)
{
    Modify(mat, [&](Matrix& m) { m.Scale(x, y, z); });
}
// Has its own name because C cannot overload scale for a vector, three floats and one factor; the
// lambda's argument list picks the C++ overload.
void orvix_matrix_scale_uniform(OrvixMatrix* mat, float factor)
{
    Modify(mat, [&](Matrix& m) { m.Scale(factor); });
}
void orvix_matrix_rotation_x(OrvixMatrix* out, float angle) { Out(out, Matrix::RotationX(angle)); }
void orvix_matrix_rotation_y(OrvixMatrix* out, float angle) { Out(out, Matrix::RotationY(angle)); }
void orvix_matrix_rotation_z(OrvixMatrix* out, float angle) { Out(out, Matrix::RotationZ(angle)); }
void orvix_matrix_rotate_x(OrvixMatrix* mat, float angle)
{
    Modify(mat, [&](Matrix& m) { m.RotateX(angle); });
}
void orvix_matrix_rotate_y(OrvixMatrix* mat, float angle)
{
    Modify(mat, [&](Matrix& m) { m.RotateY(angle); });
}
void orvix_matrix_rotate_z(OrvixMatrix* mat, float angle)
{
    Modify(mat, [&](Matrix& m) { m.RotateZ(angle); });
}
void orvix_matrix_rotation_axis(OrvixMatrix* out, const OrvixVector3* axis, float angle)
{
    Out(out, Matrix::RotationAxis(In(axis), angle));
}
void orvix_matrix_rotate_axis(OrvixMatrix* mat, const OrvixVector3* axis, float angle)
{
    // The axis is taken by value before the matrix is changed, so an axis that lies inside mat is
    // read as it was.
    const Vector3 a = In(axis);
    Modify(mat, [&](Matrix& m) { m.RotateAxis(a, angle); });
}
void orvix_matrix_rotation_quaternion(OrvixMatrix* out, const OrvixQuaternion* qua)
{
    Out(out, Matrix::RotationQuaternion(In(qua)));
}
void orvix_matrix_rotate_quaternion(OrvixMatrix* mat, const OrvixQuaternion* qua)
{
    const Quaternion q = In(qua);
    Modify(mat, [&](Matrix& m) { m.RotateQuaternion(q); });
}
// The three angles are plain floats in the order yaw, pitch, roll; the compiler cannot notice a
// call that mixes them up.
void orvix_matrix_rotation_yaw_pitch_roll(OrvixMatrix* out, float yaw, float pitch, float roll)
{
    Out(out, Matrix::RotationYawPitchRoll(yaw, pitch, roll));
}
// order is cast by number and not tested with KnownOrder, so a value outside the three named
// orders reaches the C++ function as it is.
void orvix_matrix_rotation_euler_angles(OrvixMatrix* out, const OrvixVector3* angles, OrvixRotationOrder order)
{
    Out(out, Matrix::RotationEulerAngles(In(angles), Order(order)));
}
void orvix_matrix_rotation_euler_angles_xyz(OrvixMatrix* out, float x, float y, float z, OrvixRotationOrder order)
{
    Out(out, Matrix::RotationEulerAngles(x, y, z, Order(order)));
}
void orvix_matrix_rotate_euler_angles(OrvixMatrix* mat, const OrvixVector3* angles, OrvixRotationOrder order)
{
    const Vector3 a = In(angles);
    // The order is converted inside the lambda, again without a test for an unknown value.
    Modify(mat, [&](Matrix& m) { m.RotateEulerAngles(a, Order(order)); });
}
void orvix_matrix_rotate_euler_angles_xyz(OrvixMatrix* mat, float x, float y, float z, OrvixRotationOrder order)
{
    Modify(mat, [&](Matrix& m) { m.RotateEulerAngles(x, y, z, Order(order)); });
}
// Returns the angles in out and, if unique is not null, a 0 or 1 in *unique. An unknown order
// leaves *unique as the caller had it, while out is still written.
void orvix_matrix_to_euler_angles(OrvixVector3* out, const OrvixMatrix* mat, OrvixRotationOrder order, int* unique)
{
    // A local bool is needed because the C side has an int: the member writes through a bool
    // pointer, and pointing that at the caller's int would set only part of it on usual platforms.
    // Starting at false gives it a definite value when the member writes nothing.
    bool uniqueValue = false;
    const Vector3 angles = In(mat).ToEulerAngles(Order(order), &uniqueValue);
    // The member writes *unique only for the three known orders.
    if (unique != nullptr && KnownOrder(order)) {
        *unique = Bool(uniqueValue);
    }
    // Written after *unique, so out is the last memory this call changes.
    Out(out, angles);
}
void orvix_matrix_inverse(OrvixMatrix* out, const OrvixMatrix* mat) { Out(out, Matrix::Inverse(In(mat))); }
void orvix_matrix_inverse_in_place(OrvixMatrix* mat)
{
    Modify(mat, [](Matrix& m) { m.Inverse(); });
}
float orvix_matrix_determinant(const OrvixMatrix* mat) { return Matrix::Determinant(In(mat)); }
// The input comes first here and the outputs follow, unlike the functions that start with out. Any
// of the three outputs may be null.
void orvix_matrix_decompose_matrices(const OrvixMatrix* mat, OrvixMatrix* scale, OrvixMatrix* rotation,
                                     OrvixMatrix* translation)
{
    // In(mat) is evaluated inside the lambda, which DecomposeInto runs before its first write, so
    // an output may be the same matrix as mat.
    DecomposeInto(scale, rotation, translation,
                  [&](Matrix* s, Matrix* r, Matrix* t) { In(mat).DecomposeMatrices(s, r, t); });
}
// Gives the same split in compact types: vectors for scale and translation and a quaternion for
// rotation. The lambda's parameter types must match what DecomposeInto derives from the C
// pointers, or the call does not compile.
void orvix_matrix_decompose(const OrvixMatrix* mat, OrvixVector3* scale, OrvixQuaternion* rotation,
                            OrvixVector3* translation)
{
    DecomposeInto(scale, rotation, translation,
                  [&](Vector3* s, Quaternion* r, Vector3* t) { In(mat).Decompose(s, r, t); });
}
void orvix_matrix_get_rotation_matrix(OrvixMatrix* out, const OrvixMatrix* mat)
{
    Out(out, In(mat).GetRotationMatrix());
}
// All three inputs have the same type, so only their order (eye, target, up) tells them apart. The
// rh version below takes the same list and differs only in the C++ function it calls.
void orvix_matrix_look_at_lh(OrvixMatrix* out, const OrvixVector3* eye, const OrvixVector3* target,
                             const OrvixVector3* up)
{
    Out(out, Matrix::LookAtLH(In(eye), In(target), In(up)));
}
void orvix_matrix_look_at_rh(OrvixMatrix* out, const OrvixVector3* eye, const OrvixVector3* target,
                             const OrvixVector3* up)
{
    Out(out, Matrix::LookAtRH(In(eye), In(target), In(up)));
}
void orvix_matrix_perspective_fov_lh(OrvixMatrix* out, float fov_y, float aspect, float near_z, float far_z)
{
    Out(out, Matrix::PerspectiveFovLH(fov_y, aspect, near_z, far_z));
}
void orvix_matrix_perspective_fov_rh(OrvixMatrix* out, float fov_y, float aspect, float near_z, float far_z)
{
    Out(out, Matrix::PerspectiveFovRH(fov_y, aspect, near_z, far_z));
}
void orvix_matrix_ortho_lh(OrvixMatrix* out, float width, float height, float near_z, float far_z)
{
    Out(out, Matrix::OrthoLH(width, height, near_z, far_z));
}
void orvix_matrix_ortho_rh(OrvixMatrix* out, float width, float height, float near_z, float far_z)
{
    Out(out, Matrix::OrthoRH(width, height, near_z, far_z));
}
void orvix_matrix_reflection(OrvixMatrix* out, const OrvixPlane* plane) { Out(out, Matrix::Reflection(In(plane))); }
// The four inputs are all read through In, so none of them may be null, even for a part the caller
// does not need.
void orvix_matrix_affine_transformation(OrvixMatrix* out, const OrvixVector3* scaling,
                                        const OrvixVector3* rotation_center, const OrvixQuaternion* rotation,
                                        const OrvixVector3* translation)
{
    Out(out, Matrix::AffineTransformation(In(scaling), In(rotation_center), In(rotation), In(translation)));
}
// Works on two arrays of equal length: mat1 and mat2 each need count matrices. For one matrix
// applied to a whole array, use orvix_matrix_multiply_array_by.
void orvix_matrix_multiply_array(OrvixMatrix* out, const OrvixMatrix* mat1, const OrvixMatrix* mat2, size_t count)
{
    Matrix::Multiply(Array(out), Array(mat1), Array(mat2), count);
}
// count stands before mat2 because it belongs to mat1 only; mat2 is a single matrix. In copies it
// first, so it may even be an element of out: overwriting that element does not change the factor
// used for the rest.
void orvix_matrix_multiply_array_by(OrvixMatrix* out, const OrvixMatrix* mat1, size_t count, const OrvixMatrix* mat2)
{
    Matrix::Multiply(Array(out), Array(mat1), count, In(mat2));
}
// Input and output elements are of different types, so the arrays do not line up element for
// element in memory as they do when matrices are multiplied.
void orvix_matrix_from_transforms(OrvixMatrix* out, const OrvixSQTTransform* transforms, size_t count)
{
    Matrix::FromTransforms(Array(out), Array(transforms), count);
}
// parent is passed on as it is, since int32_t needs no conversion, and its indices are not checked
// here. The C++ member's bool comes back as 0 or 1, the only report a caller gets.
int orvix_matrix_local_to_world(OrvixMatrix* world, const OrvixMatrix* local, const int32_t* parent, size_t count)
{
    return Bool(Matrix::LocalToWorld(Array(world), Array(local), parent, count));
}
// Array(local) has type SQTTransform pointer here and Matrix pointer in the function above, and
// that alone selects the overload of LocalToWorld.
int orvix_matrix_local_to_world_sqt(OrvixMatrix* world, const OrvixSQTTransform* local, const int32_t* parent,
                                    size_t count)
{
    return Bool(Matrix::LocalToWorld(Array(world), Array(local), parent, count));
}
// Defines orvix_matrix_print(mat, format, stream); the last macro argument only names the
// parameter.
ORVIX_CAPI_PRINT(orvix_matrix, OrvixMatrix, mat)
void orvix_matrix_to_euler_angles_accurate(OrvixVector3* out, const OrvixMatrix* mat, OrvixRotationOrder order,
                                           int* unique)
{
    // Follows the same steps as orvix_matrix_to_euler_angles with another C++ member, so a change
    // to how unique or an unknown order is handled belongs in both.
    bool uniqueValue = false;
    const Vector3 angles = In(mat).ToEulerAnglesAccurate(Order(order), &uniqueValue);
    // The member writes *unique only for the three known orders.
    if (unique != nullptr && KnownOrder(order)) {
        *unique = Bool(uniqueValue);
    }
    // Not guarded by KnownOrder as *unique is: out receives whatever the member returned for any
    // order.
    Out(out, angles);
}
void orvix_matrix_inverse_affine(OrvixMatrix* out, const OrvixMatrix* mat) { Out(out, Matrix::InverseAffine(In(mat))); }
void orvix_matrix_inverse_affine_in_place(OrvixMatrix* mat)
{
    Modify(mat, [](Matrix& m) { m.InverseAffine(); });
}
void orvix_matrix_inverse_transpose(OrvixMatrix* out, const OrvixMatrix* mat)
{
    Out(out, Matrix::InverseTranspose(In(mat)));
}
// near_z and far_z keep the order they have in the ordinary projection; the caller must not
// exchange them, as the called function does the reversing.
void orvix_matrix_perspective_fov_reversed_lh(OrvixMatrix* out, float fov_y, float aspect, float near_z, float far_z)
{
    Out(out, Matrix::PerspectiveFovReversedLH(fov_y, aspect, near_z, far_z));
}
void orvix_matrix_perspective_fov_reversed_rh(OrvixMatrix* out, float fov_y, float aspect, float near_z, float far_z)
{
    Out(out, Matrix::PerspectiveFovReversedRH(fov_y, aspect, near_z, far_z));
}
// There is no far_z parameter, so a call converted from the ordinary form has to drop its last
// argument.
void orvix_matrix_perspective_fov_infinite_lh(OrvixMatrix* out, float fov_y, float aspect, float near_z)
{
    Out(out, Matrix::PerspectiveFovInfiniteLH(fov_y, aspect, near_z));
}
void orvix_matrix_perspective_fov_infinite_rh(OrvixMatrix* out, float fov_y, float aspect, float near_z)
{
    Out(out, Matrix::PerspectiveFovInfiniteRH(fov_y, aspect, near_z));
}
void orvix_matrix_perspective_fov_infinite_reversed_lh(OrvixMatrix* out, float fov_y, float aspect, float near_z)
{
    Out(out, Matrix::PerspectiveFovInfiniteReversedLH(fov_y, aspect, near_z));
}
void orvix_matrix_perspective_fov_infinite_reversed_rh(OrvixMatrix* out, float fov_y, float aspect, float near_z)
{
    Out(out, Matrix::PerspectiveFovInfiniteReversedRH(fov_y, aspect, near_z));
}
// The edges come in pairs, left and right, then bottom and top, followed by the depths. With six
// floats in a row, a mistaken order compiles without a warning.
void orvix_matrix_perspective_off_center_lh(OrvixMatrix* out, float left, float right, float bottom, float top,
                                            float near_z, float far_z)
{
    Out(out, Matrix::PerspectiveOffCenterLH(left, right, bottom, top, near_z, far_z));
}
void orvix_matrix_perspective_off_center_rh(OrvixMatrix* out, float left, float right, float bottom, float top,
                                            float near_z, float far_z)
{
    Out(out, Matrix::PerspectiveOffCenterRH(left, right, bottom, top, near_z, far_z));
}
// Takes the same six values in the same order as orvix_matrix_perspective_off_center_lh, so the
// name alone decides which projection is built.
void orvix_matrix_ortho_off_center_lh(OrvixMatrix* out, float left, float right, float bottom, float top, float near_z,
                                      float far_z)
{
    Out(out, Matrix::OrthoOffCenterLH(left, right, bottom, top, near_z, far_z));
}
void orvix_matrix_ortho_off_center_rh(OrvixMatrix* out, float left, float right, float bottom, float top, float near_z,
                                      float far_z)
{
    Out(out, Matrix::OrthoOffCenterRH(left, right, bottom, top, near_z, far_z));
}
// clang-format off
ORVIX_CAPI_BINARY(orvix_matrix, OrvixMatrix, add, +)
ORVIX_CAPI_BINARY(orvix_matrix, OrvixMatrix, subtract, -)
ORVIX_CAPI_BINARY_SCALAR(orvix_matrix, OrvixMatrix, multiply, *)
ORVIX_CAPI_COMPOUND(orvix_matrix, OrvixMatrix, add, +=)
ORVIX_CAPI_COMPOUND(orvix_matrix, OrvixMatrix, subtract, -=)
ORVIX_CAPI_COMPOUND_SCALAR(orvix_matrix, OrvixMatrix, multiply, *=)
// clang-format on
