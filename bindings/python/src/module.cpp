// The Python module orvixmath._orvixmath: the classes of OrvixMath over the C interface
// (orvix_math.h), so every result has the C++ member's bits. Single calls take and return
// the value classes; the array forms take NumPy arrays of float32 and use their memory
// as it is, without copying, with the GIL released.
#include <OrvixMath/orvix_math.h>

#include <pybind11/numpy.h>
#include <pybind11/operators.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace py = pybind11;

namespace {

// ---------------------------------------------------------------------------------------
// Calling the C functions: pointers to const become references in the Python signature
// (so None is rejected instead of reaching C as a null pointer), results through the first
// pointer become return values, and int truth values become bool.

template <class T>
struct Arg {
    using type = T;
    // Scalars and enums go to the C function as they came. A pointer to non-const also lands here
    // instead of in the specialisation below, so C functions with further output pointers are
    // wrapped by hand-written lambdas, as in to_axis_angle and decompose.
    static T get(T value) { return value; }
};
// Partial ordering picks this over the general template for a parameter such as const
// OrvixVector3*. The wrapper's parameter type and the conversion back to a pointer both come from
// the same Arg<A>, so they cannot drift apart.
template <class T>
struct Arg<const T*> {
    using type = const T&;
    // Gives the address of the C++ value held by the Python argument, so nothing is copied.
    // pybind11 keeps that argument alive until the call returns; the pointer must not be kept
    // longer.
    static const T* get(const T& value) { return &value; }
};

// void f(R* out, A... args) -> R f(args...)
template <class R, class... A>
auto Result(void (*f)(R*, A...))
{
    // R is deduced from the leading output pointer and A from the rest. For void f(V* out, const
    // V* a, float s) the lambda is V(const V& a, float s). The types and the get calls expand from
    // the same pack, which keeps them in step. A function with no further parameters becomes a
    // Python callable without arguments, as for zero and identity.
    return [f](typename Arg<A>::type... args) {
        // Value-initialised, so the C function starts from zeros and not from indeterminate
        // memory.
        R result{};
        f(&result, Arg<A>::get(args)...);
        return result;
    };
}

// R f(A... args), R a scalar
template <class R, class... A>
auto Value(R (*f)(A...))
{
    // When bound with def, the first const T* parameter takes the role of self, so a C function of
    // one vector becomes a method without arguments. With def_static the same wrapper takes that
    // vector as an ordinary argument.
    return [f](typename Arg<A>::type... args) { return f(Arg<A>::get(args)...); };
}

// int f(A... args), a truth value
template <class... A>
auto Truth(int (*f)(A...))
{
    // The comparison with 0 turns any nonzero int into True, so 1, 2 and -1 look alike in Python.
    // Bound directly, the function would hand Python an int.
    return [f](typename Arg<A>::type... args) { return f(Arg<A>::get(args)...) != 0; };
}

// void f(T* self, A... args): changes self
template <class T, class... A>
auto Change(void (*f)(T*, A...))
{
    // self is a non-const reference to the value inside the Python object, so the C function's
    // writes are seen by everyone who holds that object. The lambda returns nothing, so the Python
    // method gives None and cannot be chained.
    return [f](T& self, typename Arg<A>::type... args) { f(&self, Arg<A>::get(args)...); };
}

// The same for compound assignment: returns self.
template <class T, class... A>
auto Compound(void (*f)(T*, A...))
{
    // Python rebinds the left name to whatever an in-place operator returns. Returning the
    // reference lets pybind11 find the wrapper already registered for that address, so after b = a
    // and a += c both names still mean one object. Returning by value would leave a bound to a new
    // object.
    return [f](T& self, typename Arg<A>::type... args) -> T& {
        f(&self, Arg<A>::get(args)...);
        return self;
    };
}

// ---------------------------------------------------------------------------------------
// Text: each float written with the fewest digits that read back as the same float.

std::string FloatText(float value)
{
    // NaN has to be handled before the search below, because it compares unequal to itself and no
    // precision would satisfy the test. The sign is kept in the text, the payload is not.
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    // Infinity gets a fixed spelling here, so the digit search deals with finite numbers alone.
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    // Nine significant digits with a sign, a point and an exponent, as in -1.17549435e-38, take 15
    // characters, so 32 leaves room to spare.
    char buffer[32];
    // Nine significant digits are enough to identify any float, so the loop ends with a text that
    // reads back even if no shorter one did. For 0.1f the first try, 0.1, already matches. For
    // 12.0f one digit gives 1e+01, which is 10, and two digits give 12.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        // The text is parsed as a float, not as a double, since the aim is to get the same float
        // back. 0.1 read as a double differs from the widened 0.1f, and the search would run on to
        // more digits.
        if (std::strtof(buffer, nullptr) == value) {
            break;
        }
    }
    std::string text = buffer;
    // %g drops the point of a whole number, so 12 becomes 12.0 and negative zero becomes -0.0,
    // which Python reads as floats. A text with an exponent is already a float literal: 100.0f
    // matches with one digit as 1e+02 and stays like that.
    if (text.find_first_of(".en") == std::string::npos) {
        text += ".0";
    }
    return text;
}

// Separates the numbers but adds no brackets, so the callers can use it for a constructor call, a
// nested tuple or a plain tuple. A count of 0 gives an empty string.
std::string Join(const float* values, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) {
            out += ", ";
        }
        out += FloatText(values[i]);
    }
    return out;
}

// Views a struct as a run of floats. This holds for types made of floats alone, without padding,
// because callers take sizeof(T) / sizeof(float) as the element count. A field of another type
// would be printed, pickled and exported as if it were a float.
template <class T>
const float* Floats(const T& value)
{
    return reinterpret_cast<const float*>(&value);
}

// The writable twin, used for matrix element setters, unpickling and the buffer export. For a
// const argument the overload above is the more specialised one, so constness is not cast away.
template <class T>
float* Floats(T& value)
{
    return reinterpret_cast<float*>(&value);
}

// Writes the value as a call of its own constructor with the components in memory order, for
// example Vector3(1.0, 2.0, 0.5). Types whose constructor groups its arguments have
// specialisations below; without one the numbers would come out as one flat list.
template <class T>
std::string Repr(const char* name, const T& value)
{
    return std::string(name) + "(" + Join(Floats(value), sizeof(T) / sizeof(float)) + ")";
}
// Matrix((m11, ..., m44)), the elements row by row.
template <>
std::string Repr<OrvixMatrix>(const char* name, const OrvixMatrix& value)
{
    // The doubled parentheses make the 16 numbers one tuple, because the Python constructor takes
    // a single values argument and has no overload for 16 separate floats.
    return std::string(name) + "((" + Join(Floats(value), 16) + "))";
}
// The name parameter is ignored here and in the following specialisations, as the text of a
// compound type is fixed. Its parts go back through Repr, so the corners read as Vector3(...) and
// match the constructor that takes two vectors.
template <>
std::string Repr<OrvixBoundingBox>(const char*, const OrvixBoundingBox& value)
{
    return "BoundingBox(" + Repr("Vector3", value.Min) + ", " + Repr("Vector3", value.Max) + ")";
}
// The radius is a bare float and goes straight to FloatText, while the center is written as a
// nested Vector3, as the two-argument constructor expects.
template <>
std::string Repr<OrvixBoundingSphere>(const char*, const OrvixBoundingSphere& value)
{
    return "BoundingSphere(" + Repr("Vector3", value.Center) + ", " + FloatText(value.Radius) + ")";
}
// Three nested vectors match the constructor taking v0, v1 and v2; the general form would list
// nine bare floats, which no constructor of the class takes.
template <>
std::string Repr<OrvixTriangle>(const char*, const OrvixTriangle& value)
{
    return "Triangle(" + Repr("Vector3", value.V0) + ", " + Repr("Vector3", value.V1) + ", " +
           Repr("Vector3", value.V2) + ")";
}
// The parts come in the order scale, rotation, translation, the same as in the constructor and in
// the 10-float records of the array forms.
template <>
std::string Repr<OrvixSQTTransform>(const char*, const OrvixSQTTransform& value)
{
    return "SQTTransform(" + Repr("Vector3", value.Scale) + ", " + Repr("Quaternion", value.Rotation) + ", " +
           Repr("Vector3", value.Translation) + ")";
}

// Bitwise identity of two values (NaN payloads included), for hashing-free comparisons
// in the tests: same_bits(a, b).
template <class T>
bool SameBits(const T& a, const T& b)
{
    // Differs from == in two ways: 0.0 and -0.0 are not the same here, and a NaN is the same as a
    // NaN with equal bits. The comparison covers the whole struct, so it too relies on there being
    // no padding.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// ---------------------------------------------------------------------------------------
// NumPy arrays for the array forms.

std::string ShapeText(const std::vector<py::ssize_t>& trailing)
{
    // Builds the shape as NumPy would print it, with n standing for the free leading length.
    // Trailing {4, 4} gives (n, 4, 4).
    std::string text = "(n";
    for (py::ssize_t d : trailing) {
        text += ", " + std::to_string(d);
    }
    // A one-element Python tuple needs its comma, so an empty trailing list gives (n,) and not
    // (n).
    if (trailing.empty()) {
        text += ",";
    }
    return text + ")";
}

// Decides whether elements can be read by C++ without swapping bytes. The item size and kind say
// nothing about this: a big-endian float32 array has the same ones as a native array.
bool NativeByteOrder(const py::dtype& dtype)
{
    const char order = dtype.byteorder();
    // NumPy writes = for native order and | where order does not apply; neither needs to know what
    // the machine is.
    if (order == '=' || order == '|') {
        return true;
    }
    // Looks at the byte stored first for the number 1. On a little-endian machine that byte is 1
    // and the matching mark is <, otherwise it is 0 and the mark is >.
    const std::uint16_t probe = 1;
    unsigned char first;
    std::memcpy(&first, &probe, 1);
    return order == (first == 1 ? '<' : '>');
}

// The element types that array arguments may have. Check and Output both map these to NumPy types
// with conditional chains whose last branch stands for UInt32, so a new member needs an entry in
// those and in Expected.
enum class Kind { Float32, Int32, UInt16, UInt32 };

// The expectation an array argument must meet, named in every error.
struct ArrayShape {
    // The Python argument named in errors. Just the pointer is kept, so it must outlive the copies
    // captured by the bound functions; string literals do.
    const char* name;
    // Compared exactly: a float64 array is refused, not converted.
    Kind kind;
    // For instance {3} means (n, 3), {4, 4} means (n, 4, 4) and an empty list means (n,).
    std::vector<py::ssize_t> trailing; // shape after the leading n
    // Chooses which half of Check applies. When true, trailing is not looked at and minColumns is;
    // when false it is the other way round.
    bool packedRows;                   // strided forms: rows may be apart, components packed
    // Extra columns are allowed and left alone, so a view with 5 columns is fine where 3 are
    // needed. Exact shapes pass 0 here.
    py::ssize_t minColumns;            // strided forms: at least this many columns

    // Gives the first part of an error message; Check appends what it found instead. The wording
    // follows the same packedRows switch as the tests, so a change to a rule in Check belongs here
    // as well.
    std::string Expected() const
    {
        const char* type = kind == Kind::Float32  ? "float32"
                           : kind == Kind::Int32  ? "int32"
                           : kind == Kind::UInt16 ? "uint16"
                                                  : "uint32";
        if (packedRows) {
            return std::string(name) + " must be a numpy.ndarray of " + type +
                   " with shape (n, k), k >= " + std::to_string(minColumns) +
                   ", its rows packed (stride of 4 bytes between columns)";
        }
        return std::string(name) + " must be a C-contiguous numpy.ndarray of " + type + " with shape " +
               ShapeText(trailing);
    }
};

// Tests an argument without converting it: the result is another reference to the caller's own
// array, so writes reach the caller's memory. A wrong object or element type raises TypeError, a
// wrong shape, layout, alignment or permission raises ValueError. After it returns, the array has
// at least one dimension, so callers can read shape(0) straight away.
py::array Check(const py::handle& object, const ArrayShape& wanted, bool output)
{
    // Lists and tuples are refused here even if they hold floats, since converting them would need
    // a copy.
    if (!py::isinstance<py::array>(object)) {
        throw py::type_error(wanted.Expected() + ", not " + std::string(py::str(py::type::handle_of(object))));
    }
    py::array array = py::reinterpret_borrow<py::array>(object);
    const py::dtype dtype = array.dtype();
    // NumPy's one-letter kinds cover a family of types: f is float16 as well as float32 and
    // float64. The item size narrows it down, so kind and size are tested together.
    const char kind = wanted.kind == Kind::Float32 ? 'f' : wanted.kind == Kind::Int32 ? 'i' : 'u';
    const py::ssize_t size = wanted.kind == Kind::UInt16 ? 2 : 4;
    const bool rightType = dtype.kind() == kind && dtype.itemsize() == size;
    if (!rightType || !NativeByteOrder(dtype)) {
        throw py::type_error(wanted.Expected() + ", not an array of " + std::string(py::str(py::handle(dtype))));
    }
    // The actual shape, built for messages: (5,) for one dimension, (5, 3) for two and () for a
    // zero-dimensional array.
    std::string shape = "(";
    for (py::ssize_t i = 0; i < array.ndim(); ++i) {
        shape += (i ? ", " : "") + std::to_string(array.shape(i));
    }
    shape += array.ndim() == 1 ? ",)" : ")";
    if (wanted.packedRows) {
        // The dimension count is tested first, because shape(1) does not exist for a
        // one-dimensional array.
        if (array.ndim() != 2 || array.shape(1) < wanted.minColumns) {
            throw py::value_error(wanted.Expected() + ", not shape " + shape);
        }
        // A reversed view such as a[::-1] has a negative row stride. Its rows are as far apart as
        // in the forward view, so the magnitude is what counts.
        const py::ssize_t rowStride = array.strides(0) < 0 ? -array.strides(0) : array.strides(0);
        // With 3 columns, rows must start at least 12 bytes apart. A broadcast array, whose row
        // stride is 0, is turned away, since its rows are one and the same memory. A single row
        // has no neighbour, so its stride does not matter.
        if (array.shape(0) > 1 && rowStride < static_cast<py::ssize_t>(sizeof(float)) * wanted.minColumns) {
            throw py::value_error(wanted.Expected() + ": its rows overlap (row stride " +
                                  std::to_string(array.strides(0)) + " bytes)");
        }
        // The C functions get a row stride but no column stride, so the components have to be
        // adjacent. vertices[:, 0:3] passes with 4 bytes between columns, vertices[:, ::2] has 8
        // and is refused.
        if (array.shape(1) > 1 && array.strides(1) != static_cast<py::ssize_t>(sizeof(float))) {
            throw py::value_error(wanted.Expected() + ", not a column stride of " + std::to_string(array.strides(1)) +
                                  " bytes");
        }
    } else {
        // One leading dimension plus the trailing ones: {4, 4} asks for three dimensions. The
        // array forms work on records, so a single (4, 4) matrix has to be passed as (1, 4, 4).
        bool shapeOk = array.ndim() == static_cast<py::ssize_t>(1 + wanted.trailing.size());
        // Testing shapeOk in the loop condition keeps shape(i + 1) within range: if the dimension
        // count is wrong, the loop does not start.
        for (std::size_t i = 0; shapeOk && i < wanted.trailing.size(); ++i) {
            shapeOk = array.shape(static_cast<py::ssize_t>(i + 1)) == wanted.trailing[i];
        }
        if (!shapeOk) {
            throw py::value_error(wanted.Expected() + ", not shape " + shape);
        }
        // The contiguous forms receive just a pointer and a count and step through memory record
        // by record. A view with gaps, such as a[::2], would have the skipped records read as
        // data.
        if (!(array.flags() & py::array::c_style)) {
            throw py::value_error(wanted.Expected() +
                                  ", not a non-contiguous view (numpy.ascontiguousarray copies it)");
        }
    }
    // Applies to both layouts. A float32 field inside a packed record type may start at an odd
    // address, while the C functions read through typed pointers that expect aligned elements.
    if (!(array.flags() & py::detail::npy_api::NPY_ARRAY_ALIGNED_)) {
        throw py::value_error(wanted.Expected() + ", with aligned elements");
    }
    // Tested for outputs alone; inputs may be read-only, for example arrays made over a bytes
    // object.
    if (output && !array.writeable()) {
        throw py::value_error(wanted.Expected() + " and writable (out is read-only)");
    }
    return array;
}

// Returns the first element as an untyped pointer; the lambdas that receive it cast it to the
// record type of their C function.
const void* Begin(const py::array& array)
{
    return array.data();
}

// The bytes an array spans, [first, last).
std::pair<const char*, const char*> Span(const py::array& array)
{
    // Finds the lowest and highest address reached, going through the dimensions one at a time.
    // data() is the first element by index, which in a reversed view is not the lowest address.
    const char* first = static_cast<const char*>(array.data());
    // Without elements there is nothing to span. The loop would otherwise compute (0 - 1) * stride
    // for the empty dimension and report bytes the array does not own.
    if (array.size() == 0) {
        return {first, first};
    }
    const char* low = first;
    const char* high = first;
    for (py::ssize_t i = 0; i < array.ndim(); ++i) {
        // Distance from the first to the last index of this dimension. For 3 floats with stride -4
        // it is -8: low moves back 8 bytes, high stays, and with the item size added the span is
        // the expected 12 bytes.
        const py::ssize_t reach = (array.shape(i) - 1) * array.strides(i);
        if (reach < 0) {
            low += reach;
        } else {
            high += reach;
        }
    }
    // high is the address where the last element starts, so the element's own size is added to get
    // an exclusive end.
    return {low, high + array.itemsize()};
}

// The output may be exactly an input (same memory, same layout), never overlap it in part.
void CheckOverlap(const py::array& out, const py::array& in, const char* inName)
{
    // Called once for an output and one input. It matters because the C functions write records
    // while still reading others: if out were shifted by one row, a write could change an input
    // not yet read.
    const auto a = Span(out);
    const auto b = Span(in);
    // Half-open spans that merely touch do not overlap: [0, 12) and [12, 24) pass. Empty arrays
    // pass too, wherever they point.
    if (a.first == a.second || b.first == b.second || a.second <= b.first || b.second <= a.first) {
        return;
    }
    // The exception for working in place. Equal start, shape, strides and item size mean that
    // record i of the output lies exactly on record i of the input. If the shapes differ, as for
    // (n, 3) in and (n, 4) out, shared memory is refused.
    bool same = a.first == b.first && out.ndim() == in.ndim() && out.itemsize() == in.itemsize();
    for (py::ssize_t i = 0; same && i < out.ndim(); ++i) {
        same = out.shape(i) == in.shape(i) && out.strides(i) == in.strides(i);
    }
    if (!same) {
        throw py::value_error(std::string("out overlaps ") + inName +
                              " in part; it may only be exactly the same array (in place)");
    }
}

// Used where a second array must run parallel to the first, and for a given output. The C
// functions receive one count for their parallel arrays, so a shorter one would be read or written
// past its end.
void CheckCount(py::ssize_t count, const py::array& array, const char* name)
{
    if (array.shape(0) != count) {
        throw py::value_error(std::string(name) + " has " + std::to_string(array.shape(0)) + " rows, expected " +
                              std::to_string(count));
    }
}

// The output array: out when given (checked), else a new C-contiguous array.
py::array Output(const py::object& out, const ArrayShape& wanted, py::ssize_t count)
{
    // None is the Python default of the out arguments, so leaving it away allocates. The new
    // memory is not filled; the C call that follows writes it.
    if (out.is_none()) {
        // The leading length followed by the record shape: count 5 with trailing {4, 4} gives (5,
        // 4, 4).
        std::vector<py::ssize_t> dims{count};
        dims.insert(dims.end(), wanted.trailing.begin(), wanted.trailing.end());
        const py::dtype dtype = wanted.kind == Kind::Float32  ? py::dtype::of<float>()
                                : wanted.kind == Kind::Int32  ? py::dtype::of<std::int32_t>()
                                : wanted.kind == Kind::UInt16 ? py::dtype::of<std::uint16_t>()
                                                              : py::dtype::of<std::uint32_t>();
        return py::array(dtype, dims);
    }
    // A given array goes through the same tests as an input, plus the writable one, and must have
    // the exact row count; a longer buffer is refused. What comes back refers to the caller's
    // object, so the Python function returns the very array passed as out.
    py::array array = Check(out, wanted, true);
    CheckCount(count, array, wanted.name);
    return array;
}

// ---------------------------------------------------------------------------------------
// Value classes: construction from components or from any sequence or array of floats,
// fields, the buffer protocol (numpy.asarray), repr, equality, pickling.

template <class T>
T FromFloats(const py::handle& values, const char* name, std::vector<py::ssize_t> shapes)
{
    // Counts the floats from the struct's size, so it suits any of the all-float value types: 3
    // for a Vector3, 10 for an SQTTransform.
    constexpr std::size_t count = sizeof(T) / sizeof(float);
    py::array_t<float, py::array::c_style | py::array::forcecast> array;
    try {
        // Here, unlike in the array forms, conversion is wanted: lists, tuples, nested sequences,
        // arrays of float64 or integers and objects with the buffer protocol become a contiguous
        // float32 array. Values that float32 cannot hold exactly are rounded.
        array = py::array_t<float, py::array::c_style | py::array::forcecast>::ensure(values);
    } catch (const py::error_already_set&) {
        // A failed conversion may show up as an empty handle or as an exception. Both lead to the
        // message below, so Python callers see one kind of error, ValueError.
        array = {};
    }
    // Acceptance goes by the total number of elements, not by their arrangement, so a Matrix can
    // be built from (4, 4) as well as from (16,). The shapes argument just adds to the message.
    if (!array || static_cast<std::size_t>(array.size()) != count) {
        std::ostringstream message;
        message << name << " takes " << count << " floats";
        if (shapes.size() == 2) {
            message << " (an array of shape (" << shapes[0] << ", " << shapes[1] << ") or (" << count << ",))";
        }
        throw py::value_error(message.str());
    }
    T result;
    // c_style made the elements contiguous in row order, which is the memory order of the struct,
    // so one copy fills it. For a matrix that puts row 1 first.
    std::memcpy(&result, array.data(), sizeof result);
    return result;
}

// Flattens nested types as well: a BoundingBox gives six numbers, min before max, and a Matrix
// gives 16 row by row. Widening float to double is exact, so FromTuple can get the same values
// back. It serves both pickling and to_tuple.
template <class T>
py::tuple ToTuple(const T& value)
{
    constexpr std::size_t count = sizeof(T) / sizeof(float);
    py::tuple tuple(count);
    for (std::size_t i = 0; i < count; ++i) {
        tuple[i] = py::float_(static_cast<double>(Floats(value)[i]));
    }
    return tuple;
}

// The reverse of ToTuple, used when unpickling. The order of the struct's fields is thus part of
// the pickle format: moving a field would make existing pickles load with their numbers in the
// wrong places.
template <class T>
T FromTuple(const py::tuple& tuple)
{
    constexpr std::size_t count = sizeof(T) / sizeof(float);
    // A tuple of the wrong length is refused before anything is read, so a short one does not
    // leave fields unset.
    if (tuple.size() != count) {
        throw py::value_error("bad pickled state");
    }
    T value;
    for (std::size_t i = 0; i < count; ++i) {
        Floats(value)[i] = tuple[i].cast<float>();
    }
    return value;
}

// Adds what the value classes have in common, given the Python name for repr and the shape under
// which NumPy sees the value. The product of shape has to equal the number of floats in T. cls
// must have been created with py::buffer_protocol(), or pybind11 fails when def_buffer is reached.
template <class T>
void AddValueProtocol(py::class_<T>& cls, const char* name, std::vector<py::ssize_t> shape)
{
    // name is captured as a pointer, so it has to be a string literal or otherwise outlive the
    // module's functions.
    cls.def("__repr__", [name](const T& value) { return Repr(name, value); });
    // str gives the bare components without the class name, flat even for nested types, while repr
    // gives the constructor call.
    cls.def("__str__", [](const T& value) { return "(" + Join(Floats(value), sizeof(T) / sizeof(float)) + ")"; });
    // The pair gives __getstate__ and __setstate__. A flat tuple of floats is the whole state, as
    // the value types hold no references.
    cls.def(py::pickle([](const T& value) { return ToTuple(value); },
                       [](const py::tuple& state) { return FromTuple<T>(state); }));
    // Returning by value makes a new Python object that shares no memory with the old one.
    cls.def("__copy__", [](const T& value) { return value; });
    // Python passes its memo dictionary here; it can be ignored because the value refers to no
    // other Python objects that might need copying.
    cls.def("__deepcopy__", [](const T& value, const py::object&) { return value; });
    cls.def("to_tuple", &ToTuple<T>, "The components as a tuple of floats.");
    cls.def("same_bits", &SameBits<T>, "True when both hold the same bit patterns (NaN payloads included).");
    // Exports the memory of the value itself, so numpy.asarray(v) is a live view: writing to the
    // array changes v, and the other way round. The exported buffer keeps the Python object alive.
    cls.def_buffer([shape](T& value) {
        std::vector<py::ssize_t> strides(shape.size());
        py::ssize_t stride = sizeof(float);
        // Strides are built from the last dimension backwards, each being the size of everything
        // inside it. Shape {4, 4} gives 4 bytes between columns and 16 between rows. The decrement
        // in the condition lets the unsigned index reach 0 without wrapping.
        for (std::size_t i = shape.size(); i-- > 0;) {
            strides[i] = stride;
            stride *= shape[i];
        }
        return py::buffer_info(Floats(value), sizeof(float), py::format_descriptor<float>::format(),
                               static_cast<py::ssize_t>(shape.size()), shape, strides);
    });
    // The values can change in place, so a hash taken from their contents would go stale inside a
    // dict or set. With None, hash(v) raises TypeError.
    cls.attr("__hash__") = py::none();
}

// def_readwrite returns class-typed fields as references into the parent, so box.min.x = 1 changes
// the box and the returned vector keeps the box alive. Plain float fields come back as Python
// floats.
template <class T, class Field>
void AddField(py::class_<T>& cls, const char* name, Field T::*field)
{
    cls.def_readwrite(name, field);
}

// The operators of a vector type from the C functions of its prefix.
#define ORVIX_PY_VECTOR_OPERATORS(cls, T, prefix)                                                                      \
  cls.def("__eq__", Truth(prefix##_equals), py::is_operator())                                                         \
      .def("__ne__", Truth(prefix##_not_equals), py::is_operator())                                                    \
      .def("__add__", Result(prefix##_add), py::is_operator())                                                         \
      .def("__add__", Result(prefix##_add_scalar), py::is_operator())                                                  \
      .def("__sub__", Result(prefix##_subtract), py::is_operator())                                                    \
      .def("__sub__", Result(prefix##_subtract_scalar), py::is_operator())                                             \
      .def("__mul__", Result(prefix##_multiply), py::is_operator())                                                    \
      .def("__mul__", Result(prefix##_multiply_scalar), py::is_operator())                                             \
      .def("__rmul__", Result(prefix##_multiply_scalar), py::is_operator())                                            \
      .def("__truediv__", Result(prefix##_divide), py::is_operator())                                                  \
      .def("__truediv__", Result(prefix##_divide_scalar), py::is_operator())                                           \
      .def("__neg__", Result(prefix##_negate), py::is_operator())                                                      \
      .def("__iadd__", Compound(prefix##_add_assign), py::is_operator(), py::return_value_policy::reference)           \
      .def("__iadd__", Compound(prefix##_add_scalar_assign), py::is_operator(), py::return_value_policy::reference)    \
      .def("__isub__", Compound(prefix##_subtract_assign), py::is_operator(), py::return_value_policy::reference)      \
      .def("__isub__", Compound(prefix##_subtract_scalar_assign), py::is_operator(),                                   \
           py::return_value_policy::reference)                                                                         \
      .def("__imul__", Compound(prefix##_multiply_assign), py::is_operator(), py::return_value_policy::reference)      \
      .def("__imul__", Compound(prefix##_multiply_scalar_assign), py::is_operator(),                                   \
           py::return_value_policy::reference)                                                                         \
      .def("__itruediv__", Compound(prefix##_divide_assign), py::is_operator(), py::return_value_policy::reference)    \
      .def("__itruediv__", Compound(prefix##_divide_scalar_assign), py::is_operator(),                                 \
           py::return_value_policy::reference)                                                                         \
      .def("equals", Truth(prefix##_equals))                                                                           \
      .def("not_equals", Truth(prefix##_not_equals))                                                                   \
      .def_static("add", Result(prefix##_add))                                                                         \
      .def_static("subtract", Result(prefix##_subtract))                                                               \
      .def_static("multiply", Result(prefix##_multiply))                                                               \
      .def_static("divide", Result(prefix##_divide))                                                                   \
      .def_static("add_scalar", Result(prefix##_add_scalar))                                                           \
      .def_static("subtract_scalar", Result(prefix##_subtract_scalar))                                                 \
      .def_static("multiply_scalar", Result(prefix##_multiply_scalar))                                                 \
      .def_static("divide_scalar", Result(prefix##_divide_scalar))                                                     \
      .def_static("negate", Result(prefix##_negate))                                                                   \
      .def("add_assign", Change(prefix##_add_assign))                                                                  \
      .def("subtract_assign", Change(prefix##_subtract_assign))                                                        \
      .def("multiply_assign", Change(prefix##_multiply_assign))                                                        \
      .def("divide_assign", Change(prefix##_divide_assign))                                                            \
      .def("add_scalar_assign", Change(prefix##_add_scalar_assign))                                                    \
      .def("subtract_scalar_assign", Change(prefix##_subtract_scalar_assign))                                          \
      .def("multiply_scalar_assign", Change(prefix##_multiply_scalar_assign))                                          \
      .def("divide_scalar_assign", Change(prefix##_divide_scalar_assign))

// An array form over one array and one value (a matrix or quaternion).
template <class A, class Call>
auto Unary(Call call, ArrayShape inShape, ArrayShape outShape)
{
    // The shapes are captured by value because the bound function lives on after the module's
    // setup has returned. What runs is: check input, get the output, check overlap, then call
    // without the GIL. Errors are thus raised before anything is written.
    return [call, inShape, outShape](const py::object& in, const A& arg, const py::object& out) {
        py::array input = Check(in, inShape, false);
        // The leading length of the input decides how many records are processed and how long the
        // output must be.
        const py::ssize_t count = input.shape(0);
        // The shape constants describe inputs and carry input names. The copy is renamed so that
        // an error about the output says out.
        ArrayShape o = outShape;
        o.name = "out";
        py::array output = Output(out, o, count);
        CheckOverlap(output, input, inShape.name);
        {
            // Inside this scope no Python object may be created, changed or released. The array
            // handles stay owned by the enclosing function, so the raw pointers hold, and the GIL
            // is taken again before output is returned.
            py::gil_scoped_release release;
            call(output.mutable_data(), Begin(input), static_cast<std::size_t>(count), arg);
        }
        return output;
    };
}

// Byte-stride forms: rows anywhere (a view of columns of larger records, such as
// vertices[:, 0:3]), components packed.
template <class A, class Call>
auto Strided(Call call, py::ssize_t inColumns, py::ssize_t outColumns)
{
    // The shapes are rebuilt per call from the two column counts. The C function gets the byte
    // distance between rows for each side, so input and output may be spaced differently.
    return [call, inColumns, outColumns](const py::object& in, const A& arg, const py::object& out) {
        // packedRows is true, so the empty trailing list is not consulted and inColumns is a
        // minimum. Columns beyond it are not passed on in any way.
        const ArrayShape inShape{"points", Kind::Float32, {}, true, inColumns};
        const ArrayShape outShape{"out", Kind::Float32, {}, true, outColumns};
        py::array input = Check(in, inShape, false);
        const py::ssize_t count = input.shape(0);
        py::array output;
        if (out.is_none()) {
            // A new output has exactly outColumns columns and no gaps between rows, whatever the
            // spacing of the input. Output() is not used because the shape here does not come from
            // trailing.
            output = py::array(py::dtype::of<float>(), std::vector<py::ssize_t>{count, outColumns});
        } else {
            // A given output may be a view into larger records, for instance three columns of a
            // vertex array, with its own row stride.
            output = Check(out, outShape, true);
            CheckCount(count, output, "out");
        }
        // In place means the same first element with the same row stride.
        const auto a = Span(output);
        // Spans include the gaps between rows. Two column groups of one vertex array therefore
        // count as overlapping here even though they share no element.
        const auto b = Span(input);
        const bool overlap =
            !(a.first == a.second || b.first == b.second || a.second <= b.first || b.second <= a.first);
        // Column counts may differ in place: with a float32 array a of shape (n, 4), points a[:,
        // 0:3] and out a start at the same byte and both step 16 bytes, so transform_strided can
        // write four columns over rows it read three from.
        if (overlap && !(output.data() == input.data() && output.strides(0) == input.strides(0))) {
            throw py::value_error("out overlaps points in part; it may only be the same rows (in place)");
        }
        {
            py::gil_scoped_release release;
            // For a single row the stride is meaningless and Check does not test it, so 0 is
            // passed in its place. A negative stride goes through as it is, with the pointer at
            // the first row by index.
            call(output.mutable_data(), count > 1 ? output.strides(0) : 0, input.data(),
                 count > 1 ? input.strides(0) : 0, static_cast<std::size_t>(count), arg);
        }
        return output;
    };
}

// An empty type that gives the Python class Math something to stand for. No constructor is bound,
// so Math works as a namespace of static functions and cannot be instantiated.
struct MathTag {};

// A Randomizer handle owned by its Python object.
class PyRandomizer {
public:
    // Takes ownership of the handle. explicit keeps a raw pointer from turning into an owner
    // unnoticed.
    explicit PyRandomizer(OrvixRandomizer* handle) : handle_(handle)
    {
        // A null handle becomes std::bad_alloc, which pybind11 raises in Python as MemoryError. As
        // the constructor has then not finished, the destructor does not run, and an existing
        // object has a handle that is not null.
        if (handle_ == nullptr) {
            throw std::bad_alloc();
        }
    }
    // A copy gets a handle of its own through the clone function and goes through the same null
    // test. Sharing the pointer would make two destructors destroy it. Declaring this also
    // suppresses the move constructor, so returning a PyRandomizer by value from py::init clones
    // once and drops the temporary.
    PyRandomizer(const PyRandomizer& other) : PyRandomizer(orvix_randomizer_clone(other.handle_)) {}
    // The generated assignment would overwrite the pointer, losing one handle and leaving the
    // other with two owners.
    PyRandomizer& operator=(const PyRandomizer&) = delete;
    // Runs when Python frees the object, since pybind11's holder owns the C++ instance.
    ~PyRandomizer() { orvix_randomizer_destroy(handle_); }
    // Lends the handle for a call; ownership stays here. It is const but hands out a non-const
    // pointer, because drawing a number changes the generator's state and not this pointer.
    OrvixRandomizer* get() const { return handle_; }

private:
    // Set once in the constructor and not changed afterwards.
    OrvixRandomizer* handle_;
};

// At namespace scope, so lambdas can use it without capturing it; the shapes local to the module
// function have to be captured by value instead.
const ArrayShape kPoints3{"points", Kind::Float32, {3}, false, 0};

} // namespace

// Runs once, at the first import. The classes are bound first, and the array forms are added later
// through the same local class objects, so vector3, matrix and the others have to stay in scope to
// the end. An exception in here makes the import fail.
PYBIND11_MODULE(_orvixmath, m)
{
    m.doc() = "OrvixMath: single-precision 3D math with the same result bits on every platform.";
    // Read once at import, whereas version() asks the library at each call.
    m.attr("__version__") = orvix_math_version();
    m.def("version", &orvix_math_version, "The library's version.");
    m.def("portable_math", Truth(orvix_math_portable_math),
          "True when sine, cosine and the arc functions are the library's own (the same bits everywhere).");

    py::enum_<OrvixRotationOrder>(m, "RotationOrder", "The axes of three Euler rotations, first to last.")
        .value("XYZ", ORVIX_ROTATION_ORDER_XYZ)
        .value("YZX", ORVIX_ROTATION_ORDER_YZX)
        .value("ZXY", ORVIX_ROTATION_ORDER_ZXY);

    // Math ---------------------------------------------------------------------------------
    py::class_<MathTag>(m, "Math", "Scalar functions; every result is a float32 value.")
        .def_property_readonly_static("PI", [](py::object) { return orvix_math_pi(); })
        .def_property_readonly_static("PI_OVER_2", [](py::object) { return orvix_math_pi_over_2(); })
        .def_static("pi", &orvix_math_pi)
        .def_static("pi_over_2", &orvix_math_pi_over_2)
        .def_static("to_radians", &orvix_math_to_radians)
        .def_static("to_degrees", &orvix_math_to_degrees)
        .def_static("clamp", &orvix_math_clamp)
        .def_static("clamp01", &orvix_math_clamp01)
        .def_static("equals_float", Truth(orvix_math_equals_float))
        .def_static("is_nan", Truth(orvix_math_is_nan))
        .def_static("is_nan_double", Truth(orvix_math_is_nan_double))
        .def_static("is_inf", Truth(orvix_math_is_inf))
        .def_static("is_inf_double", Truth(orvix_math_is_inf_double))
        .def_static("is_nan_or_inf", Truth(orvix_math_is_nan_or_inf))
        .def_static("is_nan_or_inf_double", Truth(orvix_math_is_nan_or_inf_double))
        .def_static("lerp", &orvix_math_lerp)
        .def_static("quad_accel", &orvix_math_quad_accel)
        .def_static("hermite", &orvix_math_hermite)
        .def_static("catmull_rom", &orvix_math_catmull_rom)
        .def_static("sin", &orvix_math_sin)
        .def_static("cos", &orvix_math_cos)
        .def_static("tan", &orvix_math_tan)
        .def_static("asin", &orvix_math_asin)
        .def_static("acos", &orvix_math_acos)
        .def_static("atan2", &orvix_math_atan2)
        .def_static("atan", &orvix_math_atan)
        .def_static("exp", &orvix_math_exp)
        .def_static("exp2", &orvix_math_exp2)
        .def_static("log", &orvix_math_log)
        .def_static("log2", &orvix_math_log2)
        .def_static("pow", &orvix_math_pow)
        .def_static("hypot", &orvix_math_hypot)
        .def_static("check_float_environment", &orvix_math_check_float_environment,
                    "What the thread's floating-point environment changes in the results: "
                    "bits 1 (rounding), 2 (flush to zero), 4 (denormals are zero); 0 for none.")
        .def_static("next_pow2", &orvix_math_next_pow2);

    // Vector2 ------------------------------------------------------------------------------
    py::class_<OrvixVector2> vector2(m, "Vector2", py::buffer_protocol(), "Two float32 components.");
    // pybind11 tries overloads in the order of definition, and these differ in their number of
    // arguments. The last takes any object, and an error thrown by it ends the search, so it
    // belongs after the more specific ones.
    vector2.def(py::init([]() {
               return OrvixVector2{0.0f, 0.0f};
           }))
        .def(py::init([](float x, float y) {
                 return OrvixVector2{x, y};
             }),
             py::arg("x"), py::arg("y"))
        .def(py::init([](const py::object& values) { return FromFloats<OrvixVector2>(values, "Vector2", {}); }),
             py::arg("values"));
    // x and y stay assignable, so v.x = 1 changes the value in place.
    AddField(vector2, "x", &OrvixVector2::X);
    AddField(vector2, "y", &OrvixVector2::Y);
    // The buffer shape {2} makes numpy.asarray(v) a one-dimensional array of two floats that
    // shares memory with v.
    AddValueProtocol(vector2, "Vector2", {2});
    // Binary operators are registered twice, first with a vector and then with a scalar on the
    // right. A number does not convert to a vector, so v * 2.0 falls through to the scalar form.
    // With is_operator, an unsuitable operand gives NotImplemented instead of an error, so Python
    // can try the other side. __rmul__ covers 2.0 * v with the same function, as the order does
    // not matter there.
    ORVIX_PY_VECTOR_OPERATORS(vector2, OrvixVector2, orvix_vector2);
    // The wrapper follows the C signature: Result for a vector written through the first pointer,
    // Value for a returned scalar, Truth for an int used as a truth value, Change for a function
    // that alters its first argument. A mismatch in the constness or place of a pointer would fail
    // to compile or bind the wrong parameter as the result.
    vector2.def_static("zero", Result(orvix_vector2_zero))
        .def_static("unit_x", Result(orvix_vector2_unit_x))
        .def_static("unit_y", Result(orvix_vector2_unit_y))
        .def_static("one", Result(orvix_vector2_one))
        .def("get_length", Value(orvix_vector2_get_length))
        .def("get_length_squared", Value(orvix_vector2_get_length_squared))
        .def("normalize_in_place", Change(orvix_vector2_normalize_in_place))
        .def_static("normalize", Result(orvix_vector2_normalize))
        .def_static("dot", Value(orvix_vector2_dot))
        .def_static("min", Result(orvix_vector2_min))
        .def_static("max", Result(orvix_vector2_max))
        .def_static("lerp", Result(orvix_vector2_lerp))
        .def_static("hermite", Result(orvix_vector2_hermite))
        .def_static("catmull_rom", Result(orvix_vector2_catmull_rom))
        .def("is_nan_or_inf", Truth(orvix_vector2_is_nan_or_inf))
        .def_static("transform", Result(orvix_vector2_transform))
        .def("transform_coord_in_place", Change(orvix_vector2_transform_coord_in_place))
        .def_static("transform_coord", Result(orvix_vector2_transform_coord))
        .def_static("distance_squared", Value(orvix_vector2_distance_squared))
        .def_static("distance", Value(orvix_vector2_distance));

    // Vector3 ------------------------------------------------------------------------------
    py::class_<OrvixVector3> vector3(m, "Vector3", py::buffer_protocol(), "Three float32 components.");
    // Zero, three components, or one object holding three floats; the first two are aggregates
    // filled directly, the third goes through FromFloats and raises ValueError if the count is not
    // 3.
    vector3.def(py::init([]() {
               return OrvixVector3{0.0f, 0.0f, 0.0f};
           }))
        .def(py::init([](float x, float y, float z) {
                 return OrvixVector3{x, y, z};
             }),
             py::arg("x"), py::arg("y"), py::arg("z"))
        .def(py::init([](const py::object& values) { return FromFloats<OrvixVector3>(values, "Vector3", {}); }),
             py::arg("values"));
    // The Python names are lower case while the C fields are upper case; the member pointer fixes
    // which field is meant.
    AddField(vector3, "x", &OrvixVector3::X);
    AddField(vector3, "y", &OrvixVector3::Y);
    AddField(vector3, "z", &OrvixVector3::Z);
    // As a one-dimensional buffer of three, a Vector3 can also be passed where FromFloats accepts
    // any source of three floats.
    AddValueProtocol(vector3, "Vector3", {3});
    // Here the compound forms matter for fields: box.min += v works on the Vector3 inside the box,
    // because the getter returns a reference and the operator returns that same object.
    ORVIX_PY_VECTOR_OPERATORS(vector3, OrvixVector3, orvix_vector3);
    // Functions named ..._in_place, and clamp, are bound with Change: they alter the object and
    // return None. The static ones without that suffix leave their arguments alone and return a
    // new value.
    vector3.def_static("zero", Result(orvix_vector3_zero))
        .def_static("unit_x", Result(orvix_vector3_unit_x))
        .def_static("unit_y", Result(orvix_vector3_unit_y))
        .def_static("unit_z", Result(orvix_vector3_unit_z))
        .def_static("one", Result(orvix_vector3_one))
        .def("get_xy", Result(orvix_vector3_get_xy))
        .def("get_length", Value(orvix_vector3_get_length))
        .def("get_length_squared", Value(orvix_vector3_get_length_squared))
        .def("normalize_in_place", Change(orvix_vector3_normalize_in_place))
        .def_static("normalize", Result(orvix_vector3_normalize))
        .def_static("normalize_xyz", Result(orvix_vector3_normalize_xyz))
        .def_static("dot", Value(orvix_vector3_dot))
        .def_static("cross", Result(orvix_vector3_cross))
        .def_static("min", Result(orvix_vector3_min))
        .def_static("max", Result(orvix_vector3_max))
        .def("clamp", Change(orvix_vector3_clamp))
        .def_static("lerp", Result(orvix_vector3_lerp))
        .def_static("hermite", Result(orvix_vector3_hermite))
        .def_static("catmull_rom", Result(orvix_vector3_catmull_rom))
        .def_static("reflect", Result(orvix_vector3_reflect))
        .def_static("slide", Result(orvix_vector3_slide))
        .def("is_nan_or_inf", Truth(orvix_vector3_is_nan_or_inf))
        .def_static("transform", Result(orvix_vector3_transform))
        .def_static("transform_quaternion", Result(orvix_vector3_transform_quaternion))
        .def("transform_coord_in_place", Change(orvix_vector3_transform_coord_in_place))
        .def_static("transform_coord", Result(orvix_vector3_transform_coord))
        .def("transform_normal_in_place", Change(orvix_vector3_transform_normal_in_place))
        .def_static("transform_normal", Result(orvix_vector3_transform_normal))
        .def_static("project", Result(orvix_vector3_project))
        .def_static("unproject", Result(orvix_vector3_unproject))
        .def_static("distance_squared", Value(orvix_vector3_distance_squared))
        .def_static("distance", Value(orvix_vector3_distance));

    // Vector4 ------------------------------------------------------------------------------
    // clang-format off
    py::class_<OrvixVector4> vector4(m, "Vector4", py::buffer_protocol(), "Four float32 components.");
    // The default is zero in all four components, w included, unlike the quaternion's default
    // below.
    vector4.def(py::init([]() { return OrvixVector4{0.0f, 0.0f, 0.0f, 0.0f}; }))
        .def(py::init([](float x, float y, float z, float w) { return OrvixVector4{x, y, z, w}; }), py::arg("x"),
             // clang-format on
             py::arg("y"), py::arg("z"), py::arg("w"))
        .def(py::init([](const py::object& values) { return FromFloats<OrvixVector4>(values, "Vector4", {}); }),
             py::arg("values"));
    // The order x, y, z, w is also the memory order that repr, pickling and the (n, 4) array forms
    // rely on.
    AddField(vector4, "x", &OrvixVector4::X);
    AddField(vector4, "y", &OrvixVector4::Y);
    AddField(vector4, "z", &OrvixVector4::Z);
    AddField(vector4, "w", &OrvixVector4::W);
    // Shape {4}: one row of the arrays that transform_array takes and gives.
    AddValueProtocol(vector4, "Vector4", {4});
    // Gives the same operator set as the other vector types, under the orvix_vector4 prefix. The
    // macro pastes the prefix onto fixed suffixes, so a missing C function shows up as a compile
    // error.
    ORVIX_PY_VECTOR_OPERATORS(vector4, OrvixVector4, orvix_vector4);
    // get_xy and get_xyz return other types than their class: Result takes its return type from
    // the output pointer, so no separate wrapper is needed.
    vector4.def("get_xy", Result(orvix_vector4_get_xy))
        .def("get_xyz", Result(orvix_vector4_get_xyz))
        .def("get_length", Value(orvix_vector4_get_length))
        .def("get_length_squared", Value(orvix_vector4_get_length_squared))
        .def_static("normalize", Result(orvix_vector4_normalize))
        .def_static("dot", Value(orvix_vector4_dot))
        .def_static("min", Result(orvix_vector4_min))
        .def_static("max", Result(orvix_vector4_max))
        .def("clamp", Change(orvix_vector4_clamp))
        .def("clamp_scalar", Change(orvix_vector4_clamp_scalar))
        .def_static("lerp", Result(orvix_vector4_lerp))
        .def_static("hermite", Result(orvix_vector4_hermite))
        .def_static("catmull_rom", Result(orvix_vector4_catmull_rom))
        .def("is_nan_or_inf", Truth(orvix_vector4_is_nan_or_inf))
        .def_static("transform", Result(orvix_vector4_transform));

    // Quaternion ---------------------------------------------------------------------------
    py::class_<OrvixQuaternion> quaternion(m, "Quaternion", py::buffer_protocol(),
                                           "Rotation quaternion: vector part x, y, z, then the scalar part w.");
    // The default is 0, 0, 0, 1, the rotation that changes nothing, and not four zeros, which
    // would be no rotation at all.
    quaternion.def(py::init([]() {
                  return OrvixQuaternion{0.0f, 0.0f, 0.0f, 1.0f};
              }))
        .def(py::init([](float x, float y, float z, float w) {
                 return OrvixQuaternion{x, y, z, w};
             }),
             py::arg("x"), py::arg("y"), py::arg("z"), py::arg("w"))
        .def(py::init([](const OrvixVector3& axis, float angle) {
                 // Two arguments, the first a Vector3, select this overload. q is left
                 // uninitialised because the C function fills it. The static from_axis_angle gives
                 // access to the same function by name.
                 OrvixQuaternion q;
                 orvix_quaternion_from_axis_angle(&q, &axis, angle);
                 return q;
             }),
             py::arg("axis"), py::arg("angle"))
        .def(py::init([](const py::object& values) { return FromFloats<OrvixQuaternion>(values, "Quaternion", {}); }),
             py::arg("values"));
    // Components are written one by one with no normalising, so a unit quaternion may stop being
    // one after an assignment.
    AddField(quaternion, "x", &OrvixQuaternion::X);
    AddField(quaternion, "y", &OrvixQuaternion::Y);
    AddField(quaternion, "z", &OrvixQuaternion::Z);
    AddField(quaternion, "w", &OrvixQuaternion::W);
    // As a buffer this is x, y, z, w with the scalar part last. Arrays in the order w, x, y, z
    // have to be rearranged by the caller.
    AddValueProtocol(quaternion, "Quaternion", {4});
    // Written out instead of using the vector macro, since the set differs: * multiplies two
    // quaternions or scales by a number, and / takes a number alone. An operand that fits neither
    // overload gives NotImplemented.
    quaternion.def("__eq__", Truth(orvix_quaternion_equals), py::is_operator())
        .def("__ne__", Truth(orvix_quaternion_not_equals), py::is_operator())
        .def("__add__", Result(orvix_quaternion_add), py::is_operator())
        .def("__add__", Result(orvix_quaternion_add_scalar), py::is_operator())
        .def("__sub__", Result(orvix_quaternion_subtract), py::is_operator())
        .def("__sub__", Result(orvix_quaternion_subtract_scalar), py::is_operator())
        .def("__mul__", Result(orvix_quaternion_multiply_operator), py::is_operator())
        .def("__mul__", Result(orvix_quaternion_multiply_scalar), py::is_operator())
        .def("__rmul__", Result(orvix_quaternion_multiply_scalar), py::is_operator())
        .def("__truediv__", Result(orvix_quaternion_divide_scalar), py::is_operator())
        .def("__neg__", Result(orvix_quaternion_negate), py::is_operator())
        .def("__iadd__", Compound(orvix_quaternion_add_assign), py::is_operator(), py::return_value_policy::reference)
        .def("__iadd__", Compound(orvix_quaternion_add_scalar_assign), py::is_operator(),
             py::return_value_policy::reference)
        .def("__isub__", Compound(orvix_quaternion_subtract_assign), py::is_operator(),
             py::return_value_policy::reference)
        .def("__isub__", Compound(orvix_quaternion_subtract_scalar_assign), py::is_operator(),
             py::return_value_policy::reference)
        .def("__imul__", Compound(orvix_quaternion_multiply_assign), py::is_operator(),
             py::return_value_policy::reference)
        .def("__imul__", Compound(orvix_quaternion_multiply_scalar_assign), py::is_operator(),
             py::return_value_policy::reference)
        .def("__itruediv__", Compound(orvix_quaternion_divide_scalar_assign), py::is_operator(),
             py::return_value_policy::reference)
        .def("equals", Truth(orvix_quaternion_equals))
        .def("not_equals", Truth(orvix_quaternion_not_equals))
        .def_static("add", Result(orvix_quaternion_add))
        .def_static("subtract", Result(orvix_quaternion_subtract))
        .def_static("multiply_operator", Result(orvix_quaternion_multiply_operator))
        .def_static("add_scalar", Result(orvix_quaternion_add_scalar))
        .def_static("subtract_scalar", Result(orvix_quaternion_subtract_scalar))
        .def_static("multiply_scalar", Result(orvix_quaternion_multiply_scalar))
        .def_static("divide_scalar", Result(orvix_quaternion_divide_scalar))
        .def_static("negate", Result(orvix_quaternion_negate))
        .def("add_assign", Change(orvix_quaternion_add_assign))
        .def("subtract_assign", Change(orvix_quaternion_subtract_assign))
        .def("multiply_assign", Change(orvix_quaternion_multiply_assign))
        .def("add_scalar_assign", Change(orvix_quaternion_add_scalar_assign))
        .def("subtract_scalar_assign", Change(orvix_quaternion_subtract_scalar_assign))
        .def("multiply_scalar_assign", Change(orvix_quaternion_multiply_scalar_assign))
        .def("divide_scalar_assign", Change(orvix_quaternion_divide_scalar_assign))
        .def_static("identity", Result(orvix_quaternion_identity))
        .def_static("from_axis_angle", Result(orvix_quaternion_from_axis_angle))
        .def("is_identity", Truth(orvix_quaternion_is_identity))
        .def("get_length", Value(orvix_quaternion_get_length))
        .def("get_length_squared", Value(orvix_quaternion_get_length_squared))
        .def("normalize_in_place", Change(orvix_quaternion_normalize_in_place))
        .def_static("normalize", Result(orvix_quaternion_normalize))
        .def_static("dot", Value(orvix_quaternion_dot))
        .def_static("conjugate", Result(orvix_quaternion_conjugate))
        .def_static("inverse", Result(orvix_quaternion_inverse))
        .def("multiply_in_place", Change(orvix_quaternion_multiply_in_place))
        .def_static("multiply", Result(orvix_quaternion_multiply))
        .def("is_nan_or_inf", Truth(orvix_quaternion_is_nan_or_inf))
        .def_static("rotation_axis", Result(orvix_quaternion_rotation_axis))
        .def("rotate_axis", Change(orvix_quaternion_rotate_axis))
        .def("rotate_x", Change(orvix_quaternion_rotate_x))
        .def("rotate_y", Change(orvix_quaternion_rotate_y))
        .def("rotate_z", Change(orvix_quaternion_rotate_z))
        .def_static("rotation_yaw_pitch_roll", Result(orvix_quaternion_rotation_yaw_pitch_roll))
        .def_static("rotation_euler_angles", Result(orvix_quaternion_rotation_euler_angles))
        .def_static("rotation_matrix", Result(orvix_quaternion_rotation_matrix))
        .def_static("slerp", Result(orvix_quaternion_slerp))
        .def(
            "to_axis_angle",
            [](const OrvixQuaternion& q) {
                // Wrapped by hand because the C function has two output pointers after its input,
                // which Result cannot express. Both start at zero.
                OrvixVector3 axis{};
                float angle = 0.0f;
                orvix_quaternion_to_axis_angle(&q, &axis, &angle);
                // Turned into a Python tuple of a new Vector3 and a float, so a caller can unpack
                // it as axis, angle.
                return std::make_tuple(axis, angle);
            },
            "(axis, angle) of this rotation.")
        .def(
            "to_euler_angles",
            [](const OrvixQuaternion& q, OrvixRotationOrder order) {
                // The angles come first among the C arguments, but the function also writes unique
                // through a trailing pointer, so a lambda collects both. order has no default and
                // must be given.
                OrvixVector3 angles{};
                int unique = 0;
                orvix_quaternion_to_euler_angles(&angles, &q, order, &unique);
                // unique is an int in C and becomes a bool here, as Truth would do for a returned
                // one.
                return std::make_tuple(angles, unique != 0);
            },
            "(angles, unique) for order.")
        .def_static("from_to", Result(orvix_quaternion_from_to))
        .def_static("look_rotation_lh", Result(orvix_quaternion_look_rotation_lh))
        .def_static("look_rotation_rh", Result(orvix_quaternion_look_rotation_rh));

    // Matrix -------------------------------------------------------------------------------
    py::class_<OrvixMatrix> matrix(m, "Matrix", py::buffer_protocol(),
                                   "4x4 float32 matrix stored row by row, acting on row vectors (p' = p * M).");
    // The constructor taking a transform has to come before the one taking any object. An
    // SQTTransform offers a buffer of 10 floats, so the general overload would accept it, count 10
    // instead of 16 and raise ValueError.
    matrix
        .def(py::init([]() {
            // A matrix made without arguments is the identity, not zero, so multiplying by it
            // changes nothing. The C function fills the uninitialised local.
            OrvixMatrix identity;
            orvix_matrix_identity(&identity);
            return identity;
        }))
        .def(py::init([](const OrvixSQTTransform& transform) {
                 // Converts scale, rotation and translation to one matrix; from_transforms does
                 // the same for a whole array of records.
                 OrvixMatrix result;
                 orvix_matrix_from_transform(&result, &transform);
                 return result;
             }),
             py::arg("transform"))
        .def(py::init([](const py::object& values) {
                 // The {4, 4} is for the message alone, which then reads: Matrix takes 16 floats
                 // (an array of shape (4, 4) or (16,)).
                 return FromFloats<OrvixMatrix>(values, "Matrix", {4, 4});
             }),
             py::arg("values"));
    {
        // Listed row by row, so the position in the list is the position in memory. m23 is at
        // index 6, which is (2 - 1) * 4 + (3 - 1).
        const char* names[16] = {"m11", "m12", "m13", "m14", "m21", "m22", "m23", "m24",
                                 "m31", "m32", "m33", "m34", "m41", "m42", "m43", "m44"};
        for (int i = 0; i < 16; ++i) {
            // i is captured by value: the accessors outlive the loop, and a reference would
            // dangle. They go through Floats by index, so a single pair of lambdas serves the 16
            // properties.
            matrix.def_property(
                names[i], [i](const OrvixMatrix& mat) { return Floats(mat)[i]; },
                [i](OrvixMatrix& mat, float value) { Floats(mat)[i] = value; });
        }
    }
    // Two dimensions here, so numpy.asarray(m)[1, 2] is m23, with 16 bytes from row to row.
    AddValueProtocol(matrix, "Matrix", {4, 4});
    // For * the matrix overload is tried first and the number second; + and - take a matrix alone.
    // __rmul__ handles a number on the left. Because the matrices act on row vectors, a * b
    // applies a first and b second.
    matrix.def("__eq__", Truth(orvix_matrix_equals), py::is_operator())
        .def("__ne__", Truth(orvix_matrix_not_equals), py::is_operator())
        .def("__mul__", Result(orvix_matrix_multiply_operator), py::is_operator())
        .def("__mul__", Result(orvix_matrix_multiply_scalar), py::is_operator())
        .def("__rmul__", Result(orvix_matrix_multiply_scalar), py::is_operator())
        .def("__add__", Result(orvix_matrix_add), py::is_operator())
        .def("__sub__", Result(orvix_matrix_subtract), py::is_operator())
        .def("__imul__", Compound(orvix_matrix_multiply_assign), py::is_operator(), py::return_value_policy::reference)
        .def("__imul__", Compound(orvix_matrix_multiply_scalar_assign), py::is_operator(),
             py::return_value_policy::reference)
        .def("__iadd__", Compound(orvix_matrix_add_assign), py::is_operator(), py::return_value_policy::reference)
        .def("__isub__", Compound(orvix_matrix_subtract_assign), py::is_operator(), py::return_value_policy::reference)
        .def_static("add", Result(orvix_matrix_add))
        .def_static("subtract", Result(orvix_matrix_subtract))
        .def_static("multiply_scalar", Result(orvix_matrix_multiply_scalar))
        .def("add_assign", Change(orvix_matrix_add_assign))
        .def("subtract_assign", Change(orvix_matrix_subtract_assign))
        .def("multiply_scalar_assign", Change(orvix_matrix_multiply_scalar_assign))
        .def(
            "to_euler_angles_accurate",
            [](const OrvixMatrix& mat, OrvixRotationOrder order) {
                // Has the same form as to_euler_angles: three angles plus a flag, returned
                // together as a tuple.
                OrvixVector3 angles{};
                int unique = 0;
                orvix_matrix_to_euler_angles_accurate(&angles, &mat, order, &unique);
                return std::make_tuple(angles, unique != 0);
            },
            "(angles, unique) for order, accurate near the lock too.")
        .def_static("inverse_affine", Result(orvix_matrix_inverse_affine))
        .def("inverse_affine_in_place", Change(orvix_matrix_inverse_affine_in_place))
        .def_static("inverse_transpose", Result(orvix_matrix_inverse_transpose))
        .def_static("perspective_fov_reversed_lh", Result(orvix_matrix_perspective_fov_reversed_lh))
        .def_static("perspective_fov_reversed_rh", Result(orvix_matrix_perspective_fov_reversed_rh))
        .def_static("perspective_fov_infinite_lh", Result(orvix_matrix_perspective_fov_infinite_lh))
        .def_static("perspective_fov_infinite_rh", Result(orvix_matrix_perspective_fov_infinite_rh))
        .def_static("perspective_fov_infinite_reversed_lh", Result(orvix_matrix_perspective_fov_infinite_reversed_lh))
        .def_static("perspective_fov_infinite_reversed_rh", Result(orvix_matrix_perspective_fov_infinite_reversed_rh))
        .def_static("perspective_off_center_lh", Result(orvix_matrix_perspective_off_center_lh))
        .def_static("perspective_off_center_rh", Result(orvix_matrix_perspective_off_center_rh))
        .def_static("ortho_off_center_lh", Result(orvix_matrix_ortho_off_center_lh))
        .def_static("ortho_off_center_rh", Result(orvix_matrix_ortho_off_center_rh))
        .def("equals", Truth(orvix_matrix_equals))
        .def("not_equals", Truth(orvix_matrix_not_equals))
        .def_static("multiply_operator", Result(orvix_matrix_multiply_operator))
        .def("multiply_assign", Change(orvix_matrix_multiply_assign))
        .def_static("identity", Result(orvix_matrix_identity))
        .def_static("from_transform", Result(orvix_matrix_from_transform))
        .def("get_row",
             [](const OrvixMatrix& mat, int index) {
                 // Tested before the C call so that a bad index becomes a Python IndexError.
                 // Negative numbers do not count from the end, so -1 is refused as well.
                 if (index < 0 || index > 3) {
                     throw py::index_error("row index must be 0 to 3");
                 }
                 // Left unset because the call fills it. The row returned is a copy: changing it
                 // does not change the matrix, which is what set_row is for.
                 OrvixVector4 row;
                 orvix_matrix_get_row(&row, &mat, index);
                 return row;
             })
        .def("set_row",
             [](OrvixMatrix& mat, int index, const OrvixVector4& row) {
                 // The same range as in get_row, tested before anything is written, so a refused
                 // index leaves the matrix as it was.
                 if (index < 0 || index > 3) {
                     throw py::index_error("row index must be 0 to 3");
                 }
                 orvix_matrix_set_row(&mat, index, &row);
             })
        .def("get_right", Result(orvix_matrix_get_right))
        .def("get_up", Result(orvix_matrix_get_up))
        .def("get_front", Result(orvix_matrix_get_front))
        .def("get_position", Result(orvix_matrix_get_position))
        .def("is_identity", Truth(orvix_matrix_is_identity))
        .def("is_nan_or_inf", Truth(orvix_matrix_is_nan_or_inf))
        .def_static("multiply", Result(orvix_matrix_multiply))
        .def("transpose_in_place", Change(orvix_matrix_transpose_in_place))
        .def_static("transpose", Result(orvix_matrix_transpose))
        .def_static("translation", Result(orvix_matrix_translation))
        .def_static("translation_xyz", Result(orvix_matrix_translation_xyz))
        .def("translate", Change(orvix_matrix_translate))
        .def("translate_xyz", Change(orvix_matrix_translate_xyz))
        .def_static("scaling", Result(orvix_matrix_scaling))
        .def_static("scaling_xyz", Result(orvix_matrix_scaling_xyz))
        .def_static("scaling_uniform", Result(orvix_matrix_scaling_uniform))
        .def("scale", Change(orvix_matrix_scale))
        .def("scale_xyz", Change(orvix_matrix_scale_xyz))
        .def("scale_uniform", Change(orvix_matrix_scale_uniform))
        .def_static("rotation_x", Result(orvix_matrix_rotation_x))
        .def_static("rotation_y", Result(orvix_matrix_rotation_y))
        .def_static("rotation_z", Result(orvix_matrix_rotation_z))
        .def("rotate_x", Change(orvix_matrix_rotate_x))
        .def("rotate_y", Change(orvix_matrix_rotate_y))
        .def("rotate_z", Change(orvix_matrix_rotate_z))
        .def_static("rotation_axis", Result(orvix_matrix_rotation_axis))
        .def("rotate_axis", Change(orvix_matrix_rotate_axis))
        .def_static("rotation_quaternion", Result(orvix_matrix_rotation_quaternion))
        .def("rotate_quaternion", Change(orvix_matrix_rotate_quaternion))
        .def_static("rotation_yaw_pitch_roll", Result(orvix_matrix_rotation_yaw_pitch_roll))
        .def_static("rotation_euler_angles", Result(orvix_matrix_rotation_euler_angles))
        .def_static("rotation_euler_angles_xyz", Result(orvix_matrix_rotation_euler_angles_xyz))
        .def("rotate_euler_angles", Change(orvix_matrix_rotate_euler_angles))
        .def("rotate_euler_angles_xyz", Change(orvix_matrix_rotate_euler_angles_xyz))
        .def(
            "to_euler_angles",
            [](const OrvixMatrix& mat, OrvixRotationOrder order) {
                // The order argument is one of the RotationOrder values; pybind11 rejects a plain
                // int or string before the lambda runs.
                OrvixVector3 angles{};
                int unique = 0;
                orvix_matrix_to_euler_angles(&angles, &mat, order, &unique);
                return std::make_tuple(angles, unique != 0);
            },
            "(angles, unique) for order.")
        .def_static("inverse", Result(orvix_matrix_inverse))
        .def("inverse_in_place", Change(orvix_matrix_inverse_in_place))
        .def_static("determinant", Value(orvix_matrix_determinant))
        .def(
            "decompose_matrices",
            [](const OrvixMatrix& mat) {
                // Three matrices come back through three output pointers, beyond what Result can
                // bind. They are returned as copies in the order scale, rotation, translation.
                OrvixMatrix s;
                OrvixMatrix r;
                OrvixMatrix t;
                orvix_matrix_decompose_matrices(&mat, &s, &r, &t);
                return std::make_tuple(s, r, t);
            },
            "(scale, rotation, translation) matrices.")
        .def(
            "decompose",
            [](const OrvixMatrix& mat) {
                // The same split as decompose_matrices but in compact form: two vectors and a
                // quaternion, which are the parts an SQTTransform is made of. They start at zero.
                OrvixVector3 s{};
                OrvixQuaternion r{};
                OrvixVector3 t{};
                orvix_matrix_decompose(&mat, &s, &r, &t);
                return std::make_tuple(s, r, t);
            },
            "(scale, rotation, translation).")
        .def("get_rotation_matrix", Result(orvix_matrix_get_rotation_matrix))
        .def_static("look_at_lh", Result(orvix_matrix_look_at_lh))
        .def_static("look_at_rh", Result(orvix_matrix_look_at_rh))
        .def_static("perspective_fov_lh", Result(orvix_matrix_perspective_fov_lh))
        .def_static("perspective_fov_rh", Result(orvix_matrix_perspective_fov_rh))
        .def_static("ortho_lh", Result(orvix_matrix_ortho_lh))
        .def_static("ortho_rh", Result(orvix_matrix_ortho_rh))
        .def_static("reflection", Result(orvix_matrix_reflection))
        .def_static("affine_transformation", Result(orvix_matrix_affine_transformation));

    // Plane --------------------------------------------------------------------------------
    // clang-format off
    py::class_<OrvixPlane> plane(m, "Plane", py::buffer_protocol(), "The plane normal . p + d = 0.");
    // The inner braces fill Normal and the last value is D. The default has a zero normal, so it
    // describes no plane until it is set.
    plane.def(py::init([]() { return OrvixPlane{{0.0f, 0.0f, 0.0f}, 0.0f}; }))
        .def(py::init([](float a, float b, float c, float d) { return OrvixPlane{{a, b, c}, d}; }), py::arg("a"),
             // clang-format on
             py::arg("b"), py::arg("c"), py::arg("d"))
        .def(py::init([](const OrvixVector3& p1, const OrvixVector3& p2, const OrvixVector3& p3) {
                 // The number of arguments tells the vector overloads apart: three are points on
                 // the plane, two are a point and a normal. Four floats are the coefficients, and
                 // a single object goes to FromFloats.
                 OrvixPlane result;
                 orvix_plane_from_points(&result, &p1, &p2, &p3);
                 return result;
             }),
             py::arg("point1"), py::arg("point2"), py::arg("point3"))
        .def(py::init([](const OrvixVector3& point, const OrvixVector3& normal) {
                 // With two vectors the order matters and cannot be checked by type: the point
                 // comes first and the normal second. The keyword names point and normal remove
                 // the doubt.
                 OrvixPlane result;
                 orvix_plane_from_point_normal(&result, &point, &normal);
                 return result;
             }),
             py::arg("point"), py::arg("normal"))
        .def(py::init([](const py::object& values) { return FromFloats<OrvixPlane>(values, "Plane", {}); }),
             py::arg("values"));
    // plane.normal is a reference into the plane, so plane.normal.x = 1 changes the plane itself.
    // No normalising follows.
    AddField(plane, "normal", &OrvixPlane::Normal);
    AddField(plane, "d", &OrvixPlane::D);
    // Flat shape {4}: the normal's three components and then d, in the same order as the
    // constructor with four floats.
    AddValueProtocol(plane, "Plane", {4});
    plane
        .def(
            "__eq__",
            [](const OrvixPlane& a, const OrvixPlane& b) {
                // Put together from the vector comparison and a float comparison of D. With == on
                // D, a NaN makes two planes unequal even if they are copies; same_bits would call
                // them the same.
                return orvix_vector3_equals(&a.Normal, &b.Normal) != 0 && a.D == b.D;
            },
            py::is_operator())
        .def(
            "__ne__",
            [](const OrvixPlane& a, const OrvixPlane& b) {
                // The exact negation of __eq__, so precisely one of the two is true for any pair,
                // NaN included.
                return !(orvix_vector3_equals(&a.Normal, &b.Normal) != 0 && a.D == b.D);
            },
            py::is_operator())
        .def("__neg__", Result(orvix_plane_negate), py::is_operator())
        .def_static("negate", Result(orvix_plane_negate))
        .def_static("from_points", Result(orvix_plane_from_points))
        .def_static("from_point_normal", Result(orvix_plane_from_point_normal))
        .def_static("dot", Value(orvix_plane_dot))
        .def_static("dot_coord", Value(orvix_plane_dot_coord))
        .def_static("dot_normal", Value(orvix_plane_dot_normal))
        .def("check_inside", Truth(orvix_plane_check_inside))
        .def("check_inside_sphere", Truth(orvix_plane_check_inside_sphere))
        .def(
            "intersects",
            [](const OrvixPlane& p, const OrvixVector3& start, const OrvixVector3& end) -> py::object {
                // Not initialised, and read only if the C function reports a hit. A zero return
                // becomes None, so Python code tests the result instead of a separate flag.
                OrvixVector3 point;
                if (orvix_plane_intersects(&p, &start, &end, &point) == 0) {
                    return py::none();
                }
                // py::cast copies the local into a new Vector3, so the result does not refer to
                // this stack frame.
                return py::cast(point);
            },
            "The point where the line through start and end meets the plane, or None when parallel.")
        .def(
            "intersects_ray",
            [](const OrvixPlane& p, const OrvixVector3& origin, const OrvixVector3& direction) -> py::object {
                // A hit at t = 0 gives 0.0, which is false in Python just as None is, so callers
                // have to compare with None.
                float t = 0.0f;
                if (orvix_plane_intersects_ray(&p, &origin, &direction, &t) == 0) {
                    return py::none();
                }
                return py::float_(static_cast<double>(t));
            },
            "The ray parameter t where it meets the plane, or None.")
        .def(
            "intersects_segment",
            [](const OrvixPlane& p, const OrvixVector3& start, const OrvixVector3& end) -> py::object {
                // The same scheme as intersects_ray; the two points are passed on as they are, and
                // it is the C function that decides whether the hit lies between them.
                float t = 0.0f;
                if (orvix_plane_intersects_segment(&p, &start, &end, &t) == 0) {
                    return py::none();
                }
                return py::float_(static_cast<double>(t));
            },
            "The segment parameter t in [0, 1] where it meets the plane, or None.")
        .def("normalize_in_place", Change(orvix_plane_normalize_in_place))
        .def_static("normalize", Result(orvix_plane_normalize))
        .def("transform_in_place", Change(orvix_plane_transform_in_place))
        .def_static("transform", Result(orvix_plane_transform))
        .def_static(
            "frustum_planes",
            [](const OrvixMatrix& viewProjection) {
                // The C function writes six planes in a row through the pointer, so the array must
                // have room for six.
                OrvixPlane planes[6];
                orvix_plane_frustum_planes(planes, &viewProjection);
                // Copied into a vector because pybind11 turns that into a Python list of Plane
                // objects. The list can go directly to classify, classify_array and cull_spheres.
                return std::vector<OrvixPlane>(planes, planes + 6);
            },
            "The six planes left, right, bottom, top, near, far.");

    // SQTTransform -------------------------------------------------------------------------
    py::class_<OrvixSQTTransform> sqt(m, "SQTTransform", py::buffer_protocol(),
                                      "Scale, then rotation, then translation (10 float32 values).");
    // The default comes from the library's identity function. Zeros would not do: a scale of 0
    // collapses everything to a point.
    sqt.def(py::init([]() {
           OrvixSQTTransform identity;
           orvix_sqt_transform_identity(&identity);
           return identity;
       }))
        .def(py::init([](const OrvixVector3& scale, const OrvixQuaternion& rotation, const OrvixVector3& translation) {
                 // Aggregate initialisation in field order; the three parts are copied, so later
                 // changes to the arguments do not reach the transform.
                 return OrvixSQTTransform{scale, rotation, translation};
             }),
             py::arg("scale"), py::arg("rotation"), py::arg("translation"))
        .def(py::init(
                 [](const py::object& values) { return FromFloats<OrvixSQTTransform>(values, "SQTTransform", {}); }),
             py::arg("values"));
    // The parts come back as references, so t.rotation.normalize_in_place() works on the transform
    // itself.
    AddField(sqt, "scale", &OrvixSQTTransform::Scale);
    AddField(sqt, "rotation", &OrvixSQTTransform::Rotation);
    AddField(sqt, "translation", &OrvixSQTTransform::Translation);
    // Ten floats in one row: three of scale, four of rotation, three of translation. This is the
    // record layout that from_transforms and local_to_world_sqt expect.
    AddValueProtocol(sqt, "SQTTransform", {10});
    sqt.def(
           "__eq__",
           [](const OrvixSQTTransform& a, const OrvixSQTTransform& b) {
               // Compares part by part with the library's own equality functions and stops at the
               // first difference. No __ne__ is bound, so Python derives != by inverting this
               // result.
               return orvix_vector3_equals(&a.Scale, &b.Scale) && orvix_quaternion_equals(&a.Rotation, &b.Rotation) &&
                      orvix_vector3_equals(&a.Translation, &b.Translation);
           },
           py::is_operator())
        .def_static("identity", Result(orvix_sqt_transform_identity))
        .def_static("transform_point", Result(orvix_sqt_transform_transform_point))
        .def_static("compose", Result(orvix_sqt_transform_compose))
        .def_static("inverse", Result(orvix_sqt_transform_inverse))
        .def_static("blend", Result(orvix_sqt_transform_blend));

    // BoundingBox, BoundingSphere, Triangle ----------------------------------------------
    py::enum_<OrvixContainment>(m, "Containment", "Where a bounding volume lies against a set of planes.")
        .value("Outside", ORVIX_CONTAINMENT_OUTSIDE)
        .value("Intersecting", ORVIX_CONTAINMENT_INTERSECTING)
        .value("Inside", ORVIX_CONTAINMENT_INSIDE);

    // min and max are stored as given, with no sorting, here or in the field setters. The caller
    // keeps min at or below max in each component.
    py::class_<OrvixBoundingBox> box(m, "BoundingBox", py::buffer_protocol(),
                                     "Axis-aligned box: the corners min and max (6 float32 values).");
    // The default is a box of no size at the origin, which as a set still holds that point.
    // empty() is the separate way to ask for a box without points.
    box.def(py::init([]() {
           return OrvixBoundingBox{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
       }))
        .def(py::init([](const OrvixVector3& lo, const OrvixVector3& hi) {
                 return OrvixBoundingBox{lo, hi};
             }),
             py::arg("min"), py::arg("max"))
        .def(py::init([](const py::object& values) { return FromFloats<OrvixBoundingBox>(values, "BoundingBox", {}); }),
             py::arg("values"));
    // Live references again: box.max.z = 5 moves one face of the box.
    AddField(box, "min", &OrvixBoundingBox::Min);
    AddField(box, "max", &OrvixBoundingBox::Max);
    // Flat shape {6}, min before max, like one row of the (n, 6) arrays of transform_array and
    // classify_array.
    AddValueProtocol(box, "BoundingBox", {6});
    box.def(
           "__eq__",
           [](const OrvixBoundingBox& a, const OrvixBoundingBox& b) {
               // && works on the int results, giving a bool. Both corners have to match; a
               // different max is not looked for once min differs.
               return orvix_vector3_equals(&a.Min, &b.Min) && orvix_vector3_equals(&a.Max, &b.Max);
           },
           py::is_operator())
        .def_static("empty", Result(orvix_bounding_box_empty))
        .def_static(
            "from_points",
            [](const py::object& points) {
                // An (n, 3) C-contiguous float32 array has the memory layout of n OrvixVector3
                // values, 12 bytes each, so once checked it can be read through a cast pointer
                // without copying. A list of Vector3 is refused.
                py::array input = Check(points, kPoints3, false);
                OrvixBoundingBox result;
                // Runs with the GIL held, unlike the forms that write arrays. n may be 0: the
                // count is passed on as it is.
                orvix_bounding_box_from_points(&result, static_cast<const OrvixVector3*>(input.data()),
                                               static_cast<std::size_t>(input.shape(0)));
                return result;
            },
            py::arg("points"), "The smallest box holding points, a float32 (n, 3) array.")
        .def_static("from_sphere", Result(orvix_bounding_box_from_sphere))
        .def_static("merge", Result(orvix_bounding_box_merge))
        .def("get_center", Result(orvix_bounding_box_get_center))
        .def("get_extents", Result(orvix_bounding_box_get_extents))
        .def("is_empty", Truth(orvix_bounding_box_is_empty))
        .def("contains_point", Truth(orvix_bounding_box_contains_point))
        .def("contains_box", Truth(orvix_bounding_box_contains_box))
        .def("intersects_box", Truth(orvix_bounding_box_intersects_box))
        .def("intersects_sphere", Truth(orvix_bounding_box_intersects_sphere))
        .def("transform_in_place", Change(orvix_bounding_box_transform_in_place))
        .def_static("transform", Result(orvix_bounding_box_transform))
        .def(
            "classify",
            [](const OrvixBoundingBox& b, const std::vector<OrvixPlane>& planes) {
                // pybind11 copies the Python sequence into the vector before the lambda runs, so
                // an element that is not a Plane gives a TypeError. The enum result reaches Python
                // as a Containment value.
                return orvix_bounding_box_classify(&b, planes.data(), planes.size());
            },
            py::arg("planes"), "Containment against a list of planes.")
        .def(
            "intersects_ray",
            [](const OrvixBoundingBox& b, const OrvixVector3& origin, const OrvixVector3& direction) -> py::object {
                // The hit flag is separate from the distance in C; here they are folded into one
                // result, a float or None. A distance of 0.0 is a hit.
                float t = 0.0f;
                if (orvix_bounding_box_intersects_ray(&b, &origin, &direction, &t) == 0) {
                    return py::none();
                }
                return py::float_(static_cast<double>(t));
            },
            "The entry distance of the ray, or None.");

    py::class_<OrvixBoundingSphere> sphere(m, "BoundingSphere", py::buffer_protocol(),
                                           "Sphere: center and radius (4 float32 values).");
    // A radius of 0 at the origin by default. The radius is stored as given, with no test of its
    // sign.
    sphere.def(py::init([]() {
              return OrvixBoundingSphere{{0.0f, 0.0f, 0.0f}, 0.0f};
          }))
        .def(py::init([](const OrvixVector3& center, float radius) {
                 return OrvixBoundingSphere{center, radius};
             }),
             py::arg("center"), py::arg("radius"))
        .def(py::init([](const py::object& values) {
                 return FromFloats<OrvixBoundingSphere>(values, "BoundingSphere", {});
             }),
             py::arg("values"));
    // center is a reference into the sphere, radius a plain number.
    AddField(sphere, "center", &OrvixBoundingSphere::Center);
    AddField(sphere, "radius", &OrvixBoundingSphere::Radius);
    // Flat shape {4} with the radius last, the row layout that transform_array, classify_array and
    // cull_spheres take.
    AddValueProtocol(sphere, "BoundingSphere", {4});
    sphere
        .def(
            "__eq__",
            [](const OrvixBoundingSphere& a, const OrvixBoundingSphere& b) {
                // The center goes through the vector comparison and the radius through plain ==,
                // so a NaN radius makes a sphere unequal to itself.
                return orvix_vector3_equals(&a.Center, &b.Center) && a.Radius == b.Radius;
            },
            py::is_operator())
        .def_static(
            "from_points",
            [](const py::object& points) {
                // The same checks as for the box: the caller's memory is read directly, so it has
                // to be float32, contiguous and (n, 3).
                py::array input = Check(points, kPoints3, false);
                OrvixBoundingSphere result;
                orvix_bounding_sphere_from_points(&result, static_cast<const OrvixVector3*>(input.data()),
                                                  static_cast<std::size_t>(input.shape(0)));
                return result;
            },
            py::arg("points"), "A sphere holding points, a float32 (n, 3) array.")
        .def_static("from_box", Result(orvix_bounding_sphere_from_box))
        .def_static("merge", Result(orvix_bounding_sphere_merge))
        .def("contains_point", Truth(orvix_bounding_sphere_contains_point))
        .def("contains_sphere", Truth(orvix_bounding_sphere_contains_sphere))
        .def("intersects_sphere", Truth(orvix_bounding_sphere_intersects_sphere))
        .def("intersects_box", Truth(orvix_bounding_sphere_intersects_box))
        .def("transform_in_place", Change(orvix_bounding_sphere_transform_in_place))
        .def_static("transform", Result(orvix_bounding_sphere_transform))
        .def(
            "classify",
            [](const OrvixBoundingSphere& b, const std::vector<OrvixPlane>& planes) {
                // An empty list is allowed through: the vector's size is then 0 and its data
                // pointer must not be read.
                return orvix_bounding_sphere_classify(&b, planes.data(), planes.size());
            },
            py::arg("planes"), "Containment against a list of planes.")
        .def(
            "intersects_ray",
            [](const OrvixBoundingSphere& b, const OrvixVector3& origin, const OrvixVector3& direction) -> py::object {
                // t is given to Python only after a nonzero return, so the initial 0.0 cannot be
                // mistaken for a hit at the origin.
                float t = 0.0f;
                if (orvix_bounding_sphere_intersects_ray(&b, &origin, &direction, &t) == 0) {
                    return py::none();
                }
                return py::float_(static_cast<double>(t));
            },
            "The distance along the ray where it meets the sphere, or None.");

    py::class_<OrvixTriangle> triangle(m, "Triangle", py::buffer_protocol(), "Three corners (9 float32 values).");
    // The empty braces set all nine floats to zero, giving three corners at the origin.
    triangle.def(py::init([]() { return OrvixTriangle{}; }))
        .def(py::init([](const OrvixVector3& v0, const OrvixVector3& v1, const OrvixVector3& v2) {
                 return OrvixTriangle{v0, v1, v2};
             }),
             py::arg("v0"), py::arg("v1"), py::arg("v2"))
        .def(py::init([](const py::object& values) { return FromFloats<OrvixTriangle>(values, "Triangle", {}); }),
             py::arg("values"));
    // Corners are references, so changing triangle.v0.x moves that corner. Their order is kept as
    // given, and front_only makes it matter.
    AddField(triangle, "v0", &OrvixTriangle::V0);
    AddField(triangle, "v1", &OrvixTriangle::V1);
    AddField(triangle, "v2", &OrvixTriangle::V2);
    // Nine floats in one dimension, v0 first; a (3, 3) array is also accepted by the constructor,
    // because that counts elements alone.
    AddValueProtocol(triangle, "Triangle", {9});
    triangle.def(
        "intersects_ray",
        [](const OrvixTriangle& t, const OrvixVector3& origin, const OrvixVector3& direction,
           bool frontOnly) -> py::object {
            // Filled by the C function on a hit. The Python bool is passed as 1 or 0, since the C
            // interface has no bool.
            float distance = 0.0f;
            if (orvix_triangle_intersects_ray(&t, &origin, &direction, frontOnly ? 1 : 0, &distance) == 0) {
                return py::none();
            }
            return py::float_(static_cast<double>(distance));
        },
        py::arg("origin"), py::arg("direction"), py::arg("front_only") = false,
        "The ray parameter t of the hit, or None.");

    // Randomizer ---------------------------------------------------------------------------
    py::class_<PyRandomizer>(m, "Randomizer", "xorshift128 generator: the same sequence for a seed everywhere.")
        .def(py::init([]() { return PyRandomizer(orvix_randomizer_create_from_time()); }),
             "Seeded from the calendar time.")
        .def(py::init([](int seed) { return PyRandomizer(orvix_randomizer_create(seed)); }), py::arg("seed"),
             "Seeded with seed (a 32-bit int; every seed <= 0 behaves like 88675123).")
        .def("__copy__", [](const PyRandomizer& r) { return PyRandomizer(r); })
        .def("__deepcopy__", [](const PyRandomizer& r, const py::object&) { return PyRandomizer(r); })
        .def("clone", [](const PyRandomizer& r) { return PyRandomizer(r); })
        .def("set_seed", [](PyRandomizer& r, int seed) { orvix_randomizer_set_seed(r.get(), seed); })
        .def("get_int", [](PyRandomizer& r) { return orvix_randomizer_get_int(r.get()); })
        .def("get_int_max", [](PyRandomizer& r, int max) { return orvix_randomizer_get_int_max(r.get(), max); })
        .def("get_int_range",
             [](PyRandomizer& r, int lo, int hi) { return orvix_randomizer_get_int_range(r.get(), lo, hi); })
        .def("get_int_width", [](PyRandomizer& r, int center,
                                 int width) { return orvix_randomizer_get_int_width(r.get(), center, width); })
        .def("get_float", [](PyRandomizer& r) { return orvix_randomizer_get_float(r.get()); })
        .def("get_float_max", [](PyRandomizer& r, float max) { return orvix_randomizer_get_float_max(r.get(), max); })
        .def("get_float_range",
             [](PyRandomizer& r, float lo, float hi) { return orvix_randomizer_get_float_range(r.get(), lo, hi); })
        .def("get_float_width", [](PyRandomizer& r, float center, float width) {
            return orvix_randomizer_get_float_width(r.get(), center, width);
        });

    // Array forms --------------------------------------------------------------------------
    // Each takes its arrays as they are (float32, C-contiguous, the shape named in the
    // error) and writes into out (a new array when None), with the GIL released.
    const ArrayShape points4{"points", Kind::Float32, {4}, false, 0};
    // These constants hold the record sizes of the array forms. They must agree with the structs
    // that the pointers are cast to: {4} with four floats, {4, 4} with sixteen, {10} with an
    // SQTTransform.
    const ArrayShape quats{"quaternions", Kind::Float32, {4}, false, 0};
    const ArrayShape mats{"matrices", Kind::Float32, {4, 4}, false, 0};
    const ArrayShape transforms{"transforms", Kind::Float32, {10}, false, 0};
    // Exactly int32 and one-dimensional. NumPy's default integer type is often int64, and such an
    // array is refused, not narrowed.
    const ArrayShape parents{"parent", Kind::Int32, {}, false, 0};

    // The lambda without captures adapts the untyped pointers of Unary to the types of the C
    // function. Input and output rows have the same shape, so out may be the points array itself.
    vector3.def_static("transform_coord_array",
                       Unary<OrvixMatrix>(
                           [](void* o, const void* i, std::size_t n, const OrvixMatrix& mat) {
                               orvix_vector3_transform_coord_array(static_cast<OrvixVector3*>(o),
                                                                   static_cast<const OrvixVector3*>(i), n, &mat);
                           },
                           kPoints3, kPoints3),
                       py::arg("points"), py::arg("mat"), py::arg("out") = py::none(),
                       "out[i] = transform_coord(points[i], mat) over float32 arrays of shape (n, 3).");
    // Output rows are wider than input rows, 16 bytes against 12, so working in place is
    // impossible: CheckOverlap sees different shapes and refuses shared memory.
    vector3.def_static("transform_array",
                       Unary<OrvixMatrix>(
                           [](void* o, const void* i, std::size_t n, const OrvixMatrix& mat) {
                               orvix_vector3_transform_array(static_cast<OrvixVector4*>(o),
                                                             static_cast<const OrvixVector3*>(i), n, &mat);
                           },
                           kPoints3, points4),
                       py::arg("points"), py::arg("mat"), py::arg("out") = py::none(),
                       "out[i] = transform(points[i], mat): (n, 3) in, (n, 4) out.");
    // The second argument is a single quaternion for the whole array. Its type is fixed by Unary's
    // first template argument, so passing a Matrix raises TypeError.
    vector3.def_static("transform_quaternion_array",
                       Unary<OrvixQuaternion>(
                           [](void* o, const void* i, std::size_t n, const OrvixQuaternion& qua) {
                               orvix_vector3_transform_quaternion_array(static_cast<OrvixVector3*>(o),
                                                                        static_cast<const OrvixVector3*>(i), n, &qua);
                           },
                           kPoints3, kPoints3),
                       py::arg("points"), py::arg("qua"), py::arg("out") = py::none(),
                       "out[i] = transform_quaternion(points[i], qua) over (n, 3) arrays.");
    // Four floats in and four out, so this one can run in place, unlike the version for
    // three-component points.
    vector4.def_static("transform_array",
                       Unary<OrvixMatrix>(
                           [](void* o, const void* i, std::size_t n, const OrvixMatrix& mat) {
                               orvix_vector4_transform_array(static_cast<OrvixVector4*>(o),
                                                             static_cast<const OrvixVector4*>(i), n, &mat);
                           },
                           points4, points4),
                       py::arg("vectors"), py::arg("mat"), py::arg("out") = py::none(),
                       "out[i] = transform(vectors[i], mat) over (n, 4) arrays.");
    // One quaternion for the whole array, on the right. The order of the factors matters, and
    // multiply_array takes a quaternion per row instead.
    quaternion.def_static("multiply_array_by",
                          Unary<OrvixQuaternion>(
                              [](void* o, const void* i, std::size_t n, const OrvixQuaternion& qua2) {
                                  orvix_quaternion_multiply_array_by(static_cast<OrvixQuaternion*>(o),
                                                                     static_cast<const OrvixQuaternion*>(i), n, &qua2);
                              },
                              quats, quats),
                          py::arg("qua1"), py::arg("qua2"), py::arg("out") = py::none(),
                          "out[i] = multiply(qua1[i], qua2) over (n, 4) arrays.");
    // A single matrix on the right of each row's matrix. With row vectors this applies mat1[i]
    // first and mat2 after it, as when moving many world matrices into one view.
    matrix.def_static("multiply_array_by",
                      Unary<OrvixMatrix>(
                          [](void* o, const void* i, std::size_t n, const OrvixMatrix& mat2) {
                              orvix_matrix_multiply_array_by(static_cast<OrvixMatrix*>(o),
                                                             static_cast<const OrvixMatrix*>(i), n, &mat2);
                          },
                          mats, mats),
                      py::arg("mat1"), py::arg("mat2"), py::arg("out") = py::none(),
                      "out[i] = multiply(mat1[i], mat2) over (n, 4, 4) arrays.");

    // The counterpart of Unary for two parallel arrays. It is a generic lambda, as a
    // function-local one can be: call is deduced per use, and the lambda it returns is what
    // pybind11 binds.
    auto twoArrays = [](auto call, ArrayShape aShape, ArrayShape bShape, ArrayShape outShape) {
        return [call, aShape, bShape, outShape](const py::object& a, const py::object& b, const py::object& out) {
            py::array first = Check(a, aShape, false);
            py::array second = Check(b, bShape, false);
            const py::ssize_t count = first.shape(0);
            // The first array sets the count and the second has to match; nothing is broadcast, so
            // a single row beside n rows is an error.
            CheckCount(count, second, bShape.name);
            ArrayShape o = outShape;
            o.name = "out";
            py::array output = Output(out, o, count);
            // Tested against both inputs, so out may be exactly the first, exactly the second, or
            // apart from both. A shifted view of either is refused.
            CheckOverlap(output, first, aShape.name);
            CheckOverlap(output, second, bShape.name);
            {
                // No Python object is touched in this block, and the three arrays are held by the
                // locals above, so other Python threads can run meanwhile.
                py::gil_scoped_release release;
                call(output.mutable_data(), Begin(first), Begin(second), static_cast<std::size_t>(count));
            }
            return output;
        };
    };
    // clang-format off
    ArrayShape vec1{"vec1", Kind::Float32, {3}, false, 0};
    // Its own name makes an error say which of the two arguments was wrong.
    ArrayShape vec2{"vec2", Kind::Float32, {3}, false, 0};
    // Empty trailing dimensions: the output is (n,), one float per pair of rows.
    ArrayShape dots{"out", Kind::Float32, {}, false, 0};
    // clang-format on
    vector3.def_static("dot_array",
                       twoArrays(
                           [](void* o, const void* a, const void* b, std::size_t n) {
                               orvix_vector3_dot_array(static_cast<float*>(o), static_cast<const OrvixVector3*>(a),
                                                       static_cast<const OrvixVector3*>(b), n);
                           },
                           vec1, vec2, dots),
                       py::arg("vec1"), py::arg("vec2"), py::arg("out") = py::none(),
                       "out[i] = dot(vec1[i], vec2[i]): two (n, 3) arrays, (n,) out.");
    // The same shape as quats but with the Python argument's name, so that messages fit
    // multiply_array and slerp_array.
    ArrayShape qua1{"qua1", Kind::Float32, {4}, false, 0};
    ArrayShape qua2{"qua2", Kind::Float32, {4}, false, 0};
    // Row i of the result comes from row i of both inputs. For one factor shared by the rows,
    // multiply_array_by avoids having to repeat it in memory.
    quaternion.def_static("multiply_array",
                          twoArrays(
                              [](void* o, const void* a, const void* b, std::size_t n) {
                                  orvix_quaternion_multiply_array(static_cast<OrvixQuaternion*>(o),
                                                                  static_cast<const OrvixQuaternion*>(a),
                                                                  static_cast<const OrvixQuaternion*>(b), n);
                              },
                              qua1, qua2, quats),
                          py::arg("qua1"), py::arg("qua2"), py::arg("out") = py::none(),
                          "out[i] = multiply(qua1[i], qua2[i]) over (n, 4) arrays.");
    // Written out because of the extra amount argument, which the lambda from twoArrays has no
    // place for. Checks and their order are the same.
    quaternion.def_static(
        "slerp_array",
        [qua1, qua2, quats](const py::object& a, const py::object& b, float amount, const py::object& out) {
            // Both inputs are checked before the output is made, so a wrong argument costs no
            // allocation.
            py::array first = Check(a, qua1, false);
            py::array second = Check(b, qua2, false);
            const py::ssize_t count = first.shape(0);
            CheckCount(count, second, qua2.name);
            ArrayShape o = quats;
            o.name = "out";
            py::array output = Output(out, o, count);
            // Blending in place onto either input is allowed, as the shapes are equal.
            CheckOverlap(output, first, qua1.name);
            CheckOverlap(output, second, qua2.name);
            {
                // amount is a plain float already converted from Python, so it can be used without
                // the GIL.
                py::gil_scoped_release release;
                orvix_quaternion_slerp_array(static_cast<OrvixQuaternion*>(output.mutable_data()),
                                             static_cast<const OrvixQuaternion*>(first.data()),
                                             static_cast<const OrvixQuaternion*>(second.data()),
                                             static_cast<std::size_t>(count), amount);
            }
            return output;
        },
        py::arg("qua1"), py::arg("qua2"), py::arg("amount"), py::arg("out") = py::none(),
        "out[i] = slerp(qua1[i], qua2[i], amount) over (n, 4) arrays.");
    // Named copies of the matrix shape for the two arguments. mats itself serves as the output
    // shape and is renamed to out inside the wrapper.
    ArrayShape mat1{"mat1", Kind::Float32, {4, 4}, false, 0};
    ArrayShape mat2{"mat2", Kind::Float32, {4, 4}, false, 0};
    // The two (n, 4, 4) inputs are paired row by row. Accumulating in place works with out being
    // exactly mat1 or mat2.
    matrix.def_static("multiply_array",
                      twoArrays(
                          [](void* o, const void* a, const void* b, std::size_t n) {
                              orvix_matrix_multiply_array(static_cast<OrvixMatrix*>(o),
                                                          static_cast<const OrvixMatrix*>(a),
                                                          static_cast<const OrvixMatrix*>(b), n);
                          },
                          mat1, mat2, mats),
                      py::arg("mat1"), py::arg("mat2"), py::arg("out") = py::none(),
                      "out[i] = multiply(mat1[i], mat2[i]) over (n, 4, 4) arrays.");
    // Has one array and no second argument, so neither Unary nor twoArrays fits.
    matrix.def_static(
        "from_transforms",
        [transforms, mats](const py::object& in, const py::object& out) {
            // The rows must hold ten floats in the field order of OrvixSQTTransform, because the
            // memory is read as an array of that struct.
            py::array input = Check(in, transforms, false);
            const py::ssize_t count = input.shape(0);
            ArrayShape o = mats;
            o.name = "out";
            py::array output = Output(out, o, count);
            // Records are 40 bytes in and 64 bytes out. The shapes differ, so any shared memory is
            // refused.
            CheckOverlap(output, input, transforms.name);
            {
                py::gil_scoped_release release;
                orvix_matrix_from_transforms(static_cast<OrvixMatrix*>(output.mutable_data()),
                                             static_cast<const OrvixSQTTransform*>(input.data()),
                                             static_cast<std::size_t>(count));
            }
            return output;
        },
        py::arg("transforms"), py::arg("out") = py::none(),
        "out[i] = Matrix(transforms[i]): (n, 10) records (scale, rotation, translation) in, (n, 4, 4) out.");

    // Hierarchies: raises ValueError at a parent index that is neither -1 nor below its own.
    auto localToWorld = [parents, mats](ArrayShape localShape, auto call) {
        // Used for matrices and for transform records: localShape and call are the parts that
        // vary, while the checks, the output shape and the error report are shared.
        return [parents, mats, localShape, call](const py::object& local, const py::object& parent,
                                                 const py::object& out) {
            py::array input = Check(local, localShape, false);
            // parent[i] is the index of record i's parent in the same array, and -1 marks a root.
            py::array links = Check(parent, parents, false);
            const py::ssize_t count = input.shape(0);
            // One parent per local record, since the C function receives a single count for both
            // arrays.
            CheckCount(count, links, parents.name);
            ArrayShape o = mats;
            o.name = "out";
            py::array output = Output(out, o, count);
            // out may be exactly local (matrices), never overlap it otherwise.
            CheckOverlap(output, input, localShape.name);
            // Declared outside the block so that the result can be examined after the GIL is held
            // again; raising a Python exception needs it.
            int ok;
            {
                py::gil_scoped_release release;
                ok = call(output.mutable_data(), input.data(), static_cast<const std::int32_t*>(links.data()),
                          static_cast<std::size_t>(count));
            }
            // The C function reports failure without saying where, so the index is searched for
            // afterwards, which costs nothing on success.
            if (!ok) {
                const std::int32_t* p = static_cast<const std::int32_t*>(links.data());
                py::ssize_t bad = 0;
                // Repeats the rule for a valid link: -1, or an index from 0 up to just below its
                // own. Parents thus come before children and cycles cannot occur. For [-1, 0, 3,
                // 1] the search stops at 2, as 3 is not below 2. Record 0 can be nothing but a
                // root. Testing bad < count first keeps the reads inside the array.
                while (bad < count && (p[bad] == -1 || (p[bad] >= 0 && p[bad] < bad))) {
                    ++bad;
                }
                throw py::value_error("parent[" + std::to_string(bad) + "] = " + std::to_string(p[bad]) +
                                      ": each parent must be -1 or an index below its own");
            }
            return output;
        };
    };
    // Local and world records have the same shape here, so the result may replace the local
    // matrices in place.
    matrix.def_static("local_to_world",
                      localToWorld(mats,
                                   [](void* o, const void* l, const std::int32_t* p, std::size_t n) {
                                       return orvix_matrix_local_to_world(static_cast<OrvixMatrix*>(o),
                                                                          static_cast<const OrvixMatrix*>(l), p, n);
                                   }),
                      py::arg("local"), py::arg("parent"), py::arg("out") = py::none(),
                      "World matrices of a hierarchy: local (n, 4, 4), parent int32 (n,).");
    // The local records have ten floats and the results sixteen, so in place is refused and out
    // has to be separate memory. The parent rules are the same.
    matrix.def_static("local_to_world_sqt",
                      localToWorld(transforms,
                                   [](void* o, const void* l, const std::int32_t* p, std::size_t n) {
                                       return orvix_matrix_local_to_world_sqt(static_cast<OrvixMatrix*>(o),
                                                                              static_cast<const OrvixSQTTransform*>(l),
                                                                              p, n);
                                   }),
                      py::arg("local"), py::arg("parent"), py::arg("out") = py::none(),
                      "World matrices of a hierarchy of (n, 10) scale-rotation-translation records.");

    // Takes a matrix and six viewport numbers beside the array, so it has its own lambda. They
    // apply to the whole array; only the points vary by row.
    vector3.def_static(
        "project_array",
        [](const py::object& in, const OrvixMatrix& wvp, float vx, float vy, float vw, float vh, float minZ, float maxZ,
           const py::object& out) {
            py::array input = Check(in, kPoints3, false);
            const py::ssize_t count = input.shape(0);
            // A copy is needed because kPoints3 is const and shared by other functions; renaming
            // it directly would change their messages.
            ArrayShape o = kPoints3;
            o.name = "out";
            py::array output = Output(out, o, count);
            CheckOverlap(output, input, kPoints3.name);
            {
                // wvp refers to the Python argument's value, which pybind11 holds for the whole
                // call, so its address can be passed without the GIL.
                py::gil_scoped_release release;
                orvix_vector3_project_array(static_cast<OrvixVector3*>(output.mutable_data()),
                                            static_cast<const OrvixVector3*>(input.data()),
                                            static_cast<std::size_t>(count), &wvp, vx, vy, vw, vh, minZ, maxZ);
            }
            return output;
        },
        py::arg("points"), py::arg("world_view_proj"), py::arg("viewport_x"), py::arg("viewport_y"),
        py::arg("viewport_width"), py::arg("viewport_height"), py::arg("min_z"), py::arg("max_z"),
        py::arg("out") = py::none(), "out[i] = project(points[i], ...) over (n, 3) arrays.");

    // Byte-stride forms: rows anywhere (a view of columns of larger records, such as
    // vertices[:, 0:3]), components packed.
    vector3.def_static("transform_coord_strided",
                       Strided<OrvixMatrix>(
                           [](void* o, std::ptrdiff_t os, const void* i, std::ptrdiff_t is, std::size_t n,
                              const OrvixMatrix& mat) { orvix_vector3_transform_coord_strided(o, os, i, is, n, &mat); },
                           3, 3),
                       py::arg("points"), py::arg("mat"), py::arg("out") = py::none(),
                       "transform_coord over the first three columns of rows anywhere in memory.");
    // Reads three columns and writes four, so out needs rows of at least four columns, 16 bytes
    // apart or more. A new output is (n, 4).
    vector3.def_static(
        "transform_strided",
        Strided<OrvixMatrix>([](void* o, std::ptrdiff_t os, const void* i, std::ptrdiff_t is, std::size_t n,
                                const OrvixMatrix& mat) { orvix_vector3_transform_strided(o, os, i, is, n, &mat); },
                             3, 4),
        py::arg("points"), py::arg("mat"), py::arg("out") = py::none(),
        "transform (homogeneous, 4 columns out) over rows anywhere in memory.");
    // Three columns in and out. Rows can be updated inside larger records by passing the same view
    // as points and out; the other columns are not touched.
    vector3.def_static(
        "transform_quaternion_strided",
        Strided<OrvixQuaternion>(
            [](void* o, std::ptrdiff_t os, const void* i, std::ptrdiff_t is, std::size_t n,
               const OrvixQuaternion& qua) { orvix_vector3_transform_quaternion_strided(o, os, i, is, n, &qua); },
            3, 3),
        py::arg("points"), py::arg("qua"), py::arg("out") = py::none(),
        "transform_quaternion over rows anywhere in memory.");

    // Math's array forms over 1-D float32 arrays; out may be exactly the input.
    const ArrayShape floatValues{"values", Kind::Float32, {}, false, 0};
    // Takes a function pointer with one fixed signature, so a C function of another shape fails to
    // compile here. The pointer and the shape are copied into the returned lambda.
    auto mapValues = [floatValues](void (*call)(float*, const float*, std::size_t)) {
        return [floatValues, call](const py::object& in, const py::object& out) {
            py::array input = Check(in, floatValues, false);
            const py::ssize_t count = input.shape(0);
            ArrayShape o = floatValues;
            o.name = "out";
            py::array output = Output(out, o, count);
            // Unlike for the single-value functions, memory can be shared here, so the usual rule
            // applies: exactly the input, or no common bytes.
            CheckOverlap(output, input, floatValues.name);
            {
                // Covers the whole loop over n values in C, so the lock is released once per array
                // and not once per element.
                py::gil_scoped_release release;
                call(static_cast<float*>(output.mutable_data()), static_cast<const float*>(input.data()),
                     static_cast<std::size_t>(count));
            }
            return output;
        };
    };
    // The two-input array forms: out[i] = f(a[i], b[i]) over float32 (n,) arrays.
    auto mapPairs = [floatValues](void (*call)(float*, const float*, const float*, std::size_t), const char* aName,
                                  const char* bName) {
        // The two names are captured as pointers; the callers pass literals. The names serve the
        // messages, while the order of the arguments is that of the C function.
        return [floatValues, call, aName, bName](const py::object& aIn, const py::object& bIn, const py::object& out) {
            ArrayShape aShape = floatValues;
            aShape.name = aName;
            ArrayShape bShape = floatValues;
            bShape.name = bName;
            py::array a = Check(aIn, aShape, false);
            py::array b = Check(bIn, bShape, false);
            const py::ssize_t count = a.shape(0);
            // Two arrays of equal length are required. A scalar for one side has to be expanded by
            // the caller, for instance with numpy.full.
            CheckCount(count, b, bName);
            ArrayShape o = floatValues;
            o.name = "out";
            py::array output = Output(out, o, count);
            // Either input may double as the output; x and y may also be the same array, as inputs
            // are not compared with each other.
            CheckOverlap(output, a, aName);
            CheckOverlap(output, b, bName);
            {
                py::gil_scoped_release release;
                call(static_cast<float*>(output.mutable_data()), static_cast<const float*>(a.data()),
                     static_cast<const float*>(b.data()), static_cast<std::size_t>(count));
            }
            return output;
        };
    };
    // The Math class was bound earlier as a temporary, so there is no variable to add to. It is
    // fetched back from the module and borrowed as the same class_ type, which lets def_static be
    // used again.
    py::class_<MathTag> math = py::reinterpret_borrow<py::class_<MathTag>>(m.attr("Math"));
    // The names given to mapPairs must follow the C argument order: atan2 takes y before x, while
    // pow and hypot take x before y. Swapping them would compile, as both are strings, and would
    // just mislabel the errors.
    math.def_static("sin_array", mapValues(orvix_math_sin_array), py::arg("values"), py::arg("out") = py::none(),
                    "out[i] = sin(values[i]) over a float32 (n,) array.")
        .def_static("cos_array", mapValues(orvix_math_cos_array), py::arg("values"), py::arg("out") = py::none(),
                    "out[i] = cos(values[i]) over a float32 (n,) array.")
        .def_static("tan_array", mapValues(orvix_math_tan_array), py::arg("values"), py::arg("out") = py::none(),
                    "out[i] = tan(values[i]) over a float32 (n,) array.")
        .def_static("asin_array", mapValues(orvix_math_asin_array), py::arg("values"), py::arg("out") = py::none(),
                    "out[i] = asin(values[i]) over a float32 (n,) array.")
        .def_static("acos_array", mapValues(orvix_math_acos_array), py::arg("values"), py::arg("out") = py::none(),
                    "out[i] = acos(values[i]) over a float32 (n,) array.")
        .def_static("atan2_array", mapPairs(orvix_math_atan2_array, "y", "x"), py::arg("y"), py::arg("x"),
                    py::arg("out") = py::none(), "out[i] = atan2(y[i], x[i]) over float32 (n,) arrays.")
        .def_static("atan_array", mapValues(orvix_math_atan_array), py::arg("values"), py::arg("out") = py::none(),
                    "out[i] = atan(values[i]) over a float32 (n,) array.")
        .def_static("exp_array", mapValues(orvix_math_exp_array), py::arg("values"), py::arg("out") = py::none(),
                    "out[i] = exp(values[i]) over a float32 (n,) array.")
        .def_static("exp2_array", mapValues(orvix_math_exp2_array), py::arg("values"), py::arg("out") = py::none(),
                    "out[i] = exp2(values[i]) over a float32 (n,) array.")
        .def_static("log_array", mapValues(orvix_math_log_array), py::arg("values"), py::arg("out") = py::none(),
                    "out[i] = log(values[i]) over a float32 (n,) array.")
        .def_static("log2_array", mapValues(orvix_math_log2_array), py::arg("values"), py::arg("out") = py::none(),
                    "out[i] = log2(values[i]) over a float32 (n,) array.")
        .def_static("pow_array", mapPairs(orvix_math_pow_array, "x", "y"), py::arg("x"), py::arg("y"),
                    py::arg("out") = py::none(), "out[i] = pow(x[i], y[i]) over float32 (n,) arrays.")
        .def_static("hypot_array", mapPairs(orvix_math_hypot_array, "x", "y"), py::arg("x"), py::arg("y"),
                    py::arg("out") = py::none(), "out[i] = hypot(x[i], y[i]) over float32 (n,) arrays.");

    // Array forms of the volumes, skinning and culling.
    const ArrayShape boxes{"boxes", Kind::Float32, {6}, false, 0};
    // The same float layout as a Vector4 row, but read as center and radius.
    const ArrayShape spheres{"spheres", Kind::Float32, {4}, false, 0};
    // Six floats per row are read as an OrvixBoundingBox, min first. The row shape is the same on
    // both sides, so boxes can be transformed in place.
    box.def_static("transform_array",
                   Unary<OrvixMatrix>(
                       [](void* o, const void* i, std::size_t n, const OrvixMatrix& mat) {
                           orvix_bounding_box_transform_array(static_cast<OrvixBoundingBox*>(o),
                                                              static_cast<const OrvixBoundingBox*>(i), n, &mat);
                       },
                       boxes, boxes),
                   py::arg("boxes"), py::arg("mat"), py::arg("out") = py::none(),
                   "out[i] = transform(boxes[i], mat) over (n, 6) arrays (min, max).");
    // Rows keep their shape of four floats, so out may be the spheres array. The single matrix
    // applies to all rows.
    sphere.def_static("transform_array",
                      Unary<OrvixMatrix>(
                          [](void* o, const void* i, std::size_t n, const OrvixMatrix& mat) {
                              orvix_bounding_sphere_transform_array(static_cast<OrvixBoundingSphere*>(o),
                                                                    static_cast<const OrvixBoundingSphere*>(i), n,
                                                                    &mat);
                          },
                          spheres, spheres),
                      py::arg("spheres"), py::arg("mat"), py::arg("out") = py::none(),
                      "out[i] = transform(spheres[i], mat) over (n, 4) arrays (center, radius).");
    // Named out from the start, so unlike the shared shapes it needs no renamed copy. The enum
    // values are written straight into int32 elements, which requires OrvixContainment to be four
    // bytes wide.
    const ArrayShape containments{"out", Kind::Int32, {}, false, 0};
    // The planes arrive as a C++ vector that pybind11 has already filled, so no Python list is
    // read while the GIL is released. Results are plain integers that match int(Containment...).
    box.def_static(
        "classify_array",
        [boxes, containments](const py::object& in, const std::vector<OrvixPlane>& planes, const py::object& out) {
            py::array input = Check(in, boxes, false);
            const py::ssize_t count = input.shape(0);
            py::array output = Output(out, containments, count);
            {
                py::gil_scoped_release release;
                orvix_bounding_box_classify_array(static_cast<OrvixContainment*>(output.mutable_data()),
                                                  static_cast<const OrvixBoundingBox*>(input.data()),
                                                  static_cast<std::size_t>(count), planes.data(), planes.size());
            }
            return output;
        },
        py::arg("boxes"), py::arg("planes"), py::arg("out") = py::none(),
        "out[i] = int(boxes[i].classify(planes)): (n, 6) float32 in, (n,) int32 out.");
    // The same form as for boxes, with rows of center and radius. One list of planes serves the
    // whole array, and the result has one integer per sphere.
    sphere.def_static(
        "classify_array",
        [spheres, containments](const py::object& in, const std::vector<OrvixPlane>& planes, const py::object& out) {
            py::array input = Check(in, spheres, false);
            const py::ssize_t count = input.shape(0);
            py::array output = Output(out, containments, count);
            {
                py::gil_scoped_release release;
                orvix_bounding_sphere_classify_array(static_cast<OrvixContainment*>(output.mutable_data()),
                                                     static_cast<const OrvixBoundingSphere*>(input.data()),
                                                     static_cast<std::size_t>(count), planes.data(), planes.size());
            }
            return output;
        },
        py::arg("spheres"), py::arg("planes"), py::arg("out") = py::none(),
        "out[i] = int(spheres[i].classify(planes)): (n, 4) float32 in, (n,) int32 out.");
    // One float per point. Its name is out already, so it goes to Output unchanged.
    const ArrayShape distances{"out", Kind::Float32, {}, false, 0};
    // The plane is the fixed argument here and the points vary, the reverse of the Python argument
    // order in transform_coord_array.
    plane.def_static(
        "dot_coord_array",
        [distances](const OrvixPlane& p, const py::object& in, const py::object& out) {
            py::array input = Check(in, kPoints3, false);
            const py::ssize_t count = input.shape(0);
            py::array output = Output(out, distances, count);
            // Points are (n, 3) and distances (n,), so the two cannot be the same array, and
            // shared memory is refused.
            CheckOverlap(output, input, kPoints3.name);
            {
                py::gil_scoped_release release;
                orvix_plane_dot_coord_array(static_cast<float*>(output.mutable_data()), &p,
                                            static_cast<const OrvixVector3*>(input.data()),
                                            static_cast<std::size_t>(count));
            }
            return output;
        },
        py::arg("plane"), py::arg("points"), py::arg("out") = py::none(),
        "out[i] = dot_coord(plane, points[i]): (n, 3) in, (n,) out.");
    // Rows are read as OrvixVector4, with the radius in the fourth component, so the C function
    // gets four packed floats per sphere.
    const ArrayShape cullSpheres{"spheres", Kind::Float32, {4}, false, 0};
    plane.def_static(
        "cull_spheres",
        [cullSpheres](const py::object& in, const std::vector<OrvixPlane>& planes) {
            py::array input = Check(in, cullSpheres, false);
            const py::ssize_t count = input.shape(0);
            // Allocated for the case that no sphere is culled, since the number of survivors is
            // known only after the call. There is no out argument for that reason.
            py::array_t<std::uint32_t> visible(std::vector<py::ssize_t>{count});
            std::size_t found;
            {
                py::gil_scoped_release release;
                // Returns how many entries were written. With 5 spheres of which 2 remain, the
                // slice below has length 2, and the three entries after it, which were not
                // written, are not part of the view. The view keeps the whole array of 5 alive.
                found = orvix_plane_cull_spheres(visible.mutable_data(), static_cast<const OrvixVector4*>(input.data()),
                                                 static_cast<std::size_t>(count), planes.data(), planes.size());
            }
            // The first found entries, a view of the array.
            return py::object(visible.attr("__getitem__")(py::slice(0, static_cast<py::ssize_t>(found), 1)));
        },
        py::arg("spheres"), py::arg("planes"),
        "The indices (uint32) of the spheres, (n, 4) float32 rows (center, radius), that reach inside every plane.");
    // clang-format off
    const ArrayShape joints{"joints", Kind::UInt16, {4}, false, 0};
    // Four weights per point, belonging by position to the four joint indices in the same row.
    // They are passed on as given; no sum is tested here.
    const ArrayShape weights{"weights", Kind::Float32, {4}, false, 0};
    // The palette has a leading length of its own, the number of joints, so it is not compared
    // with the number of points.
    const ArrayShape palette{"palette", Kind::Float32, {4, 4}, false, 0};
    // clang-format on
    auto skin = [joints, weights, palette](auto call) {
        // Shared by points and normals, which differ in the C function alone. The checked shapes
        // let the four arrays be passed as typed pointers without copying.
        return [call, joints, weights, palette](const py::object& in, const py::object& j, const py::object& w,
                                                const py::object& p, const py::object& out) {
            py::array input = Check(in, kPoints3, false);
            py::array jointArray = Check(j, joints, false);
            py::array weightArray = Check(w, weights, false);
            py::array paletteArray = Check(p, palette, false);
            const py::ssize_t count = input.shape(0);
            // Joints and weights run parallel to the points; the palette is looked up by index
            // instead.
            CheckCount(count, jointArray, joints.name);
            CheckCount(count, weightArray, weights.name);
            ArrayShape o = kPoints3;
            o.name = "out";
            py::array output = Output(out, o, count);
            // The result may replace the input points in place, as both are (n, 3).
            CheckOverlap(output, input, kPoints3.name);
            // Kept outside the block below, so the test and the exception come after the GIL has
            // been taken back.
            int ok;
            {
                py::gil_scoped_release release;
                // The palette's length goes along so that the C function can test the joint
                // indices against it. They are data, not shape, so the checks above cannot catch a
                // bad one.
                ok = call(
                    static_cast<OrvixVector3*>(output.mutable_data()), static_cast<const OrvixVector3*>(input.data()),
                    static_cast<const std::uint16_t*>(jointArray.data()), static_cast<const float*>(weightArray.data()),
                    static_cast<std::size_t>(count), static_cast<const OrvixMatrix*>(paletteArray.data()),
                    static_cast<std::size_t>(paletteArray.shape(0)));
            }
            // A palette of 20 matrices allows joints 0 to 19. The message gives the limit but not
            // the offending row.
            if (!ok) {
                throw py::value_error("joints must be below the palette's length " +
                                      std::to_string(paletteArray.shape(0)));
            }
            return output;
        };
    };
    // The C function is passed by pointer, and its signature must accept the typed pointers that
    // skin builds: points, joints, weights, count, palette and palette length.
    vector3.def_static(
        "skin_points", skin(orvix_vector3_skin_points), py::arg("points"), py::arg("joints"), py::arg("weights"),
        py::arg("palette"), py::arg("out") = py::none(),
        "Linear blend skinning: points (n, 3), joints uint16 (n, 4), weights (n, 4), palette (m, 4, 4).");
    // The first argument goes by the keyword normals, while shape, joints, weights and palette
    // follow the rules of skin_points. The separate C function lets directions be treated
    // differently from positions.
    vector3.def_static("skin_normals", skin(orvix_vector3_skin_normals), py::arg("normals"), py::arg("joints"),
                       py::arg("weights"), py::arg("palette"), py::arg("out") = py::none(),
                       "The same for normals and directions.");
}
