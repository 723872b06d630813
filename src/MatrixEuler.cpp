// Euler rotations: the matrices built from three angles in a rotation order, the same
// rotations applied in place, and the two readbacks of the angles from a rotation block
// (the arc-sine one and the arc-tangent one).
#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>

#include <OrvixMath/Math.h>
#include <OrvixMath/RotationOrder.h>
#include <OrvixMath/Vector3.h>

#include "detail/DoublePrecision.h"
#include "detail/FixedOrder.h"
#include "detail/Transcendental.h"

#include <cmath>
#include <cstring>

namespace Orvix {

namespace {

// The three rotations of an order applied in turn; false for an unknown order, in
// which case m is not touched.
bool ApplyEuler(Matrix& m, float x, float y, float z, RotationOrder order)
{
    return detail::WalkEulerOrder(order, [&](auto axis) {
        if constexpr (decltype(axis)::value == 0) {
            m.RotateX(x);
        } else if constexpr (decltype(axis)::value == 1) {
            m.RotateY(y);
        } else {
            m.RotateZ(z);
        }
    });
}

// (a*b - c*d) formed in double from exact products, rounded to float once.
float MinorDouble(float a, float b, float c, float d)
{
    const double ab = static_cast<double>(a) * static_cast<double>(b);
    const double cd = static_cast<double>(c) * static_cast<double>(d);
    return static_cast<float>(ab - cd);
}

// The elements ToEulerAngles reads, for the axes (i, j, k) of an order: p = Mik (the
// middle angle's sine, negated), n = Mjk (the first angle), s = Mkk (the sign of the
// first angle's cosine), (a, b) = (Mij, Mii) (the last angle) and (c, d) = (Mji, Mjj)
// (the last angle when the middle one is a quarter turn).
struct EulerElements {
    float p, n, s, a, b, c, d;
};

struct EulerResult {
    float first, middle, last;
    bool regular;
};

EulerResult EulerFromElements(const EulerElements& m)
{
    EulerResult r{0.0f, 0.0f, 0.0f, false};
    const float lockLimit = 0.9999f;
    if (!(m.p > lockLimit || m.p < -lockLimit)) { // a NaN pivot goes on here
        r.middle = -detail::AsinD(m.p);
        float quotient = m.n / detail::CosD(r.middle);
        // Rounding alone pushes the quotient just past +-1 when the first angle is a
        // quarter turn; clamp finite values so that case keeps the regular path. A NaN
        // (or infinite) quotient still falls back below.
        if (std::isfinite(quotient)) {
            if (quotient > 1.0f) {
                quotient = 1.0f;
            } else if (quotient < -1.0f) {
                quotient = -1.0f;
            }
        }
        r.first = detail::AsinD(quotient);
        if (!Math::IsNaN(r.first)) {
            if (m.s < 0.0f) {
                r.first = Math::PI - r.first;
            }
            r.last = detail::Atan2D(m.a, m.b);
            r.regular = true;
        }
    }
    if (!r.regular) {
        // Gimbal lock: first and last act about the same axis, so the last carries both.
        r.first = 0.0f;
        r.middle = (m.p < 0.0f) ? Math::PIOver2 : -Math::PIOver2;
        r.last = detail::Atan2D(-m.c, m.d);
    }
    return r;
}

} // namespace

// --- Built and applied in place ------------------------------------------------------

Matrix Matrix::RotationEulerAngles(const Vector3& angles, RotationOrder order)
{
    return RotationEulerAngles(angles.X, angles.Y, angles.Z, order);
}

Matrix Matrix::RotationEulerAngles(float x, float y, float z, RotationOrder order)
{
    // Every step multiplies all four rows, so the signs of the zeros follow the steps.
    Matrix m;
    if (!ApplyEuler(m, x, y, z, order)) {
        return Identity;
    }
    return m;
}

void Matrix::RotateEulerAngles(const Vector3& angles, RotationOrder order)
{
    // The angles are copied first, so a view of this matrix is harmless.
    RotateEulerAngles(angles.X, angles.Y, angles.Z, order);
}

void Matrix::RotateEulerAngles(float x, float y, float z, RotationOrder order)
{
    ApplyEuler(*this, x, y, z, order);
}

// --- Readbacks -----------------------------------------------------------------------

Vector3 Matrix::ToEulerAngles(RotationOrder order, bool* unique) const
{
    // With (i, j, k) the order's axes, the elements read are, in the per-order table
    //   XYZ: p = M13, n = M23, s = M33, a = M12, b = M11, c = M21, d = M22
    //   YZX: p = M21, n = M31, s = M11, a = M23, b = M22, c = M32, d = M33
    //   ZXY: p = M32, n = M12, s = M22, a = M31, b = M33, c = M13, d = M11
    // and the first, middle and last angles go to the components of axes i, j and k.
    float e[16];
    std::memcpy(e, this, sizeof e);
    float angles[3] = {0.0f, 0.0f, 0.0f};
    bool regular = false;
    const bool known = detail::VisitEulerOrder(order, [&](auto axes) {
        using Axes = decltype(axes);
        constexpr int i = Axes::first;
        constexpr int j = Axes::second;
        constexpr int k = Axes::third;
        const EulerElements elements{e[4 * i + k], e[4 * j + k], e[4 * k + k], e[4 * i + j],
                                     e[4 * i + i], e[4 * j + i], e[4 * j + j]};
        const EulerResult r = EulerFromElements(elements);
        angles[i] = r.first;
        angles[j] = r.middle;
        angles[k] = r.last;
        regular = r.regular;
    });
    // A NaN or infinite element of the block (known order only): NaN angles, flagged
    // as the regular path flags them.
    if (known && detail::RotationBlockHasNaNOrInf(*this)) {
        return detail::NaNEulerAngles(unique);
    }
    if (known && unique != nullptr) {
        *unique = regular;
    }
    return Vector3(angles[0], angles[1], angles[2]);
}

Vector3 Matrix::ToEulerAnglesAccurate(RotationOrder order, bool* unique) const
{
    float e[16];
    std::memcpy(e, this, sizeof e);
    float angles[3] = {0.0f, 0.0f, 0.0f};
    bool regular = true;
    const bool known = detail::VisitEulerOrder(order, [&](auto axes) {
        using Axes = decltype(axes);
        constexpr int i = Axes::first;
        constexpr int j = Axes::second;
        constexpr int k = Axes::third;
        const float mjk = e[4 * j + k];
        const float mkk = e[4 * k + k];
        const float mii = e[4 * i + i];
        const float mij = e[4 * i + j];
        const double h2 =
            static_cast<double>(mii) * static_cast<double>(mii) + static_cast<double>(mij) * static_cast<double>(mij);
        const float h = static_cast<float>(std::sqrt(h2));
        const float middle = detail::Atan2D(-e[4 * i + k], h);
        float first = 0.0f;
        float last;
        if (mjk == 0.0f && mkk == 0.0f) {
            // Gimbal lock: the first and last rotations act about one axis.
            regular = false;
            last = detail::Atan2D(-e[4 * j + i], e[4 * j + j]);
        } else {
            first = detail::Atan2D(mjk, mkk);
            float s;
            float c;
            detail::SinCosF(first, s, c);
            const float y = MinorDouble(s, e[4 * k + i], c, e[4 * j + i]);
            const float x = MinorDouble(c, e[4 * j + j], s, e[4 * k + j]);
            last = detail::Atan2D(y, x);
        }
        angles[i] = first;
        angles[j] = middle;
        angles[k] = last;
    });
    if (!known) {
        return Vector3(0.0f, 0.0f, 0.0f);
    }
    if (detail::RotationBlockHasNaNOrInf(*this)) {
        return detail::NaNEulerAngles(unique);
    }
    if (unique != nullptr) {
        *unique = regular;
    }
    return Vector3(angles[0], angles[1], angles[2]);
}

} // namespace Orvix
