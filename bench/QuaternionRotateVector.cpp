// A vector rotated by a unit quaternion (q v q^-1), a different quaternion per vector.
// OrvixMath: Vector3::Transform(v, q). GLM: q * v. Eigen: q * v (_transformVector).

#include "BenchSupport.h"

namespace {

using namespace OrvixBench;

struct Data {
    std::vector<Orvix::Quaternion> q;
    std::vector<glm::quat> glmQ;
    std::vector<Eigen::Quaternionf> eigenQ;
    std::vector<Orvix::Vector3> v;
    std::vector<glm::vec3> glmV;
    std::vector<Eigen::Vector3f> eigenV;
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        Inputs in(0x51525631u);
        for (std::size_t i = 0; i < kCount; ++i) {
            d.q.push_back(in.UnitQuaternion());
            d.v.push_back(in.Point(10.0f));
        }
        d.glmQ = Map(d.q, [](const Orvix::Quaternion& q) { return ToGlm(q); });
        d.eigenQ = Map(d.q, [](const Orvix::Quaternion& q) { return ToEigen(q); });
        d.glmV = Map(d.v, [](const Orvix::Vector3& v) { return ToGlm(v); });
        d.eigenV = Map(d.v, [](const Orvix::Vector3& v) { return ToEigen(v); });
        return d;
    }();
    return data;
}

const auto OrvixOp = [](const Data& d, std::size_t i) { return Orvix::Vector3::Transform(d.v[i], d.q[i]); };
const auto GlmOp = [](const Data& d, std::size_t i) { return glm::vec3(d.glmQ[i] * d.glmV[i]); };
const auto EigenOp = [](const Data& d, std::size_t i) { return Eigen::Vector3f(d.eigenQ[i] * d.eigenV[i]); };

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

const bool checked =
    RegisterCheck("QuaternionRotateVector", 1e-5, [] { return ComparePeers(3, GetData(), OrvixOp, GlmOp, EigenOp); });

} // namespace

ORVIX_BENCH_REGISTER(QuaternionRotateVector);
