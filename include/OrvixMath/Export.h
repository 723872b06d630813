#pragma once

// ORVIX_MATH_API marks a class for export as a whole: its constructors, members,
// static constants and assignment operators. Everything else in the shared library
// is hidden. ORVIX_MATH_STATIC is defined for consumers of the static library.
#if defined(ORVIX_MATH_STATIC)
#  define ORVIX_MATH_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#  if defined(ORVIX_MATH_BUILDING)
#    define ORVIX_MATH_API __declspec(dllexport)
#  else
#    define ORVIX_MATH_API __declspec(dllimport)
#  endif
#elif defined(__GNUC__) || defined(__clang__)
#  define ORVIX_MATH_API __attribute__((visibility("default")))
#else
#  define ORVIX_MATH_API
#endif

// The vector classes are also views of the leading fields of larger objects
// (Vector3::GetXY, Matrix::GetRow, ...). Reads through such a view must see writes
// made through the owning object, so the view types are exempt from type-based
// alias analysis; without this, GCC and Clang reorder those accesses at -O2.
#if defined(__GNUC__) || defined(__clang__)
#  define ORVIX_MATH_VIEW_TYPE __attribute__((may_alias))
#else
#  define ORVIX_MATH_VIEW_TYPE
#endif

// Marks the small functions callers run in inner loops (products, dot products, point
// transforms, Slerp). A program using the shared library calls them through its GOT entry
// instead of a PLT stub, one jump fewer per call. GCC on x86-64 ELF only; the library's
// own calls and those of static-library users are direct anyway.
// Defining ORVIX_MATH_NO_PLT empty before the first include keeps the PLT stubs.
#if !defined(ORVIX_MATH_NO_PLT) && !defined(ORVIX_MATH_STATIC) && !defined(ORVIX_MATH_BUILDING) && defined(__ELF__) && \
    defined(__x86_64__) && defined(__has_attribute)
#  if __has_attribute(noplt)
#    define ORVIX_MATH_NO_PLT __attribute__((noplt))
#  endif
#endif
#if !defined(ORVIX_MATH_NO_PLT)
#  define ORVIX_MATH_NO_PLT
#endif
