// A camera's view-projection matrix: look-at view times a left-handed perspective
// projection with depth mapped to 0..1, built from fresh parameters for every camera.
// OrvixMath: Matrix::Multiply(Matrix::LookAtLH(...), Matrix::PerspectiveFovLH(...)).
// GLM: glm::perspectiveLH_ZO(...) * glm::lookAtLH(...).
// Eigen has no camera builders: the same two matrices are written with Eigen's vectors
// (normalized, cross, dot) in column-vector form and multiplied.

#include "BenchSupport.h"

namespace {

using namespace OrvixBench;

// Holds one camera's parameters. GetData fills the GLM and Eigen counterparts by position, so the
// three structs must keep the same field order; two swapped floats would still compile.
struct Camera {
    Orvix::Vector3 eye, target, up;
    float fovY, aspect, nearZ, farZ;
};

struct GlmCamera {
    glm::vec3 eye, target, up;
    float fovY, aspect, nearZ, farZ;
};

struct EigenCamera {
    Eigen::Vector3f eye, target, up;
    float fovY, aspect, nearZ, farZ;
};

struct Data {
    std::vector<Camera> c;
    std::vector<GlmCamera> glmC;
    std::vector<EigenCamera> eigenC;
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        Inputs in(0x4C4B4131u);
        for (std::size_t i = 0; i < kCount; ++i) {
            Camera c;
            c.eye = in.Point(20.0f);
            c.target = in.Point(5.0f);
            c.up = Orvix::Vector3(in.Uniform(-0.2f, 0.2f), 1.0f, in.Uniform(-0.2f, 0.2f));
            c.fovY = in.Uniform(0.5f, 1.5f);
            c.aspect = in.Uniform(1.0f, 2.0f);
            // Near stays at or below 1 and far at or above 50, so farZ - nearZ is at least 49 and
            // the depth division below never meets zero.
            c.nearZ = in.Uniform(0.1f, 1.0f);
            c.farZ = in.Uniform(50.0f, 500.0f);
            d.c.push_back(c);
        }
        d.glmC = Map(d.c, [](const Camera& c) {
            return GlmCamera{ToGlm(c.eye), ToGlm(c.target), ToGlm(c.up), c.fovY, c.aspect, c.nearZ, c.farZ};
        });
        d.eigenC = Map(d.c, [](const Camera& c) {
            return EigenCamera{ToEigen(c.eye), ToEigen(c.target), ToEigen(c.up), c.fovY, c.aspect, c.nearZ, c.farZ};
        });
        return d;
    }();
    return data;
}

// View times projection, the order for row vectors; the GLM and Eigen versions use column vectors
// and so put the projection on the left.
const auto OrvixOp = [](const Data& d, std::size_t i) {
    const Camera& c = d.c[i];
    return Orvix::Matrix::Multiply(Orvix::Matrix::LookAtLH(c.eye, c.target, c.up),
                                   Orvix::Matrix::PerspectiveFovLH(c.fovY, c.aspect, c.nearZ, c.farZ));
};
const auto GlmOp = [](const Data& d, std::size_t i) {
    const GlmCamera& c = d.glmC[i];
    return glm::mat4(glm::perspectiveLH_ZO(c.fovY, c.aspect, c.nearZ, c.farZ) * glm::lookAtLH(c.eye, c.target, c.up));
};
const auto EigenOp = [](const Data& d, std::size_t i) {
    const EigenCamera& c = d.eigenC[i];
    // Left-handed basis with z pointing from eye to target. y needs no normalising, since z and x
    // are already perpendicular unit vectors. For eye (0, 0, -5), target at the origin and up (0,
    // 1, 0), the axes come out as the unit x, y and z, and -z.dot(eye) = 5 puts the target at
    // depth 5.
    const Eigen::Vector3f z = (c.target - c.eye).normalized();
    const Eigen::Vector3f x = c.up.cross(z).normalized();
    const Eigen::Vector3f y = z.cross(x);
    Eigen::Matrix4f view;
    // clang-format off
    view << x.x(), x.y(), x.z(), -x.dot(c.eye),
            y.x(), y.y(), y.z(), -y.dot(c.eye),
            z.x(), z.y(), z.z(), -z.dot(c.eye),
        // clang-format on
        0.0f, 0.0f, 0.0f, 1.0f;
    const float yScale = 1.0f / std::tan(c.fovY * 0.5f);
    // Together with -(nearZ * depth) and the division by w, which the last row sets to view-space
    // z, this maps near to 0 and far to 1. With near 1 and far 101, depth is 1.01: z = 1 gives 0,
    // and z = 101 gives (102.01 - 1.01) / 101 = 1.
    const float depth = c.farZ / (c.farZ - c.nearZ);
    Eigen::Matrix4f projection;
    // clang-format off
    projection << yScale / c.aspect, 0.0f, 0.0f, 0.0f,
                  0.0f, yScale, 0.0f, 0.0f,
                  0.0f, 0.0f, depth, -(c.nearZ * depth),
        // clang-format on
        0.0f, 0.0f, 1.0f, 0.0f;
    // The conversion evaluates the product before returning. Without it the lambda would return an
    // Eigen expression that refers to the local matrices after they are gone.
    return Eigen::Matrix4f(projection * view);
};

void LookAtPerspective_OrvixMath(benchmark::State& s)
{
    RunEach<Orvix::Matrix>(s, GetData(), OrvixOp);
}
void LookAtPerspective_GLM(benchmark::State& s)
{
    RunEach<glm::mat4>(s, GetData(), GlmOp);
}
void LookAtPerspective_Eigen(benchmark::State& s)
{
    RunEach<Eigen::Matrix4f>(s, GetData(), EigenOp);
}

const bool checked =
    RegisterCheck("LookAtPerspective", 1e-4, [] { return ComparePeers(16, GetData(), OrvixOp, GlmOp, EigenOp); });

} // namespace

ORVIX_BENCH_REGISTER(LookAtPerspective);
