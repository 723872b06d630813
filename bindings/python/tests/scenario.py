"""The determinism scenario (tests/determinism/Scenario.cpp) through the Python package:
the same calls in the same order, hashed the same way. Arithmetic the scenario does
between library calls (a few products of constants) is done in float32, as the C++
scenario does it. run() returns {"overall": hash, section: hash, ...}."""

import struct

import numpy as np

from orvixmath import (BoundingBox, BoundingSphere, Math, Matrix, Plane, Quaternion, Randomizer, RotationOrder,
                       SQTTransform, Triangle, Vector2, Vector3, Vector4)

SECTIONS = ["vectors", "quaternions", "matrix_builders", "inverse", "camera", "planes", "random",
            "selects", "functions", "ranges", "workloads", "volumes", "projections"]
SCENARIO_SECTION_COUNT = 7  # the first seven make up "overall"

OFFSET_BASIS = 14695981039346656037
PRIME = 1099511628211
MASK = (1 << 64) - 1

f32 = np.float32


def bits_of(value):
    return struct.unpack("<I", struct.pack("<f", value))[0]


def float_of(bits):
    return struct.unpack("<f", struct.pack("<I", bits))[0]


class Hasher:
    def __init__(self):
        self.overall = OFFSET_BASIS
        self.sections = [OFFSET_BASIS] * len(SECTIONS)
        self.current = 0

    def begin(self, name):
        self.current = SECTIONS.index(name)

    def _bits(self, bits):
        data = bits.to_bytes(4, "little")
        section = self.sections[self.current]
        if self.current < SCENARIO_SECTION_COUNT:
            overall = self.overall
            for byte in data:
                overall = ((overall ^ byte) * PRIME) & MASK
            self.overall = overall
        for byte in data:
            section = ((section ^ byte) * PRIME) & MASK
        self.sections[self.current] = section

    def add(self, value):
        value = float(value)
        self._bits(0x7FC00000 if value != value else bits_of(value))

    def add_exact(self, value):
        self._bits(bits_of(float(value)))

    def add_truth(self, value):
        self.add(1.0 if value else 0.0)

    def add_int(self, value):
        self.add(float(value))

    def add_record(self, record):
        for value in record.to_tuple():
            self.add(value)

    def value(self):
        result = {"overall": self.overall}
        for name, hash_value in zip(SECTIONS, self.sections):
            result[name] = hash_value
        return result


def random_vector3(r, extent):
    x = r.get_float_range(-extent, extent)
    y = r.get_float_range(-extent, extent)
    z = r.get_float_range(-extent, extent)
    return Vector3(x, y, z)


def random_rotation(r):
    axis = random_vector3(r, 1.0)
    return Quaternion.rotation_axis(axis, r.get_float_range(-4.0, 4.0))


ORDERS = [RotationOrder.XYZ, RotationOrder.YZX, RotationOrder.ZXY]


def main_loop(h, r):
    unit_y = Vector3.unit_y()
    zero = Vector3.zero()
    one = Vector3.one()
    for i in range(2000):
        a = random_vector3(r, 10.0)
        b = random_vector3(r, 10.0)
        c = random_vector3(r, 10.0)
        t = r.get_float_range(-0.5, 1.5)

        h.begin("vectors")
        h.add(Math.hermite(a.x, a.y, b.x, b.y, t))
        h.add(Math.catmull_rom(a.x, a.y, a.z, b.x, t))
        h.add(Math.quad_accel(a.x, b.x, c.x, t))
        h.add(Vector3.dot(a, b))
        h.add_record(Vector3.cross(a, b))
        h.add_record(Vector3.normalize(a))
        h.add_record(Vector3.reflect(a, b))
        h.add_record(Vector3.slide(a, c))
        h.add_record(Vector3.catmull_rom(a, b, c, a, t))
        h.add_record(Vector3.hermite(a, b, c, a, t))
        h.add(a.get_length())
        a2 = a.get_xy()
        h.add_record(Vector2.normalize(a2))
        h.add(Vector2.dot(a2, b.get_xy()))
        a4 = Vector4(a.x, a.y, a.z, t)
        b4 = Vector4(b.x, b.y, b.z, 1.0)
        h.add(Vector4.dot(a4, b4))
        h.add_record(Vector4.normalize(a4))
        h.add_record(Vector4.lerp(a4, b4, t))

        h.begin("quaternions")
        q1 = random_rotation(r)
        q2 = random_rotation(r)
        q12 = Quaternion.multiply(q1, q2)
        h.add_record(q12)
        h.add_record(Quaternion.slerp(q1, q2, t))
        h.add_record(Quaternion.slerp(q1, q1, t))
        h.add_record(Quaternion.inverse(q1))
        h.add_record(Quaternion.rotation_yaw_pitch_roll(a.x, a.y, a.z))
        order = ORDERS[i % 3]
        angles = Vector3(f32(a.x) * f32(0.3), f32(b.y) * f32(0.15), f32(c.z) * f32(0.3))
        h.add_record(Quaternion.rotation_euler_angles(angles, order))
        euler_angles, unique = q12.to_euler_angles(order)
        h.add_record(euler_angles)
        h.add_truth(unique)
        axis, angle = q1.to_axis_angle()
        h.add_record(axis)
        h.add(angle)
        h.add_record(Vector3.transform_quaternion(a, q1))

        h.begin("matrix_builders")
        rq = Matrix.rotation_quaternion(q1)
        h.add_record(Quaternion.rotation_matrix(rq))
        euler = Matrix.rotation_euler_angles(angles, order)
        h.add_record(euler)
        euler_angles, unique = euler.to_euler_angles(order)
        h.add_record(euler_angles)
        h.add_truth(unique)
        world = Matrix.scaling_xyz(f32(b.x) * f32(0.1) + f32(1.5), 2.0, 0.5)
        world.rotate_axis(c, t)
        world.rotate_x(a.x)
        world.translate(a)
        h.add_record(world)
        h.begin("inverse")
        inverse = Matrix.inverse(world)
        h.add_record(inverse)
        h.add_record(Matrix.multiply(world, inverse))
        h.begin("matrix_builders")
        scale, rotation, translation = world.decompose()
        h.add_record(scale)
        h.add_record(rotation)
        h.add_record(translation)
        h.add_record(Matrix.rotation_yaw_pitch_roll(a.x, b.x, c.x))
        h.add_record(Matrix.rotation_axis(b, t))
        h.add_record(Matrix(SQTTransform(Vector3(1.0, 2.0, 3.0), q2, b)))
        h.add_record(Matrix.affine_transformation(one, c, q2, b))

        h.begin("camera")
        view = Matrix.look_at_lh(a, b, unit_y) if i % 2 == 0 else Matrix.look_at_rh(a, b, unit_y)
        fov = f32(0.5) + f32(r.get_float_max(1.5))
        if i % 2 == 0:
            projection = Matrix.perspective_fov_lh(fov, 1.25, 0.1, 100.0)
        else:
            projection = Matrix.perspective_fov_rh(fov, 1.25, 0.1, 100.0)
        h.add_record(Matrix.ortho_lh(a.x, b.x, 0.5, 50.0))
        wvp = Matrix.multiply(Matrix.multiply(world, view), projection)
        h.add_record(wvp)
        screen = Vector3.project(c, wvp, 0.0, 0.0, 800.0, 600.0, 0.0, 1.0)
        h.add_record(screen)
        h.add_record(Vector3.unproject(screen, wvp, 0.0, 0.0, 800.0, 600.0, 0.0, 1.0))
        h.add_record(Vector4.transform(a4, wvp))
        h.add_record(Vector3.transform_coord(a, world))
        h.add_record(Vector2.transform_coord(a2, world))

        h.begin("planes")
        plane = Plane(a, b, c)
        h.add_record(plane)
        hit = plane.intersects(zero, b)
        h.add_truth(hit is not None)
        h.add_record(hit if hit is not None else Vector3())
        h.add_record(Plane.transform(plane, world))
        h.add_record(Matrix.reflection(plane))
        h.add_truth(plane.check_inside_sphere(zero, t))

        h.begin("random")
        h.add_int(r.get_int_range(-1000, 1000))
        h.add_int(r.get_int_width(i, 50))


def special_matrices(h):
    h.begin("inverse")
    inf = float("inf")
    specials = [0.0, -0.0, float_of(0x000116C2), -float_of(0x000116C2), 1e30, -1e30, inf, -inf,
                float("nan"), 3.5]
    base_values = [2.0, 0.5, -1.0, 0.0, 0.25, 3.0, 0.0, 0.0, -0.5, 1.0, 4.0, 0.0, 7.0, -8.0, 9.0, 1.0]
    base = Matrix(base_values)
    ms = np.empty((16 * len(specials), 4, 4), dtype=np.float32)
    for element in range(16):
        for k, special in enumerate(specials):
            values = list(base_values)
            values[element] = special
            ms[element * len(specials) + k] = np.asarray(values, dtype=np.float32).reshape(4, 4)
    bases = np.broadcast_to(np.asarray(base), ms.shape).copy()
    times_base = Matrix.multiply_array_by(ms, base)
    base_times = Matrix.multiply_array(bases, ms)
    point = np.array([[1.0, -2.0, 0.5]], dtype=np.float32)
    for i in range(ms.shape[0]):
        h.add_record(Matrix(times_base[i]))
        h.add_record(Matrix(base_times[i]))
        h.add_record(Matrix.inverse(Matrix(ms[i])))
        h.add_record(Vector3(Vector3.transform_coord_array(point, Matrix(ms[i]))[0]))


def selects(h):
    h.begin("selects")
    inf = float("inf")
    edges = [0.0, -0.0, float_of(1), -float_of(1), 0.5, -0.5, 1.0, -1.0, 2.0, inf, -inf,
             float_of(0x7FC12345), float_of(0xFFC00321)]
    for value in edges:
        h.add_exact(Math.clamp01(value))
        for bound in edges:
            h.add_exact(Math.clamp(value, bound, 1.0))
            h.add_exact(Math.clamp(value, -1.0, bound))
            h.add_exact(Math.clamp(value, -0.0, bound))
            h.add_record(Vector2.min(Vector2(value, bound), Vector2(bound, value)))
            h.add_record(Vector2.max(Vector2(value, bound), Vector2(bound, value)))
            u = Vector3(value, bound, -value)
            w = Vector3(bound, value, 0.0)
            lo3 = Vector3.min(u, w)
            hi3 = Vector3.max(u, w)
            h.add_exact(lo3.x)
            h.add_exact(lo3.y)
            h.add_exact(hi3.x)
            h.add_exact(hi3.y)
            v4 = Vector4(value, bound, -0.0, value)
            o4 = Vector4(bound, value, 0.0, -0.0)
            lo4 = Vector4.min(v4, o4)
            hi4 = Vector4.max(v4, o4)
            for component in (lo4.x, lo4.y, lo4.z, hi4.x, hi4.y, hi4.z):
                h.add_exact(component)
            v4.clamp_scalar(bound, 1.0)
            h.add_exact(v4.x)
            h.add_exact(v4.z)


def functions(h, r):
    h.begin("functions")
    for i in range(20000):
        x = float_of((i * 0x9E3779B1) & 0xFFFFFFFF)
        y = float_of(((i * 0x85EBCA77) & 0xFFFFFFFF) ^ 0x5BD1E995)
        h.add(Math.sin(x))
        h.add(Math.cos(x))
        h.add(Math.tan(x))
        h.add(Math.asin(x))
        h.add(Math.acos(x))
        h.add(Math.atan2(y, x))
        a = r.get_float_range(-8.0, 8.0)
        b = r.get_float_range(-1.0, 1.0)
        h.add(Math.sin(a))
        h.add(Math.cos(a))
        h.add(Math.tan(a))
        h.add(Math.asin(b))
        h.add(Math.acos(b))
        h.add(Math.atan2(a, b))
    inf = float("inf")
    specials = [0.0, -0.0, float_of(1), -float_of(1), 1.0, -1.0, float_of(0x7F7FFFFF), inf, -inf,
                float_of(0x7FC12345)]
    for x in specials:
        h.add(Math.sin(x))
        h.add(Math.cos(x))
        h.add(Math.tan(x))
        h.add(Math.asin(x))
        h.add(Math.acos(x))
        for y in specials:
            h.add(Math.atan2(y, x))


def ranges(h):
    h.begin("ranges")
    flt_max = float_of(0x7F7FFFFF)
    denorm_min = float_of(1)
    magnitudes = [f32(v) for v in (2e19, 1.9e19, 1.8e19)] + [f32(flt_max)] + \
        [f32(v) for v in (1.0842e-19, 1e-19, 2e-23, 1e-30, 1e-40)] + [f32(denorm_min)]
    for m in magnitudes:
        h.add_record(Vector2.normalize(Vector2(m, f32(-0.75) * m)))
        h.add_record(Vector3.normalize(Vector3(f32(0.5) * m, m, f32(-0.25) * m)))
        h.add_record(Vector4.normalize(Vector4(m, f32(0.3) * m, -m, f32(0.6) * m)))
        h.add_record(Quaternion.normalize(Quaternion(f32(-0.2) * m, m, f32(0.4) * m, f32(0.1) * m)))
        h.add_record(Plane(Vector3(0.0, 0.0, 0.0), Vector3(m, 0.0, 0.0), Vector3(0.0, f32(0.5) * m, 0.0)))
    scales = [f32(v) for v in (7e12, 6.99e12, 6.97e12, 1.44e-13, 1.42e-13, 1e-13, 1e-15, 1e-20, 3e-21, 1e-12)] + \
        [f32(flt_max), f32(denorm_min)]
    for s in scales:
        m = Matrix.scaling_xyz(s, f32(0.5) * s, f32(2.0) * s)
        m.rotate_x(0.6)
        m.rotate_z(-1.1)
        m.translate_xyz(1.0, -2.0, 3.0)
        h.add_record(Matrix.inverse(m))
        h.add_record(Vector3.unproject(Vector3(400.0, 300.0, 0.5), m, 0.0, 0.0, 800.0, 600.0, 0.0, 1.0))
        h.add_record(Plane.transform(Plane(0.0, 0.6, 0.8, -5.0), m))
    a = f32(1.000244140625)
    b = f32(1.00048828125)
    for row_scale in (f32(1.0), f32(float_of(0x0C800000)), f32(float_of(0x0C000000))):
        values = [a * row_scale, b * row_scale, 0, 0, 1, a, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]
        h.add_record(Matrix.inverse(Matrix(np.asarray(values, dtype=np.float32))))

    rotation = Matrix.rotation_euler_angles(Vector3(0.3, -0.5, 0.7), RotationOrder.XYZ)
    non_finite = [float("nan"), float("inf"), float("-inf")]
    for order in ORDERS:
        for element in range(11):
            if element % 4 == 3:
                continue
            for value in non_finite:
                elements = np.asarray(rotation).reshape(16).copy()
                elements[element] = value
                angles, unique = Matrix(elements).to_euler_angles(order)
                h.add_record(angles)
                h.add_truth(unique)
        angles, unique = Quaternion(0.0, 3e19, 0.0, 1.0).to_euler_angles(order)
        h.add_record(angles)
        h.add_truth(unique)
        angles, unique = Quaternion(0.0, 1e-30, 0.0, 0.0).to_euler_angles(order)
        h.add_record(angles)
        h.add_truth(unique)
    axis, angle = Quaternion(0.0, -1e-30, 0.0, 1.0).to_axis_angle()
    h.add_record(axis)
    h.add(angle)
    h.add_record(Matrix.look_at_lh(Vector3(0.0, 0.0, 0.0), Vector3(1e-25, 0.0, 3e-25), Vector3.unit_y()))
    h.add_record(Matrix.look_at_rh(Vector3(0.0, 0.0, 0.0), Vector3(3e19, 0.0, -1e19), Vector3.unit_y()))
    range_normalisations(h)


def range_normalisations(h):
    """Plane normalisation, the frustum planes and Decompose's rows across the boundaries of
    their double-precision steps, and the look builders with an up at the range edges."""
    flt_max = f32(float_of(0x7F7FFFFF))
    denorm_min = f32(float_of(1))
    plane_scales = [f32(5e20), f32(1.9e19), f32(1.8e19), flt_max, f32(float_of(0x20000000)),
                    f32(float_of(0x1FFFFFFF)), f32(1e-22), f32(5e-24), f32(float_of(0x000116C2)), denorm_min]
    for s in plane_scales:
        h.add_record(Plane.normalize(Plane(f32(0.6) * s, f32(0.8) * s, 0.0, s)))
        p = Plane(f32(-0.3) * s, f32(0.2) * s, f32(0.9) * s, -2.0)
        p.normalize_in_place()
        h.add_record(p)
    view = Matrix.look_at_lh(Vector3(1.0, 2.0, -6.0), Vector3(0.0, 0.5, 0.0), Vector3.unit_y())
    view_proj = Matrix.multiply(view, Matrix.perspective_fov_lh(0.9, 1.5, 0.5, 80.0))
    for s in (f32(1e-30), f32(1e-22), f32(1e-19), f32(1.0), f32(1e20), f32(1e30)):
        scaled = Matrix(np.asarray(view_proj).reshape(16) * s)
        for p in Plane.frustum_planes(scaled):
            h.add_record(p)
    for s in (f32(2e19), f32(1.9e19), f32(1.8e19), f32(1e30), flt_max, f32(1e-19), f32(1e-24),
              f32(float_of(0x000116C2))):
        m = Matrix.multiply(Matrix.scaling_xyz(s, f32(0.5) * s, s), Matrix.rotation_y(0.5))
        scale, orientation, _ = m.decompose()
        h.add_record(scale)
        h.add_record(orientation)
        _, rotation_factor, _ = m.decompose_matrices()
        h.add_record(rotation_factor)
    forward = Vector3(0.3, -0.2, 0.9)
    for s in (f32(1e-38), f32(1e-30), f32(1e-19), f32(1.0), f32(1e19), f32(1e30), f32(2.4e38), f32(3e38),
              denorm_min):
        up = Vector3(f32(0.1) * s, f32(0.9) * s, f32(-0.2) * s)
        h.add_record(Quaternion.look_rotation_lh(forward, up))
        h.add_record(Quaternion.look_rotation_rh(forward, up))
        h.add_record(Matrix.look_at_lh(Vector3(1.0, 0.0, 0.0), Vector3(1.3, -0.2, 0.9), up))
        h.add_record(Matrix.look_at_rh(Vector3(1.0, 0.0, 0.0), Vector3(0.7, 0.2, -0.9), up))
        h.add_record(Plane(Vector3(0.0, 0.0, 0.0), Vector3(s, 0.0, 0.0), Vector3(0.0, f32(0.5) * s, f32(0.25) * s)))


def workloads(h):
    """The workload forms on inputs of their own seed: a skinned mesh, the distances to a
    plane, a frustum's culling of spheres, and a hierarchy from SQT records."""
    h.begin("workloads")
    r = Randomizer(1821)
    specials = [0.0, -0.0, float("inf"), float("nan"), float_of(0x000116C2), float_of(bits_of(3e38))]
    palette = np.empty((24, 4, 4), dtype=np.float32)
    for i in range(24):
        sx = r.get_float_range(0.5, 2.0)
        sy = r.get_float_range(0.5, 2.0)
        sz = r.get_float_range(0.5, 2.0)
        axis = random_vector3(r, 1.0)
        angle = r.get_float_range(-3.0, 3.0)
        t = random_vector3(r, 10.0)
        palette[i] = np.asarray(Matrix(SQTTransform(Vector3(sx, sy, sz), Quaternion(axis, angle), t)))
    n = 203
    points = np.empty((n, 3), dtype=np.float32)
    joints = np.empty((n, 4), dtype=np.uint16)
    weights = np.empty((n, 4), dtype=np.float32)
    for i in range(n):
        points[i] = np.asarray(random_vector3(r, 5.0))
        total = f32(0.0)
        for k in range(4):
            joints[i, k] = r.get_int_max(24)
            weights[i, k] = r.get_float_range(0.0, 1.0)
            total = total + weights[i, k]
        weights[i] = weights[i] / total
        if i % 17 == 5:
            points[i, 1] = specials[i % 6]
            weights[i, 2] = specials[(i + 1) % 6]
    for skin in (Vector3.skin_points, Vector3.skin_normals):
        skinned = skin(points, joints, weights, palette)
        h.add_truth(True)  # every joint is below the palette's length, so the form succeeds
        for row in skinned:
            for value in row:
                h.add(value)
    view_proj = Matrix.multiply(Matrix.look_at_lh(Vector3(0.0, 1.0, -6.0), Vector3(0.0, 0.0, 10.0), Vector3.unit_y()),
                                Matrix.perspective_fov_lh(1.1, 1.5, 0.25, 60.0))
    planes = Plane.frustum_planes(view_proj)
    for d in Plane.dot_coord_array(planes[0], points):
        h.add(d)
    spheres = np.empty((n, 4), dtype=np.float32)
    for i in range(n):
        x = r.get_float_range(-30.0, 30.0)
        y = r.get_float_range(-20.0, 20.0)
        z = r.get_float_range(-5.0, 70.0)
        radius = r.get_float_range(0.0, 4.0)
        spheres[i] = (x, y, z, radius)
        if i % 23 == 7:
            spheres[i, 3] = specials[i % 6]
    visible = Plane.cull_spheres(spheres, planes)
    h.add_int(len(visible))
    for index in visible:
        h.add_int(int(index))
    local = np.empty((n, 10), dtype=np.float32)
    parent = np.empty(n, dtype=np.int32)
    for i in range(n):
        sx = r.get_float_range(0.8, 1.25)
        sy = r.get_float_range(0.8, 1.25)
        sz = r.get_float_range(0.8, 1.25)
        axis = random_vector3(r, 1.0)
        angle = r.get_float_range(-3.0, 3.0)
        t = random_vector3(r, 2.0)
        local[i] = np.asarray(SQTTransform(Vector3(sx, sy, sz), Quaternion(axis, angle), t))
        parent[i] = -1 if i == 0 else r.get_int_max(i)
    world = Matrix.local_to_world_sqt(local, parent)
    h.add_truth(True)  # the parents come first, so the form succeeds
    for m in world:
        for value in m.reshape(16):
            h.add(value)


def volumes(h):
    """Bounding boxes and spheres from points, their merges, tests, transforms, frustum
    classification and rays, and rays against triangles."""
    h.begin("volumes")
    r = Randomizer(2323)
    frustum = Plane.frustum_planes(Matrix.look_at_lh(Vector3(1.0, 2.0, -12.0), Vector3(0.0, 0.0, 0.0), Vector3.unit_y())
                                   * Matrix.perspective_fov_lh(1.1, 1.5, 0.5, 40.0))
    boxes = []
    spheres = []
    for i in range(400):
        base = random_vector3(r, 30.0)
        points = [base + random_vector3(r, 3.0) for _ in range(7)]
        array = np.stack([np.asarray(p) for p in points])
        box = BoundingBox.from_points(array)
        sphere = BoundingSphere.from_points(array)
        h.add_record(box)
        h.add_record(sphere)
        h.add_record(box.get_center())
        h.add_record(box.get_extents())
        h.add_record(BoundingBox.from_sphere(sphere))
        h.add_record(BoundingSphere.from_box(box))
        if boxes:
            h.add_record(BoundingBox.merge(box, boxes[-1]))
            h.add_record(BoundingSphere.merge(sphere, spheres[-1]))
            h.add_truth(box.intersects_box(boxes[-1]))
            h.add_truth(box.contains_box(boxes[-1]))
            h.add_truth(sphere.intersects_sphere(spheres[-1]))
            h.add_truth(sphere.contains_sphere(spheres[-1]))
            h.add_truth(box.intersects_sphere(spheres[-1]))
            h.add_truth(sphere.intersects_box(boxes[-1]))
        h.add_truth(box.contains_point(points[3]))
        h.add_truth(sphere.contains_point(base))
        sx = r.get_float_range(0.2, 3.0)
        sy = r.get_float_range(0.2, 3.0)
        sz = r.get_float_range(0.2, 3.0)
        world = Matrix.scaling_xyz(sx, sy, sz)
        world.rotate_quaternion(random_rotation(r))
        world.translate(random_vector3(r, 5.0))
        h.add_record(BoundingBox.transform(box, world))
        h.add_record(BoundingSphere.transform(sphere, world))
        h.add_int(int(box.classify(frustum)))
        h.add_int(int(sphere.classify(frustum)))
        origin = random_vector3(r, 40.0)
        direction = box.get_center() + random_vector3(r, 4.0) - origin
        for volume in (box, sphere):
            t = volume.intersects_ray(origin, direction)
            h.add_truth(t is not None)
            h.add(-1.0 if t is None else t)
        triangle = Triangle(points[0], points[1], points[2])
        for front_only in (False, True):
            t = triangle.intersects_ray(origin, points[4] - origin, front_only)
            h.add_truth(t is not None)
            h.add(-1.0 if t is None else t)
        boxes.append(box)
        spheres.append(sphere)
    for c in BoundingBox.classify_array(np.stack([np.asarray(b) for b in boxes]), frustum):
        h.add_int(int(c))
    for c in BoundingSphere.classify_array(np.stack([np.asarray(s) for s in spheres]), frustum):
        h.add_int(int(c))
    nan = float("nan")
    unit = BoundingBox(Vector3(-1.0, -1.0, -1.0), Vector3(1.0, 1.0, 1.0))
    zeros = np.array([[-0.0, 0.0, -0.0], [0.0, -0.0, nan]], dtype=np.float32)
    h.add_record(BoundingBox.from_points(zeros))
    h.add_record(BoundingSphere.from_points(zeros[:0]))
    h.add_record(BoundingBox.transform(BoundingBox.empty(), Matrix.rotation_x(0.5)))
    h.add_int(int(BoundingBox.empty().classify(frustum)))
    for d in (Vector3(1.0, 0.0, 0.0), Vector3(1.0, -0.0, 0.0), Vector3(nan, 1.0, 0.0), Vector3(0.0, 0.0, 0.0)):
        for volume in (unit, BoundingSphere(Vector3(), 1.0)):
            t = volume.intersects_ray(Vector3(-5.0, 1.0, 0.0), d)
            h.add_truth(t is not None)
            h.add(-1.0 if t is None else t)


def projections(h):
    """The projections beside the classic ones, the affine inverse, the inverse transpose,
    matrix arithmetic and the accurate Euler readback."""
    h.begin("projections")
    r = Randomizer(2424)
    for i in range(300):
        fov = r.get_float_range(0.3, 2.5)
        aspect = r.get_float_range(0.5, 2.5)
        n = r.get_float_range(0.05, 2.0)
        f = f32(n) + f32(r.get_float_range(1.0, 500.0))
        left = r.get_float_range(-3.0, -0.1)
        right = r.get_float_range(0.1, 3.0)
        bottom = r.get_float_range(-3.0, -0.1)
        top = r.get_float_range(0.1, 3.0)
        projs = [
            Matrix.perspective_fov_reversed_lh(fov, aspect, n, f),
            Matrix.perspective_fov_reversed_rh(fov, aspect, n, f),
            Matrix.perspective_fov_infinite_lh(fov, aspect, n),
            Matrix.perspective_fov_infinite_rh(fov, aspect, n),
            Matrix.perspective_fov_infinite_reversed_lh(fov, aspect, n),
            Matrix.perspective_fov_infinite_reversed_rh(fov, aspect, n),
            Matrix.perspective_off_center_lh(left, right, bottom, top, n, f),
            Matrix.perspective_off_center_rh(left, right, bottom, top, n, f),
            Matrix.ortho_off_center_lh(left, right, bottom, top, n, f),
            Matrix.ortho_off_center_rh(left, right, bottom, top, n, f),
        ]
        eye = random_vector3(r, 20.0)
        target = random_vector3(r, 2.0)
        view = Matrix.look_at_rh(eye, target, Vector3.unit_y())
        for p in projs:
            h.add_record(p)
            for plane in Plane.frustum_planes(view * p):
                h.add_record(plane)
        sx = r.get_float_range(0.2, 3.0)
        sy = r.get_float_range(0.2, 3.0)
        sz = r.get_float_range(-3.0, -0.2)
        world = Matrix.scaling_xyz(sx, sy, sz)
        world.rotate_quaternion(random_rotation(r))
        world.translate(random_vector3(r, 50.0))
        h.add_record(Matrix.inverse_affine(world))
        h.add_record(Matrix.inverse_transpose(world))
        w = r.get_float_range(-1.0, 2.0)
        h.add_record(world + view)
        h.add_record(world - view)
        h.add_record(world * w)
        h.add_record((world * w + view * float(f32(1.0) - f32(w))) + projs[0] * 0.25)
        angles = random_vector3(r, 3.2)
        order = ORDERS[i % 3]
        read, unique = Matrix.rotation_euler_angles(angles, order).to_euler_angles_accurate(order)
        h.add_record(read)
        h.add_truth(unique)
        read, unique = world.to_euler_angles_accurate(order)
        h.add_record(read)
        h.add_truth(unique)
    for order in ORDERS:
        for middle in (f32(1.5707964), f32(1.5707963), f32(1.5697), f32(-1.5707964)):
            if order == RotationOrder.XYZ:
                angles = Vector3(0.4, middle, -0.9)
            elif order == RotationOrder.YZX:
                angles = Vector3(-0.9, 0.4, middle)
            else:
                angles = Vector3(middle, -0.9, 0.4)
            read, unique = Matrix.rotation_euler_angles(angles, order).to_euler_angles_accurate(order)
            h.add_record(read)
            h.add_truth(unique)
    singular = Matrix(np.array([0, 0, -1, 0, 0.6, 0.8, 0, 0, 0.8, -0.6, 0, 0, 0, 0, 0, 1], dtype=np.float32))
    h.add_record(singular.to_euler_angles_accurate(RotationOrder.XYZ)[0])
    h.add_record(Matrix.inverse_affine(Matrix.scaling_xyz(1.0, 0.0, 1.0)))
    with_nan = Matrix.rotation_y(0.3)
    with_nan.m23 = float("nan")
    h.add_record(Matrix.inverse_affine(with_nan))
    h.add_record(with_nan.to_euler_angles_accurate(RotationOrder.ZXY)[0])


def run():
    h = Hasher()
    r = Randomizer(2026)
    # The products of constants overflow to infinity on purpose at the range edges.
    with np.errstate(over="ignore"):
        main_loop(h, r)
        special_matrices(h)
        selects(h)
        functions(h, r)
        ranges(h)
        workloads(h)
        volumes(h)
        projections(h)
    return h.value()


if __name__ == "__main__":
    for name, value in run().items():
        print("%s %016x" % (name, value))
