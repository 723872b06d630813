#pragma once

namespace Orvix {

/// Where a bounding volume lies against a set of planes (BoundingSphere::Classify,
/// BoundingBox::Classify): wholly outside one of the planes, reaching across at least one
/// plane while outside none, or wholly inside all of them.
enum class Containment : int {
    Outside = 0,
    Intersecting = 1,
    Inside = 2,
};

} // namespace Orvix
