// The caller's variables that the README's code fragments use. The README-blocks test
// compiles a fragment (a C++ block without its own main) as the body of
//   int main() { <the variables below> { <the fragment> } return 0; }
// after the block's own #include lines, the umbrella header, <OrvixMath/Stream.h>,
// <array>, <iostream>, <vector> and "using namespace Orvix;".
#define ORVIX_README_FRAGMENT_CONTEXT                                                                                  \
  float angle = 0.5f;                                                                                                  \
  float value = 0.25f;                                                                                                 \
  float x = 1.0f;                                                                                                      \
  float y = 2.0f;                                                                                                      \
  const std::size_t count = 4;                                                                                         \
  Vector3 points[4], out[4], normals[4], normalsOut[4], a[4], b[4];                                                    \
  float dots[4];                                                                                                       \
  Quaternion first[4], second[4], quaternionsOut[4];                                                                   \
  Matrix locals[4], products[4], worldMatrices[4];                                                                     \
  const std::int32_t parents[4] = {-1, 0, 1, 1};                                                                       \
  const Matrix worldViewProj, parentMatrix, objectToWorld, viewProj, world;                                            \
  const Quaternion rotation;                                                                                           \
  struct Vertex {                                                                                                      \
    Vector3 position;                                                                                                  \
    Vector2 uv;                                                                                                        \
  };                                                                                                                   \
  Vertex vertices[4];                                                                                                  \
  const Vector3 eye(0, 0, -5), rayDirection(0, 0, 1), v0(-1, -1, 0), v1(0, 1, 0), v2(1, -1, 0);                        \
  const Vector3 positions[4];                                                                                          \
  const std::uint16_t joints[16] = {};                                                                                 \
  const float weights[16] = {};                                                                                        \
  const Matrix palette[2];                                                                                             \
  const std::size_t paletteSize = 2;                                                                                   \
  const Vector4 spheres[4];                                                                                            \
  std::uint32_t visible[4];                                                                                            \
  const std::array<Plane, 6> frustum = Plane::FrustumPlanes(viewProj);                                                 \
  const Plane plane(0, 1, 0, 0);                                                                                       \
  float distances[4];                                                                                                  \
  const SQTTransform sqtRecords[4];                                                                                    \
  const float angles[4] = {}, ys[4] = {}, xs[4] = {};                                                                  \
  float sines[4], headings[4], results[4];                                                                             \
  const float values[4] = {}, bases[4] = {}, exponents[4] = {};                                                        \
  const float rate = 0.5f, dt = 0.016f, t = 0.25f, dx = 3.0f, dy = 4.0f, slope = 0.5f;
