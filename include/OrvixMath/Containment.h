#pragma once

namespace Orvix {

/// Where a bounding volume lies against a set of planes (BoundingSphere::Classify,
/// BoundingBox::Classify): wholly outside one of the planes, reaching across at least one
/// plane while outside none, or wholly inside all of them.
enum class Containment : int {
    Outside = 0,      ///< Wholly on the outer side of at least one plane.
    Intersecting = 1, ///< Across at least one plane, outside none.
    Inside = 2,       ///< On the inner side of every plane.
};

} // namespace Orvix
