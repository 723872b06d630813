#pragma once

namespace Orvix {

/// Order in which three Euler rotations are applied to a row vector: the letters name
/// the axes first to last (XYZ: about X, then Y, then Z; as matrices Rx * Ry * Rz).
/// Euler angles always travel as a Vector3 (angle about X, about Y, about Z) whatever
/// the order. Members given any other value return an identity or zero result.
enum class RotationOrder : int {
    XYZ = 0, ///< About X, then Y, then Z: RotationX * RotationY * RotationZ.
    YZX = 1, ///< About Y, then Z, then X: RotationY * RotationZ * RotationX.
    ZXY = 2, ///< About Z, then X, then Y: RotationZ * RotationX * RotationY.
};

} // namespace Orvix
