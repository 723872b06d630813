// A vector rotated by a unit quaternion (q v q^-1), a different quaternion per vector.
// OrvixMath: Vector3::Transform(v, q). GLM: q * v. Eigen: q * v (_transformVector).

#include "BenchSupport.h"

namespace {

using namespace OrvixBench;

struct Data {
    InEach<Orvix::Quaternion> q;
    InEach<Orvix::Vector3> v;
};

const Data& GetData()
{
    // Built once, so the benchmarks and the check rotate the same vectors by the same quaternions.
    static const Data data = [] {
        Data d;
        Inputs in(0x51525631u);
        for (std::size_t i = 0; i < kCount; ++i) {
            // These must be unit quaternions: GLM and Eigen rotate with a shortened form of q v
            // q^-1 that does not divide by the norm, so another length would give a result that is
            // not a pure rotation.
            d.q.Add(in.UnitQuaternion());
            d.v.Add(in.Point(10.0f));
        }
        return d;
    }();
    return data;
}

const auto OrvixOp = [](const Data& d, std::size_t i) { return Orvix::Vector3::Transform(d.v.orvix[i], d.q.orvix[i]); };
// The quaternion stands on the left here, while the Orvix call takes the vector first.
const auto GlmOp = [](const Data& d, std::size_t i) { return glm::vec3(d.q.glm[i] * d.v.glm[i]); };
const auto EigenOp = [](const Data& d, std::size_t i) { return Eigen::Vector3f(d.q.eigen[i] * d.v.eigen[i]); };

void QuaternionRotateVector_OrvixMath(benchmark::State& s)
{
    RunEach<Orvix::Vector3>(s, GetData(), OrvixOp);
}
void QuaternionRotateVector_GLM(benchmark::State& s)
{
    RunEach<glm::vec3>(s, GetData(), GlmOp);
}
void QuaternionRotateVector_Eigen(benchmark::State& s)
{
    RunEach<Eigen::Vector3f>(s, GetData(), EigenOp);
}

// Compares 3 floats per element, the components of the rotated vector.
const bool checked =
    RegisterCheck("QuaternionRotateVector", 1e-5, [] { return ComparePeers(3, GetData(), OrvixOp, GlmOp, EigenOp); });

} // namespace

ORVIX_BENCH_REGISTER(QuaternionRotateVector);
