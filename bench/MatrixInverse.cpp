// Inverse of a general, well-conditioned 4x4 matrix.
// OrvixMath: Matrix::Inverse (cofactor expansion, fixed order). GLM: glm::inverse.
// Eigen: Matrix4f::inverse(). The inverse of the transpose is the transpose of the
// inverse, so all three give the same floats.

#include "BenchSupport.h"

namespace {

using namespace OrvixBench;

struct Data {
    std::vector<Orvix::Matrix> m;
    std::vector<glm::mat4> glmM;
    std::vector<Eigen::Matrix4f> eigenM;
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        Inputs in(0x494E5631u);
        for (std::size_t i = 0; i < kCount; ++i) d.m.push_back(in.Transform());
        d.glmM = Map(d.m, [](const Orvix::Matrix& m) { return ToGlm(m); });
        d.eigenM = Map(d.m, [](const Orvix::Matrix& m) { return ToEigen(m); });
        return d;
    }();
    return data;
}

const auto OrvixOp = [](const Data& d, std::size_t i) { return Orvix::Matrix::Inverse(d.m[i]); };
const auto GlmOp = [](const Data& d, std::size_t i) { return glm::inverse(d.glmM[i]); };
const auto EigenOp = [](const Data& d, std::size_t i) { return Eigen::Matrix4f(d.eigenM[i].inverse()); };

void MatrixInverse_OrvixMath(benchmark::State& s)
{
    RunEach<Orvix::Matrix>(s, GetData(), OrvixOp);
}
void MatrixInverse_GLM(benchmark::State& s)
{
    RunEach<glm::mat4>(s, GetData(), GlmOp);
}
void MatrixInverse_Eigen(benchmark::State& s)
{
    RunEach<Eigen::Matrix4f>(s, GetData(), EigenOp);
}

const bool checked =
    RegisterCheck("MatrixInverse", 1e-4, [] { return ComparePeers(16, GetData(), OrvixOp, GlmOp, EigenOp); });

} // namespace

ORVIX_BENCH_REGISTER(MatrixInverse);
