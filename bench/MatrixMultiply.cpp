// Product of two general 4x4 matrices, A then B.
// OrvixMath: Matrix::Multiply(A, B) on row-major matrices acting on row vectors.
// GLM and Eigen hold the same floats as A^T and B^T, so B * A gives the same floats.

#include "BenchSupport.h"

namespace {

using namespace OrvixBench;

struct Data {
    std::vector<Orvix::Matrix> a, b;
    std::vector<glm::mat4> glmA, glmB;
    std::vector<Eigen::Matrix4f> eigenA, eigenB;
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        Inputs in(0x4D4D5531u);
        for (std::size_t i = 0; i < kCount; ++i) {
            d.a.push_back(in.Transform());
            d.b.push_back(in.Transform());
        }
        d.glmA = Map(d.a, [](const Orvix::Matrix& m) { return ToGlm(m); });
        d.glmB = Map(d.b, [](const Orvix::Matrix& m) { return ToGlm(m); });
        d.eigenA = Map(d.a, [](const Orvix::Matrix& m) { return ToEigen(m); });
        d.eigenB = Map(d.b, [](const Orvix::Matrix& m) { return ToEigen(m); });
        return d;
    }();
    return data;
}

const auto OrvixOp = [](const Data& d, std::size_t i) { return Orvix::Matrix::Multiply(d.a[i], d.b[i]); };
const auto GlmOp = [](const Data& d, std::size_t i) { return glm::mat4(d.glmB[i] * d.glmA[i]); };
const auto EigenOp = [](const Data& d, std::size_t i) { return Eigen::Matrix4f(d.eigenB[i] * d.eigenA[i]); };

void MatrixMultiply_OrvixMath(benchmark::State& s)
{
    RunEach<Orvix::Matrix>(s, GetData(), OrvixOp);
}
void MatrixMultiply_GLM(benchmark::State& s)
{
    RunEach<glm::mat4>(s, GetData(), GlmOp);
}
void MatrixMultiply_Eigen(benchmark::State& s)
{
    RunEach<Eigen::Matrix4f>(s, GetData(), EigenOp);
}

const bool checked =
    RegisterCheck("MatrixMultiply", 1e-5, [] { return ComparePeers(16, GetData(), OrvixOp, GlmOp, EigenOp); });

} // namespace

ORVIX_BENCH_REGISTER(MatrixMultiply);
