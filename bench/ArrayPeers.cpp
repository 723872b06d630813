// GLM's and Eigen's loops over the arrays of ArrayForms.cpp. This file is compiled twice,
// with -O2 and with -O3 -march=native (ORVIX_PEER_FLAVOR names which), so that both
// flavours run side by side with OrvixMath in one run. The peers are inlined and may be
// vectorised and fused by the compiler: that is what users compare with.
//   Array<Op>/<n>/GLM-<flavor>          the peer's inlined loop over n elements
//   Array<Op>/1024/GLM-<flavor>-call    the same loop with each element behind a call
//   Chain<Op>/GLM-<flavor>              1024 dependent operations
// and the same for Eigen.

#include "ArrayData.h"

#include <OrvixMath/SQTTransform.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

#ifndef ORVIX_PEER_FLAVOR
#  error "ORVIX_PEER_FLAVOR names the compiler flags of this copy"
#endif

namespace {

using namespace OrvixBench;

// Calls make on the start of each record of stride floats and collects the results. An incomplete
// record at the end is dropped: 35 floats with stride 10 give records at 0, 10 and 20. T has to be
// named by the caller, which is what lets a captureless lambda convert to the function pointer.
template <class T>
std::vector<T> Convert(const std::vector<float>& floats, std::size_t stride, T (*make)(const float*))
{
    std::vector<T> out;
    for (std::size_t i = 0; i + stride <= floats.size(); i += stride) out.push_back(make(floats.data() + i));
    return out;
}

// The inputs of ArrayData in GLM's types, converted once so that the timed loops do no conversion.
// Element i of each vector comes from record i of the matching float array; s, r and t are the
// three parts of the sqt records.
struct Glm {
    std::vector<glm::vec3> p, s, t;
    std::vector<glm::vec4> p4;
    std::vector<glm::mat4> a, b;
    std::vector<glm::quat> qa, qb, r;
    glm::mat4 m;
    glm::quat q;
    float amount;

    explicit Glm(const ArrayData& d)
    {
        p = Convert<glm::vec3>(d.points, 3, [](const float* f) { return glm::vec3(f[0], f[1], f[2]); });
        p4 = Convert<glm::vec4>(d.points4, 4, [](const float* f) { return glm::vec4(f[0], f[1], f[2], f[3]); });
        // Copies the 16 floats unchanged. GLM stores columns, so x[0] receives the first row of
        // the OrvixMath matrix and x[3] its translation row, which is the transposition that
        // column vectors need.
        auto mat = [](const float* f) {
            glm::mat4 x;
            std::memcpy(&x[0][0], f, 64);
            return x;
        };
        a = Convert<glm::mat4>(d.matsA, 16, mat);
        b = Convert<glm::mat4>(d.matsB, 16, mat);
        // The arrays hold x, y, z, w, while GLM's constructor takes w first, hence f[3] in front.
        auto quat = [](const float* f) { return glm::quat(f[3], f[0], f[1], f[2]); };
        qa = Convert<glm::quat>(d.quatsA, 4, quat);
        qb = Convert<glm::quat>(d.quatsB, 4, quat);
        // An sqt record is 10 floats: scale at 0 to 2, rotation at 3 to 6, translation at 7 to 9.
        // The three conversions walk the same array with the same stride and pick different
        // offsets.
        s = Convert<glm::vec3>(d.sqt, 10, [](const float* f) { return glm::vec3(f[0], f[1], f[2]); });
        // The rotation's w is the last of its four floats, at offset 6, and again goes first.
        r = Convert<glm::quat>(d.sqt, 10, [](const float* f) { return glm::quat(f[6], f[3], f[4], f[5]); });
        t = Convert<glm::vec3>(d.sqt, 10, [](const float* f) { return glm::vec3(f[7], f[8], f[9]); });
        m = mat(d.mat);
        q = quat(d.quat);
        amount = d.amount;
    }
};

// The same inputs in Eigen's types. Vector4f, Matrix4f and Quaternionf are fixed-size types that
// Eigen may load with aligned instructions, so their vectors use Eigen's allocator; Vector3f has
// no such requirement and stays with the default one.
struct Eig {
    std::vector<Eigen::Vector3f> p, s, t;
    std::vector<Eigen::Vector4f, Eigen::aligned_allocator<Eigen::Vector4f>> p4;
    std::vector<Eigen::Matrix4f, Eigen::aligned_allocator<Eigen::Matrix4f>> a, b;
    std::vector<Eigen::Quaternionf, Eigen::aligned_allocator<Eigen::Quaternionf>> qa, qb, r;
    Eigen::Matrix4f m;
    Eigen::Quaternionf q;
    float amount;

    explicit Eig(const ArrayData& d)
    {
        auto v3 = [](const float* f) { return Eigen::Vector3f(f[0], f[1], f[2]); };
        // As for GLM, the floats are copied in memory order into a column-major matrix, which
        // makes it the transpose of the OrvixMath one.
        auto mat = [](const float* f) {
            Eigen::Matrix4f x;
            std::memcpy(x.data(), f, 64);
            return x;
        };
        auto quat = [](const float* f) { return Eigen::Quaternionf(f[3], f[0], f[1], f[2]); };
        // Every array is indexed by its own record size times i, so all of them must hold d.n full
        // records.
        for (std::size_t i = 0; i < d.n; ++i) {
            p.push_back(v3(&d.points[3 * i]));
            p4.push_back(
                Eigen::Vector4f(d.points4[4 * i], d.points4[4 * i + 1], d.points4[4 * i + 2], d.points4[4 * i + 3]));
            a.push_back(mat(&d.matsA[16 * i]));
            b.push_back(mat(&d.matsB[16 * i]));
            qa.push_back(quat(&d.quatsA[4 * i]));
            qb.push_back(quat(&d.quatsB[4 * i]));
            s.push_back(v3(&d.sqt[10 * i]));
            // For i = 2 the record starts at 20, so w is read from 26 and x, y, z from 23 to 25;
            // the translation below starts at 27.
            r.push_back(Eigen::Quaternionf(d.sqt[10 * i + 6], d.sqt[10 * i + 3], d.sqt[10 * i + 4], d.sqt[10 * i + 5]));
            t.push_back(v3(&d.sqt[10 * i + 7]));
        }
        m = mat(d.mat);
        q = quat(d.quat);
        amount = d.amount;
    }
};

// Returns the converted inputs for length n, building them on the first request. Each T has its
// own cache, and entries are never erased, so the returned reference stays valid for the rest of
// the run.
template <class T>
const T& Data(std::size_t n)
{
    // Held through pointers: the Eigen members may be over-aligned for the map's nodes.
    static std::map<std::size_t, std::unique_ptr<T>> cache;
    // operator[] inserts a null pointer for a new n, which the next line fills. If the
    // construction throws, the entry stays null and the next call tries again.
    std::unique_ptr<T>& entry = cache[n];
    if (!entry) entry = std::make_unique<T>(GetArrayData(n));
    return *entry;
}

// The element operations; the same results as OrvixMath's (ours is row vectors and rows,
// theirs column vectors and columns: the same floats).
struct GlmOps {
    using D = Glm;
    // Appends w = 1, multiplies, then divides by the resulting w through one reciprocal. For these
    // inputs w stays between 0.4 and 1.6: the projective terms are at most 0.02 and the
    // coordinates at most 10, so they add up to 0.6 at most.
    static glm::vec3 TransformCoord(const D& d, std::size_t i)
    {
        const glm::vec4 h = d.m * glm::vec4(d.p[i], 1.0f);
        return glm::vec3(h) * (1.0f / h.w);
    }
    // Keeps all four components and does not divide by w, unlike TransformCoord.
    static glm::vec4 TransformPoint(const D& d, std::size_t i) { return d.m * glm::vec4(d.p[i], 1.0f); }
    static glm::vec4 TransformVector4(const D& d, std::size_t i) { return d.m * d.p4[i]; }
    static glm::vec3 RotateVector(const D& d, std::size_t i) { return d.q * d.p[i]; }
    // Reads element i + 1, so i may go up to n - 2 only; RunLoop and CheckPeer stop one element
    // early for it.
    static float VectorDot(const D& d, std::size_t i) { return glm::dot(d.p[i], d.p[i + 1]); }
    // The operands are swapped against Multiply(matsA[i], matsB[i]): these matrices are
    // transposes, and the transpose of A * B is the transpose of B times the transpose of A.
    static glm::mat4 MatrixMultiply(const D& d, std::size_t i) { return d.b[i] * d.a[i]; }
    static glm::mat4 MatrixMultiplyByOne(const D& d, std::size_t i) { return d.m * d.a[i]; }
    // In GLM the right-hand quaternion acts first, so this applies qa and then qb. CheckPeer
    // compares it with OrvixMath's Multiply(qa, qb).
    static glm::quat QuaternionMultiply(const D& d, std::size_t i) { return d.qb[i] * d.qa[i]; }
    static glm::quat QuaternionMultiplyByOne(const D& d, std::size_t i) { return d.q * d.qa[i]; }
    static glm::quat QuaternionSlerp(const D& d, std::size_t i) { return glm::slerp(d.qa[i], d.qb[i], d.amount); }
    // Scales the columns of the rotation matrix, which amounts to rotation times scale: a point is
    // scaled first, then rotated, then translated. With s = (2, 1, 1) only x[0] doubles. The w of
    // the first three columns is already 0.
    static glm::mat4 TransformToMatrix(const D& d, std::size_t i)
    {
        glm::mat4 x = glm::mat4_cast(d.r[i]);
        x[0] *= d.s[i].x;
        x[1] *= d.s[i].y;
        x[2] *= d.s[i].z;
        x[3] = glm::vec4(d.t[i], 1.0f);
        return x;
    }
    // The new factor goes on the left, the mirror image of Multiply(r, matsA[i]) in
    // ChainMatrixMultiply.
    static glm::mat4 ChainMatrix(const glm::mat4& r, const D& d, std::size_t i) { return d.a[i] * r; }
    static glm::quat ChainQuaternion(const glm::quat& r, const D& d, std::size_t i) { return d.qa[i] * r; }
    // The same arithmetic as TransformCoord, but on the carried point and with a different matrix
    // at each step.
    static glm::vec3 ChainPoint(const glm::vec3& p, const D& d, std::size_t i)
    {
        const glm::vec4 h = d.a[i] * glm::vec4(p, 1.0f);
        return glm::vec3(h) * (1.0f / h.w);
    }
    static glm::quat ChainSlerp(const glm::quat& r, const D& d, std::size_t i)
    {
        return glm::slerp(r, d.qa[i], d.amount);
    }
    // The start values are those of the OrvixMath chains: the single matrix, the single quaternion
    // and the first point.
    static glm::mat4 StartMatrix(const D& d) { return d.m; }
    static glm::quat StartQuaternion(const D& d) { return d.q; }
    static glm::vec3 StartPoint(const D& d) { return d.p[0]; }
};

// The Eigen counterparts, with the same operand order as GlmOps. The return types are spelled out
// because Eigen's operators yield lazy expressions that refer to their operands; a concrete type
// forces the evaluation before the function returns.
struct EigenOps {
    using D = Eig;
    static Eigen::Vector3f TransformCoord(const D& d, std::size_t i)
    {
        // Declared as a Vector4f rather than auto, so the product is computed once and not again
        // for each use of h.
        const Eigen::Vector4f h = d.m * d.p[i].homogeneous();
        return h.head<3>() * (1.0f / h.w());
    }
    static Eigen::Vector4f TransformPoint(const D& d, std::size_t i) { return d.m * d.p[i].homogeneous(); }
    static Eigen::Vector4f TransformVector4(const D& d, std::size_t i) { return d.m * d.p4[i]; }
    static Eigen::Vector3f RotateVector(const D& d, std::size_t i) { return d.q * d.p[i]; }
    static float VectorDot(const D& d, std::size_t i) { return d.p[i].dot(d.p[i + 1]); }
    static Eigen::Matrix4f MatrixMultiply(const D& d, std::size_t i) { return d.b[i] * d.a[i]; }
    static Eigen::Matrix4f MatrixMultiplyByOne(const D& d, std::size_t i) { return d.m * d.a[i]; }
    static Eigen::Quaternionf QuaternionMultiply(const D& d, std::size_t i) { return d.qb[i] * d.qa[i]; }
    static Eigen::Quaternionf QuaternionMultiplyByOne(const D& d, std::size_t i) { return d.q * d.qa[i]; }
    // Eigen's slerp is a member of the start value and takes the fraction first, so this goes from
    // qa to qb just as the GLM call does.
    static Eigen::Quaternionf QuaternionSlerp(const D& d, std::size_t i) { return d.qa[i].slerp(d.amount, d.qb[i]); }
    static Eigen::Matrix4f TransformToMatrix(const D& d, std::size_t i)
    {
        // Eigen leaves x uninitialised, so the four writes below must cover it fully: 9 floats of
        // the 3x3 block, 3 of the bottom row, 3 of the translation column and the corner make 16.
        Eigen::Matrix4f x;
        x.topLeftCorner<3, 3>() = d.r[i].toRotationMatrix() * d.s[i].asDiagonal();
        x.block<1, 3>(3, 0).setZero();
        x.block<3, 1>(0, 3) = d.t[i];
        x(3, 3) = 1.0f;
        return x;
    }
    static Eigen::Matrix4f ChainMatrix(const Eigen::Matrix4f& r, const D& d, std::size_t i) { return d.a[i] * r; }
    static Eigen::Quaternionf ChainQuaternion(const Eigen::Quaternionf& r, const D& d, std::size_t i)
    {
        return d.qa[i] * r;
    }
    static Eigen::Vector3f ChainPoint(const Eigen::Vector3f& p, const D& d, std::size_t i)
    {
        const Eigen::Vector4f h = d.a[i] * p.homogeneous();
        return h.head<3>() * (1.0f / h.w());
    }
    static Eigen::Quaternionf ChainSlerp(const Eigen::Quaternionf& r, const D& d, std::size_t i)
    {
        // The slerp starts at the carried r and heads for qa[i]; exchanging the two would give a
        // different chain.
        return r.slerp(d.amount, d.qa[i]);
    }
    static Eigen::Matrix4f StartMatrix(const D& d) { return d.m; }
    static Eigen::Quaternionf StartQuaternion(const D& d) { return d.q; }
    static Eigen::Vector3f StartPoint(const D& d) { return d.p[0]; }
};

// The element operation behind a call the compiler may not inline.
template <class F, class D>
__attribute__((noinline)) auto Call(F f, const D& d, std::size_t i)
{
    // f itself may still be inlined here, so the caller pays for one real call per element and the
    // compiler cannot vectorise across elements.
    return f(d, i);
}

template <class D, class F>
void RunLoop(benchmark::State& state, std::size_t n, F f, bool call)
{
    // Builds or fetches the converted inputs before the timing starts.
    const D& d = Data<D>(n);
    using Out = decltype(f(d, std::size_t{}));
    // Dot reads the next element too.
    const std::size_t count = std::is_same<Out, float>::value ? n - 1 : n;
    // Holds n results even when only count are written, and uses Eigen's allocator because Out may
    // be one of its aligned types.
    std::vector<Out, Eigen::aligned_allocator<Out>> out(n);
    RunArray(state, n, out.data(), [&] {
        // Tested outside the element loops, so the inlined loop has no branch in its body and
        // stays open to vectorisation.
        if (call) {
            for (std::size_t i = 0; i < count; ++i) out[i] = Call(f, d, i);
        } else {
            for (std::size_t i = 0; i < count; ++i) out[i] = f(d, i);
        }
    });
}

// Runs 1024 steps that each need the previous result. start and step arrive as functions returning
// by value, so r is a private copy and the cached inputs are not modified. As in the OrvixMath
// chains, r carries over from one pass to the next.
template <class D, class S, class F>
void RunChain(benchmark::State& state, S start, F step)
{
    const D& d = Data<D>(1024);
    auto r = start(d);
    RunArray(state, 1024, &r, [&] {
        for (std::size_t i = 0; i < 1024; ++i) r = step(r, d, i);
        benchmark::DoNotOptimize(r);
    });
}

// OrvixMath's results of an operation over the 1024-element arrays, as floats.
std::vector<float> OrvixFloats(const std::string& op, const ArrayData& d)
{
    using namespace Orvix;
    // The second argument only conveys the record type; the null pointer passed for it is never
    // dereferenced.
    auto as = [](const std::vector<float>& v, auto* type) {
        return reinterpret_cast<const std::remove_pointer_t<decltype(type)>*>(v.data());
    };
    Matrix m;
    std::memcpy(static_cast<void*>(&m), d.mat, sizeof m);
    const Quaternion q(d.quat[0], d.quat[1], d.quat[2], d.quat[3]);
    const Vector3* p = as(d.points, static_cast<Vector3*>(nullptr));
    const Quaternion* qa = as(d.quatsA, static_cast<Quaternion*>(nullptr));
    const Quaternion* qb = as(d.quatsB, static_cast<Quaternion*>(nullptr));
    const Matrix* ma = as(d.matsA, static_cast<Matrix*>(nullptr));
    const Matrix* mb = as(d.matsB, static_cast<Matrix*>(nullptr));
    // Sized for the widest result, a matrix of 16 floats. Narrower results are packed at the
    // front: 1024 vectors of 3 floats fill the first 3072 of 16384.
    std::vector<float> out(16 * d.n);
    // op must be one of the names that RegisterPeer passes to add. An unknown name matches no
    // branch and leaves the zeros, which CheckPeer would then compare with the peer's results.
    if (op == "TransformCoord")
        Vector3::TransformCoord(reinterpret_cast<Vector3*>(out.data()), p, d.n, m);
    else if (op == "TransformPoint")
        Vector3::Transform(reinterpret_cast<Vector4*>(out.data()), p, d.n, m);
    else if (op == "TransformVector4")
        Vector4::Transform(reinterpret_cast<Vector4*>(out.data()), as(d.points4, static_cast<Vector4*>(nullptr)), d.n,
                           m);
    else if (op == "RotateVector")
        Vector3::Transform(reinterpret_cast<Vector3*>(out.data()), p, d.n, q);
    else if (op == "VectorDot")
        Vector3::Dot(out.data(), p, p + 1, d.n - 1);
    else if (op == "MatrixMultiply")
        Matrix::Multiply(reinterpret_cast<Matrix*>(out.data()), ma, mb, d.n);
    else if (op == "MatrixMultiplyByOne")
        Matrix::Multiply(reinterpret_cast<Matrix*>(out.data()), ma, d.n, m);
    else if (op == "QuaternionMultiply")
        Quaternion::Multiply(reinterpret_cast<Quaternion*>(out.data()), qa, qb, d.n);
    else if (op == "QuaternionMultiplyByOne")
        Quaternion::Multiply(reinterpret_cast<Quaternion*>(out.data()), qa, d.n, q);
    else if (op == "QuaternionSlerp")
        Quaternion::Slerp(reinterpret_cast<Quaternion*>(out.data()), qa, qb, d.n, d.amount);
    else if (op == "TransformToMatrix")
        Matrix::FromTransforms(reinterpret_cast<Matrix*>(out.data()), as(d.sqt, static_cast<SQTTransform*>(nullptr)),
                               d.n);
    return out;
}

// The peer's results must match OrvixMath's up to rounding (same conventions, same
// inputs), or the comparison would be of different things: a mismatch stops the program
// before any benchmark runs (also with --checks_only).
template <class D, class F>
void CheckPeer(const std::string& op, const std::string& peer, F f)
{
    // The check covers the 1024-element arrays only; the other lengths run the same element
    // operations.
    const ArrayData& data = GetArrayData(1024);
    const D& d = Data<D>(1024);
    using Out = decltype(f(d, std::size_t{}));
    // Assumes that Out is nothing but packed floats: 1 for a dot product, 3 for a vec3, 16 for a
    // matrix.
    const std::size_t floats = sizeof(Out) / sizeof(float);
    const std::size_t count = std::is_same<Out, float>::value ? d.p.size() - 1 : d.p.size();
    const std::vector<float> ours = OrvixFloats(op, data);
    double worst = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const Out value = f(d, i);
        // Sixteen floats fit the largest result, a 4x4 matrix; a larger Out would overrun the
        // array.
        float theirs[16];
        // Compares in storage order. Although both quaternion constructors take w first, the types
        // store x, y, z, w, which lines up with OrvixMath's floats.
        std::memcpy(theirs, &value, sizeof value);
        for (std::size_t k = 0; k < floats; ++k) {
            const double a = ours[i * floats + k];
            const double b = theirs[k];
            // Relative for large values, absolute below 1: 200 against 200.01 counts as about
            // 5e-5, and 0.001 against 0.00105 also as 5e-5, so rounding near zero is not blown up.
            const double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
            worst = std::max(worst, std::fabs(a - b) / scale);
        }
    }
    if (!(worst <= 1e-4)) {
        std::fprintf(stderr, "array peer check: %s differs from OrvixMath in Array%s by %g\n", peer.c_str(), op.c_str(),
                     worst);
        // RegisterPeer is reached from a static initialiser in ArrayForms.cpp, so the process ends
        // here before main begins.
        std::exit(1);
    }
}

template <class Ops>
void RegisterPeer(const char* peer)
{
    using D = typename Ops::D;
    // The literal pieces are joined at run time, so ORVIX_PEER_FLAVOR must expand to a string. A
    // flavor "X" gives names such as ArrayVectorDot/16/GLM-X.
    const std::string suffix = std::string("/") + peer + "-" + ORVIX_PEER_FLAVOR;
    // Checks one operation, then registers it for each array length and once more with calls. The
    // registered lambdas copy f and n, because they run long after add and its locals are gone.
    auto add = [&](const char* name, auto f) {
        CheckPeer<D>(name, std::string(peer) + "-" + ORVIX_PEER_FLAVOR, f);
        for (std::size_t n : kArrayLengths)
            benchmark::RegisterBenchmark((std::string("Array") + name + "/" + std::to_string(n) + suffix).c_str(),
                                         [f, n](benchmark::State& s) { RunLoop<D>(s, n, f, false); });
        benchmark::RegisterBenchmark((std::string("Array") + name + "/1024" + suffix + "-call").c_str(),
                                     [f](benchmark::State& s) { RunLoop<D>(s, 1024, f, true); });
    };
    // clang-format off
    add("TransformCoord", [](const D& d, std::size_t i) { return Ops::TransformCoord(d, i); });
    // Each operation gets a lambda of its own, and so a distinct type for RunLoop, which lets the
    // compiler inline it. Function pointers would share one type between operations of equal
    // signature and hide the target.
    add("TransformPoint", [](const D& d, std::size_t i) { return Ops::TransformPoint(d, i); });
    add("TransformVector4", [](const D& d, std::size_t i) { return Ops::TransformVector4(d, i); });
    add("RotateVector", [](const D& d, std::size_t i) { return Ops::RotateVector(d, i); });
    // Returning float is what marks this operation as reading a neighbour: RunLoop and CheckPeer
    // leave out the last element for any float result, so another operation that returns float
    // would be cut short as well.
    add("VectorDot", [](const D& d, std::size_t i) { return Ops::VectorDot(d, i); });
    add("MatrixMultiply", [](const D& d, std::size_t i) { return Ops::MatrixMultiply(d, i); });
    add("MatrixMultiplyByOne", [](const D& d, std::size_t i) { return Ops::MatrixMultiplyByOne(d, i); });
    add("QuaternionMultiply", [](const D& d, std::size_t i) { return Ops::QuaternionMultiply(d, i); });
    add("QuaternionMultiplyByOne", [](const D& d, std::size_t i) { return Ops::QuaternionMultiplyByOne(d, i); });
    add("QuaternionSlerp", [](const D& d, std::size_t i) { return Ops::QuaternionSlerp(d, i); });
    add("TransformToMatrix", [](const D& d, std::size_t i) { return Ops::TransformToMatrix(d, i); });
    // clang-format on
    benchmark::RegisterBenchmark((std::string("ChainMatrixMultiply") + suffix).c_str(),
                                 [](benchmark::State& s) { RunChain<D>(s, Ops::StartMatrix, Ops::ChainMatrix); });
    // The chains are registered directly and not through add, so CheckPeer does not compare their
    // results.
    benchmark::RegisterBenchmark((std::string("ChainQuaternionMultiply") + suffix).c_str(), [](benchmark::State& s) {
        RunChain<D>(s, Ops::StartQuaternion, Ops::ChainQuaternion);
    });
    benchmark::RegisterBenchmark((std::string("ChainTransformCoord") + suffix).c_str(),
                                 [](benchmark::State& s) { RunChain<D>(s, Ops::StartPoint, Ops::ChainPoint); });
    // Shares its start value with the quaternion product chain; only the step differs.
    benchmark::RegisterBenchmark((std::string("ChainQuaternionSlerp") + suffix).c_str(),
                                 [](benchmark::State& s) { RunChain<D>(s, Ops::StartQuaternion, Ops::ChainSlerp); });
}

} // namespace

// Registers this build's benchmarks; called once by ArrayForms.cpp.
extern "C" __attribute__((visibility("default"))) void ORVIX_PEER_ENTRY()
{
    // Both peers convert from the same cached ArrayData, so they work on equal inputs. Each call
    // checks an operation before registering it, and a GLM mismatch ends the process before Eigen
    // is reached.
    RegisterPeer<GlmOps>("GLM");
    RegisterPeer<EigenOps>("Eigen");
}
