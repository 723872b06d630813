#pragma once

// Conversions between the C interface's structs and the C++ classes. The layouts agree
// (CapiLayout.cpp asserts it), so each value is copied as bytes: a single call copies its
// inputs first (so an output may alias an input) and its result last. Array forms hand the
// caller's arrays to the C++ members as they are, without copying.

#include <OrvixMath/OrvixMath.h>
#include <OrvixMath/orvix_math.h>

#include <cstring>
#include <type_traits>

namespace Orvix {
namespace capi {

template <class C>
struct CppOf;
template <>
struct CppOf<OrvixVector2> {
    using type = Vector2;
};
template <>
struct CppOf<OrvixVector3> {
    using type = Vector3;
};
template <>
struct CppOf<OrvixVector4> {
    using type = Vector4;
};
template <>
struct CppOf<OrvixQuaternion> {
    using type = Quaternion;
};
template <>
struct CppOf<OrvixMatrix> {
    using type = Matrix;
};
template <>
struct CppOf<OrvixPlane> {
    using type = Plane;
};
template <>
struct CppOf<OrvixSQTTransform> {
    using type = SQTTransform;
};
template <>
struct CppOf<OrvixBoundingBox> {
    using type = BoundingBox;
};
template <>
struct CppOf<OrvixBoundingSphere> {
    using type = BoundingSphere;
};
template <>
struct CppOf<OrvixTriangle> {
    using type = Triangle;
};

// The C++ value of *value.
template <class C>
typename CppOf<C>::type In(const C* value)
{
    using Cpp = typename CppOf<C>::type;
    static_assert(sizeof(Cpp) == sizeof(C), "layouts differ");
    Cpp result;
    std::memcpy(static_cast<void*>(&result), value, sizeof result);
    return result;
}

// Writes value to *out.
template <class C>
void Out(C* out, const typename CppOf<C>::type& value)
{
    static_assert(sizeof(value) == sizeof(C), "layouts differ");
    std::memcpy(out, static_cast<const void*>(&value), sizeof value);
}

// The caller's array seen as the C++ class (same layout, no copy).
template <class C>
typename CppOf<C>::type* Array(C* values)
{
    return reinterpret_cast<typename CppOf<C>::type*>(values);
}
template <class C>
const typename CppOf<C>::type* Array(const C* values)
{
    return reinterpret_cast<const typename CppOf<C>::type*>(values);
}

// Applies an in-place member to *value through a copy: *value is read first and written
// last, so the member's other inputs may alias it.
template <class C, class Change>
void Modify(C* value, Change change)
{
    typename CppOf<C>::type copy = In(value);
    change(copy);
    Out(value, copy);
}

inline int Bool(bool value) { return value ? 1 : 0; }

inline RotationOrder Order(OrvixRotationOrder order) { return static_cast<RotationOrder>(static_cast<int>(order)); }

inline bool KnownOrder(OrvixRotationOrder order)
{
    return order == ORVIX_ROTATION_ORDER_XYZ || order == ORVIX_ROTATION_ORDER_YZX || order == ORVIX_ROTATION_ORDER_ZXY;
}

} // namespace capi
} // namespace Orvix

// The operators every vector class (and, in part, Quaternion) has, as C functions named
// <prefix>_<operation>. Each calls the C++ operator of the same meaning.
#define ORVIX_CAPI_COMPARISONS(prefix, CType)                                                                          \
  int prefix##_equals(const CType* a, const CType* b) { return Bool(In(a) == In(b)); }                                 \
  int prefix##_not_equals(const CType* a, const CType* b) { return Bool(In(a) != In(b)); }

#define ORVIX_CAPI_COMPOUND(prefix, CType, name, op)                                                                   \
  void prefix##_##name##_assign(CType* vec, const CType* other)                                                        \
  {                                                                                                                    \
    auto value = In(vec);                                                                                              \
    value op In(other);                                                                                                \
    Out(vec, value);                                                                                                   \
  }

#define ORVIX_CAPI_COMPOUND_SCALAR(prefix, CType, name, op)                                                            \
  void prefix##_##name##_scalar_assign(CType* vec, float value)                                                        \
  {                                                                                                                    \
    auto result = In(vec);                                                                                             \
    result op value;                                                                                                   \
    Out(vec, result);                                                                                                  \
  }

#define ORVIX_CAPI_BINARY(prefix, CType, name, op)                                                                     \
  void prefix##_##name(CType* out, const CType* a, const CType* b) { Out(out, In(a) op In(b)); }

#define ORVIX_CAPI_BINARY_SCALAR(prefix, CType, name, op)                                                              \
  void prefix##_##name##_scalar(CType* out, const CType* vec, float value) { Out(out, In(vec) op value); }

#define ORVIX_CAPI_NEGATE(prefix, CType)                                                                               \
  void prefix##_negate(CType* out, const CType* vec) { Out(out, -In(vec)); }

// Everything a vector class's operators give: comparisons, the compound and binary forms
// with a vector and with a scalar, and negation.
#define ORVIX_CAPI_VECTOR_OPERATORS(prefix, CType)                                                                     \
  ORVIX_CAPI_COMPARISONS(prefix, CType)                                                                                \
  ORVIX_CAPI_COMPOUND(prefix, CType, add, +=)                                                                          \
  ORVIX_CAPI_COMPOUND(prefix, CType, subtract, -=)                                                                     \
  ORVIX_CAPI_COMPOUND(prefix, CType, multiply, *=)                                                                     \
  ORVIX_CAPI_COMPOUND(prefix, CType, divide, /=)                                                                       \
  ORVIX_CAPI_COMPOUND_SCALAR(prefix, CType, add, +=)                                                                   \
  ORVIX_CAPI_COMPOUND_SCALAR(prefix, CType, subtract, -=)                                                              \
  ORVIX_CAPI_COMPOUND_SCALAR(prefix, CType, multiply, *=)                                                              \
  ORVIX_CAPI_COMPOUND_SCALAR(prefix, CType, divide, /=)                                                                \
  ORVIX_CAPI_BINARY(prefix, CType, add, +)                                                                             \
  ORVIX_CAPI_BINARY(prefix, CType, subtract, -)                                                                        \
  ORVIX_CAPI_BINARY(prefix, CType, multiply, *)                                                                        \
  ORVIX_CAPI_BINARY(prefix, CType, divide, /)                                                                          \
  ORVIX_CAPI_BINARY_SCALAR(prefix, CType, add, +)                                                                      \
  ORVIX_CAPI_BINARY_SCALAR(prefix, CType, subtract, -)                                                                 \
  ORVIX_CAPI_BINARY_SCALAR(prefix, CType, multiply, *)                                                                 \
  ORVIX_CAPI_BINARY_SCALAR(prefix, CType, divide, /)                                                                   \
  ORVIX_CAPI_NEGATE(prefix, CType)

// Print through the C++ member (which checks the format).
#define ORVIX_CAPI_PRINT(prefix, CType, name)                                                                          \
  void prefix##_print(const CType* name, const char* format, FILE* stream) { In(name).Print(format, stream); }
