// The members of Plane (see MemberCalls.h).
#include "MemberCallsShared.h"

namespace Orvix::fuzz {

// Reads a plane, then which modulo 4 picks construction with dot products and side tests,
// intersection, normalizing with negation, or transforming with frustum planes. The intersection
// group ties three members together: Intersects, IntersectsRay and IntersectsSegment work from the
// same start and end, and whenever a ray or segment form reports a hit, its parameter must rebuild
// the point that Intersects wrote.
void PlaneCalls(Input& in, Sink& sink, unsigned which)
{
    const Plane p = ReadPlane(in);
    switch (which % 4) {
    case 0: {
        const Vector3 a = ReadVector3(in);
        const Vector3 b = ReadVector3(in);
        const Vector3 c = ReadVector3(in);
        sink.AddRecord(Plane(a, b, c));
        sink.AddRecord(Plane(a, b));
        sink.Add(Plane::DotCoord(p, a));
        sink.Add(Plane::DotNormal(p, a));
        sink.Add(Plane::Dot(p, Vector4(a, in.Float())));
        sink.Add(p.CheckInside(a));
        sink.Add(p.CheckInside(a, in.Float()));
        break;
    }
    case 1: {
        const Vector3 start = ReadVector3(in);
        const Vector3 end = ReadVector3(in);
        // A fixed start value, because hit is recorded even without a crossing.
        Vector3 hit(7.0f, 7.0f, 7.0f);
        const bool crosses = p.Intersects(start, end, &hit);
        sink.Add(crosses);
        sink.AddRecord(hit);
        ORVIX_FUZZ_REQUIRE(p.Intersects(start, end, nullptr) == crosses);
        Vector3 s = start; // the output is the start point itself
        const bool again = p.Intersects(s, end, &s);
        ORVIX_FUZZ_REQUIRE(again == crosses);
        // Without a crossing the output must stay untouched, so an aliased start keeps its own
        // value.
        ORVIX_FUZZ_SAME(s, crosses ? hit : start);
        Vector3 e = end;
        p.Intersects(start, e, &e);
        ORVIX_FUZZ_SAME(e, crosses ? hit : end);
        // The ray and segment forms: their parameter gives the bits of Intersects' point.
        const Vector3 direction = end - start;
        float t = 7.0f;
        const bool onRay = p.IntersectsRay(start, direction, &t);
        ORVIX_FUZZ_REQUIRE(p.IntersectsRay(start, direction, nullptr) == onRay);
        if (onRay) {
            // The form !(t < 0) also lets a NaN pass, which t >= 0 would not.
            ORVIX_FUZZ_REQUIRE(crosses && !(t < 0.0f));
            ORVIX_FUZZ_SAME(start + direction * t, hit);
        }
        float u = 7.0f;
        const bool onSegment = p.IntersectsSegment(start, end, &u);
        if (onSegment) {
            ORVIX_FUZZ_REQUIRE(crosses && u >= 0.0f && u <= 1.0f);
            // u is a fraction of the way: 0.25 from (0, 0, 0) to (8, 0, 0) gives (2, 0, 0).
            ORVIX_FUZZ_SAME(start + (end - start) * u, hit);
        }
        sink.Add(onRay);
        sink.Add(t);
        sink.Add(onSegment);
        sink.Add(u);
        break;
    }
    case 2: {
        Plane n = p;
        n.Normalize();
        ORVIX_FUZZ_SAME(n, Plane::Normalize(p));
        sink.AddRecord(n);
        // Negation covers D as well as the normal.
        ORVIX_FUZZ_SAME(-p, Plane(-p.Normal.X, -p.Normal.Y, -p.Normal.Z, -p.D));
        break;
    }
    default: {
        const Matrix m = ReadMatrix(in);
        Plane t = p;
        t.Transform(m);
        ORVIX_FUZZ_SAME(t, Plane::Transform(p, m));
        sink.AddRecord(t);
        for (const Plane& side : Plane::FrustumPlanes(m)) {
            sink.AddRecord(side);
        }
        break;
    }
    }
}

} // namespace Orvix::fuzz
