// Each CASE is one misuse of the row-vector products that must not compile, and the
// compiler's first message must name the member to call instead (compile-fail test,
// tests/compile-fail/CompileFail.cmake).
#include <OrvixMath/OrvixMath.h>

using namespace Orvix;

int main()
{
    Vector3 p(1, 2, 3);
    Vector4 h(1, 2, 3, 1);
    Vector2 uv(1, 2);
    const Matrix world = Matrix::Translation(1, 0, 0);
    const Quaternion q = Quaternion::Identity;
    (void)p;
    (void)h;
    (void)uv;
    (void)world;
    (void)q;
#if CASE == 0
    // The control case: the members compile.
    p = Vector3::TransformCoord(p, world);
    h = Vector4::Transform(h, world);
    p = Vector3::Transform(p, q);
#elif CASE == 1
    p = p * world;
#elif CASE == 2
    const Matrix view = Matrix::Identity;
    const Matrix projection = Matrix::Identity;
    p = p * world * view * projection;
#elif CASE == 3
    h = h * world;
#elif CASE == 4
    p = world * p;
#elif CASE == 5
    p *= world;
#elif CASE == 6
    p = q * p;
#elif CASE == 7
    p = p * q;
#elif CASE == 8
    uv = uv * world;
#endif
    return 0;
}
