// OrvixMath for JavaScript: the library compiled to WebAssembly, with the same result bits
// as the native library on every platform. Classes as in C++, members in camelCase.
import './members.g.js';

export { Vector2, Vector3, Vector4, Quaternion, Matrix, Plane, SQTTransform, BoundingBox,
         BoundingSphere, Triangle, Randomizer, RotationOrder, Containment,
         MathFunctions as math } from './types.js';
export { HeapFloat32Array } from './core.js';
