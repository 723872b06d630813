"""Every array form gives, element by element, the bits of the single call."""

import numpy as np
import pytest

from orvixmath import Matrix, Quaternion, SQTTransform, Vector3, Vector4

N = 257  # not a multiple of any vector width


def bits(array):
    return np.ascontiguousarray(array).view(np.uint32)


def same(a, b):
    """Bit-for-bit equality, any NaN matching any NaN."""
    a = np.asarray(a, dtype=np.float32)
    if isinstance(b, list):
        b = np.stack([np.asarray(x, dtype=np.float32) for x in b]) if b else np.empty((0,), np.float32)
    b = np.asarray(b, dtype=np.float32)
    assert a.shape == b.shape
    nan = np.isnan(a) & np.isnan(b)
    assert np.array_equal(bits(a)[~nan], bits(b)[~nan])


@pytest.fixture
def rng():
    return np.random.default_rng(2026)


def points(rng, n=N, columns=3):
    values = rng.uniform(-100.0, 100.0, size=(n, columns)).astype(np.float32)
    values[:8].flat[:8] = [0.0, -0.0, np.inf, -np.inf, np.nan, 1e-40, -1e30, 3.5]
    return values


def rotations(rng, n=N):
    q = rng.normal(size=(n, 4)).astype(np.float32)
    return q / np.linalg.norm(q, axis=1, keepdims=True).astype(np.float32)


def matrices(rng, n=N):
    m = rng.uniform(-4.0, 4.0, size=(n, 4, 4)).astype(np.float32)
    m[0, 1, 2] = np.nan
    m[1, 3, 3] = np.inf
    return m


@pytest.fixture
def mat(rng):
    m = Matrix.rotation_yaw_pitch_roll(0.3, -1.2, 2.0)
    m.translate_xyz(1.0, -2.0, 3.5)
    m.m14 = 0.01  # a projective column, so w is not 1
    return m


def test_transform_coord_array(rng, mat):
    p = points(rng)
    out = Vector3.transform_coord_array(p, mat)
    same(out, [Vector3.transform_coord(Vector3(row), mat) for row in p])


def test_transform_array(rng, mat):
    p = points(rng)
    same(Vector3.transform_array(p, mat), [Vector3.transform(Vector3(row), mat) for row in p])


def test_transform_quaternion_array(rng):
    p = points(rng)
    q = Quaternion(0.2, -0.4, 0.1, 0.9)
    same(Vector3.transform_quaternion_array(p, q), [Vector3.transform_quaternion(Vector3(row), q) for row in p])


def test_project_array(rng, mat):
    p = points(rng)
    args = (mat, 10.0, 20.0, 800.0, 600.0, 0.0, 1.0)
    same(Vector3.project_array(p, *args), [Vector3.project(Vector3(row), *args) for row in p])


def test_dot_array(rng):
    a = points(rng)
    b = points(rng)[::-1].copy()
    same(Vector3.dot_array(a, b), [Vector3.dot(Vector3(x), Vector3(y)) for x, y in zip(a, b)])


def test_vector4_transform_array(rng, mat):
    v = points(rng, columns=4)
    same(Vector4.transform_array(v, mat), [Vector4.transform(Vector4(row), mat) for row in v])


def test_quaternion_arrays(rng):
    a = rotations(rng)
    b = rotations(rng)
    q = Quaternion(a[3])
    same(Quaternion.multiply_array(a, b), [Quaternion.multiply(Quaternion(x), Quaternion(y)) for x, y in zip(a, b)])
    same(Quaternion.multiply_array_by(a, q), [Quaternion.multiply(Quaternion(x), q) for x in a])
    same(Quaternion.slerp_array(a, b, 0.3), [Quaternion.slerp(Quaternion(x), Quaternion(y), 0.3) for x, y in zip(a, b)])


def test_matrix_arrays(rng):
    a = matrices(rng)
    b = matrices(rng)[::-1].copy()
    m = Matrix(b[5])
    same(Matrix.multiply_array(a, b), [Matrix.multiply(Matrix(x), Matrix(y)) for x, y in zip(a, b)])
    same(Matrix.multiply_array_by(a, m), [Matrix.multiply(Matrix(x), m) for x in a])


def test_from_transforms_and_hierarchies(rng):
    n = 40
    records = np.concatenate([rng.uniform(0.5, 2.0, (n, 3)), rotations(rng, n), rng.uniform(-5, 5, (n, 3))],
                             axis=1).astype(np.float32)
    same(Matrix.from_transforms(records), [Matrix(SQTTransform(row)) for row in records])
    parent = np.array([-1] + [int(rng.integers(-1, i)) for i in range(1, n)], dtype=np.int32)
    local = Matrix.from_transforms(records)
    world = Matrix.local_to_world(local, parent)
    expected = []
    for i in range(n):
        m = Matrix(local[i])
        expected.append(m if parent[i] < 0 else Matrix.multiply(m, expected[parent[i]]))
    same(world, expected)
    same(Matrix.local_to_world_sqt(records, parent), expected)
    # In place: world may be exactly local.
    in_place = local.copy()
    Matrix.local_to_world(in_place, parent, out=in_place)
    same(in_place, expected)


def test_in_place_and_out(rng, mat):
    p = points(rng)
    expected = Vector3.transform_coord_array(p, mat)
    out = np.empty_like(p)
    result = Vector3.transform_coord_array(p, mat, out=out)
    assert result is out
    same(out, expected)
    Vector3.transform_coord_array(p, mat, out=p)
    same(p, expected)


def test_strided_forms_over_vertex_records(rng, mat):
    vertices = points(rng, columns=8)  # position, normal, uv
    positions = vertices[:, 0:3]
    normals = vertices[:, 3:6]
    q = Quaternion(0.2, -0.4, 0.1, 0.9)
    same(Vector3.transform_coord_strided(positions, mat), Vector3.transform_coord_array(np.ascontiguousarray(positions), mat))
    same(Vector3.transform_strided(positions, mat), Vector3.transform_array(np.ascontiguousarray(positions), mat))
    same(Vector3.transform_quaternion_strided(normals, q),
         Vector3.transform_quaternion_array(np.ascontiguousarray(normals), q))
    # In place inside the records: the other columns stay as they were.
    uv = vertices[:, 6:8].copy()
    expected = Vector3.transform_coord_array(np.ascontiguousarray(positions), mat)
    Vector3.transform_coord_strided(positions, mat, out=positions)
    same(vertices[:, 0:3], expected)
    same(vertices[:, 6:8], uv)


def test_empty_arrays(mat):
    empty = np.empty((0, 3), dtype=np.float32)
    assert Vector3.transform_coord_array(empty, mat).shape == (0, 3)
    assert Matrix.multiply_array(np.empty((0, 4, 4), np.float32), np.empty((0, 4, 4), np.float32)).shape == (0, 4, 4)


def test_volume_arrays(rng, mat):
    from orvixmath import BoundingBox, BoundingSphere, Plane

    lo = points(rng, 64)
    with np.errstate(invalid="ignore"):
        boxes = np.concatenate([lo, lo + np.abs(points(rng, 64))], axis=1).astype(np.float32)
    spheres = np.concatenate([points(rng, 64), np.abs(points(rng, 64))[:, :1]], axis=1).astype(np.float32)
    same(BoundingBox.transform_array(boxes, mat), [BoundingBox.transform(BoundingBox(b), mat) for b in boxes])
    same(BoundingSphere.transform_array(spheres, mat),
         [BoundingSphere.transform(BoundingSphere(s), mat) for s in spheres])
    view_proj = Matrix.multiply(Matrix.look_at_lh(Vector3(0, 1, -60), Vector3(0, 0, 0), Vector3.unit_y()),
                                Matrix.perspective_fov_lh(1.1, 1.5, 0.25, 200.0))
    planes = Plane.frustum_planes(view_proj)
    assert list(BoundingBox.classify_array(boxes, planes)) == [int(BoundingBox(b).classify(planes)) for b in boxes]
    assert list(BoundingSphere.classify_array(spheres, planes)) == [
        int(BoundingSphere(s).classify(planes)) for s in spheres]
    visible = Plane.cull_spheres(spheres, planes)
    expected = [i for i, s in enumerate(spheres)
                if all(Plane.dot_coord(p, Vector3(s[:3])) >= -s[3] for p in planes)]
    assert visible.dtype == np.uint32 and list(visible) == expected
    p = points(rng)
    same(Plane.dot_coord_array(planes[0], p), [Plane.dot_coord(planes[0], Vector3(row)) for row in p])


def test_skinning(rng):
    n = 41
    palette = np.stack([np.asarray(Matrix.rotation_yaw_pitch_roll(0.1 * i, -0.2 * i, 0.3) * Matrix.translation_xyz(i, 2, -i))
                        for i in range(6)]).astype(np.float32)
    p = points(rng, n)
    joints = rng.integers(0, 6, size=(n, 4)).astype(np.uint16)
    weights = rng.uniform(0, 1, size=(n, 4)).astype(np.float32)
    expected_points = []
    expected_normals = []
    for i in range(n):
        v = Vector3(p[i])
        r = Vector4.transform(Vector4(v.x, v.y, v.z, 1.0), Matrix(palette[joints[i, 0]])).get_xyz() * weights[i, 0]
        q = Vector3.transform_normal(v, Matrix(palette[joints[i, 0]])) * weights[i, 0]
        for k in range(1, 4):
            m = Matrix(palette[joints[i, k]])
            r += Vector3.transform(v, m).get_xyz() * weights[i, k]
            q += Vector3.transform_normal(v, m) * weights[i, k]
        expected_points.append(r)
        expected_normals.append(q)
    same(Vector3.skin_points(p, joints, weights, palette), expected_points)
    same(Vector3.skin_normals(p, joints, weights, palette), expected_normals)
    joints[3, 2] = 6
    with pytest.raises(ValueError, match="palette's length 6"):
        Vector3.skin_points(p, joints, weights, palette)
    with pytest.raises(TypeError, match="uint16"):
        Vector3.skin_points(p, joints.astype(np.int32), weights, palette)


def test_math_array_forms(rng):
    from orvixmath import Math

    bits_in = (np.arange(4099, dtype=np.uint64) * 0x9E3779B1 % (1 << 32)).astype(np.uint32)
    x = bits_in.view(np.float32)
    y = rng.uniform(-8, 8, size=x.shape).astype(np.float32)
    for name in ("sin", "cos", "tan", "asin", "acos"):
        single = getattr(Math, name)
        same(getattr(Math, name + "_array")(x), [np.float32(single(float(v))) for v in x])
    same(Math.atan2_array(y, x), [np.float32(Math.atan2(float(a), float(b))) for a, b in zip(y, x)])
    inplace = x.copy()
    Math.sin_array(inplace, out=inplace)
    same(inplace, Math.sin_array(x))
    with pytest.raises(ValueError, match=r"float32 with shape \(n,\)"):
        Math.sin_array(np.ones((3, 2), np.float32))
