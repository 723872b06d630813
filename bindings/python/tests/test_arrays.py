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
