// Placeholder bodies so the library links while this class is being written.
#include <OrvixMath/OrvixMath.h>

namespace Orvix {

Matrix::Matrix(const SQTTransform&) : Matrix() {}
Matrix Matrix::AffineTransformation(const Vector3&, const Vector3&, const Quaternion&, const Vector3&) { return {}; }

} // namespace Orvix
