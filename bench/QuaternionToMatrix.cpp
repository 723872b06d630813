// Rotation matrix (4x4) of a unit quaternion.
// OrvixMath: Matrix::RotationQuaternion. GLM: glm::mat4_cast. Eigen: toRotationMatrix()
// written into the upper-left block of an identity Matrix4f. The column-vector matrices
// of GLM and Eigen have the same floats as our row-vector matrix.

#include "BenchSupport.h"

namespace {

using namespace OrvixBench;

struct Data {
    InEach<Orvix::Quaternion> q;
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        Inputs in(0x51544D31u);
        for (std::size_t i = 0; i < kCount; ++i) d.q.Add(in.UnitQuaternion());
        return d;
    }();
    return data;
}

const auto OrvixOp = [](const Data& d, std::size_t i) { return Orvix::Matrix::RotationQuaternion(d.q.orvix[i]); };
const auto GlmOp = [](const Data& d, std::size_t i) { return glm::mat4_cast(d.q.glm[i]); };
const auto EigenOp = [](const Data& d, std::size_t i) {
    Eigen::Matrix4f m = Eigen::Matrix4f::Identity();
    m.topLeftCorner<3, 3>() = d.q.eigen[i].toRotationMatrix();
    return m;
};

void QuaternionToMatrix_OrvixMath(benchmark::State& s)
{
    RunEach<Orvix::Matrix>(s, GetData(), OrvixOp);
}
void QuaternionToMatrix_GLM(benchmark::State& s)
{
    RunEach<glm::mat4>(s, GetData(), GlmOp);
}
void QuaternionToMatrix_Eigen(benchmark::State& s)
{
    RunEach<Eigen::Matrix4f>(s, GetData(), EigenOp);
}

const bool checked =
    RegisterCheck("QuaternionToMatrix", 1e-5, [] { return ComparePeers(16, GetData(), OrvixOp, GlmOp, EigenOp); });

} // namespace

ORVIX_BENCH_REGISTER(QuaternionToMatrix);
