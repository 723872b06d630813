"""The value classes: NumPy conversion, repr, equality, pickling, copies, in-place forms;
and the operators against the named members (Hypothesis)."""

import copy
import pickle

import numpy as np
import pytest
from hypothesis import given, settings
from hypothesis import strategies as st

import orvixmath
from orvixmath import Math, Matrix, Plane, Quaternion, Randomizer, SQTTransform, Vector2, Vector3, Vector4

floats = st.floats(width=32, allow_nan=True, allow_infinity=True)
finite = st.floats(width=32, min_value=-1e6, max_value=1e6)
vec2 = st.builds(Vector2, floats, floats)
vec3 = st.builds(Vector3, floats, floats, floats)
vec4 = st.builds(Vector4, floats, floats, floats, floats)
quat = st.builds(Quaternion, floats, floats, floats, floats)
mats = st.lists(floats, min_size=16, max_size=16).map(lambda v: Matrix(np.array(v, dtype=np.float32)))


def test_numpy_conversion():
    v = Vector3(1.0, 2.5, -3.0)
    a = np.asarray(v)
    assert a.dtype == np.float32 and a.shape == (3,)
    assert list(a) == [1.0, 2.5, -3.0]
    m = Matrix.translation_xyz(1.0, 2.0, 3.0)
    a = np.asarray(m)
    assert a.dtype == np.float32 and a.shape == (4, 4)
    assert list(a[3]) == [1.0, 2.0, 3.0, 1.0]  # row-major: the translation is the fourth row
    assert Matrix(a) == m
    assert Vector3(np.array([1, 2, 3], dtype=np.float64)) == Vector3(1, 2, 3)
    assert np.asarray(Quaternion()).tolist() == [0.0, 0.0, 0.0, 1.0]
    assert np.asarray(SQTTransform()).shape == (10,)
    assert np.asarray(Plane(0, 1, 0, -2)).tolist() == [0.0, 1.0, 0.0, -2.0]


def test_repr_reads_back_the_same_bits():
    for value in [Vector3(0.1, -0.0, 1e-40), Quaternion(0.2, 0.3, 0.4, 0.5), Matrix.rotation_z(0.7),
                  Plane(1, 2, 3, 4), SQTTransform(), Vector2(3.4028235e38, -1.0), Vector4(1, 2, 3, 4)]:
        text = repr(value)
        assert eval(text, vars(orvixmath)).same_bits(value), text
    assert repr(Vector3(0.1, 2, 3)) == "Vector3(0.1, 2.0, 3.0)"


def test_equality_is_ieee():
    assert Vector3(0.0, 1.0, 2.0) == Vector3(-0.0, 1.0, 2.0)
    assert Vector3(float("nan"), 0, 0) != Vector3(float("nan"), 0, 0)
    assert not Vector3(0.0, 1.0, 2.0).same_bits(Vector3(-0.0, 1.0, 2.0))


def test_pickle_and_copy_keep_the_bits():
    for value in [Vector3(0.1, -0.0, float("inf")), Matrix.rotation_x(1.0), Quaternion(1, 2, 3, 4),
                  Plane(1, 0, 0, 2), SQTTransform(), Vector2(1, 2), Vector4(1, 2, 3, 4)]:
        assert pickle.loads(pickle.dumps(value)).same_bits(value)
        assert copy.deepcopy(value).same_bits(value)


def test_randomizer_copies_continue_the_sequence():
    r = Randomizer(7)
    r.get_float()
    c = copy.copy(r)
    assert [r.get_int() for _ in range(5)] == [c.get_int() for _ in range(5)]
    r.set_seed(7)
    assert Randomizer(7).get_float() == r.get_float()


def test_randomizer_seeds_are_32_bit_ints():
    Randomizer()
    for bad in (2 ** 40, 1.5, "1"):
        with pytest.raises(TypeError):
            Randomizer(bad)


def test_in_place_members_match_the_static_ones():
    v = Vector3(3.0, -4.0, 12.0)
    expected = Vector3.normalize(v)
    v.normalize_in_place()
    assert v.same_bits(expected)
    m = Matrix.rotation_y(0.4)
    m.translate_xyz(1, 2, 3)
    expected = Matrix.inverse(m)
    m.inverse_in_place()
    assert m.same_bits(expected)


def test_math_constants():
    assert Math.PI == np.float32(np.pi)
    assert Math.PI_OVER_2 == np.float32(1.5708)
    assert orvixmath.version() == orvixmath.__version__


def same(a, b):
    """The same bits component by component, any NaN matching any NaN (which NaN an
    operation returns is the hardware's choice, outside the library's promise)."""
    x = np.asarray(a, dtype=np.float32).reshape(-1)
    y = np.asarray(b, dtype=np.float32).reshape(-1)
    nan = np.isnan(x) & np.isnan(y)
    return bool(np.array_equal(x.view(np.uint32)[~nan], y.view(np.uint32)[~nan]))


@settings(max_examples=200, deadline=None)
@given(vec3, vec3, floats)
def test_vector3_operators(a, b, s):
    assert same(a + b, Vector3.add(a, b))
    assert same(a - b, Vector3.subtract(a, b))
    assert same(a * b, Vector3.multiply(a, b))
    assert same(a / b, Vector3.divide(a, b))
    assert same(a + s, Vector3.add_scalar(a, s))
    assert same(a - s, Vector3.subtract_scalar(a, s))
    assert same(a * s, Vector3.multiply_scalar(a, s))
    assert same(s * a, Vector3.multiply_scalar(a, s))
    assert same(a / s, Vector3.divide_scalar(a, s))
    assert same(-a, Vector3.negate(a))
    assert (a == b) == a.equals(b)
    assert (a != b) == a.not_equals(b)
    c = copy.copy(a)
    c += b
    assert same(c, a + b)
    c = copy.copy(a)
    c /= s
    assert same(c, a / s)


@settings(max_examples=100, deadline=None)
@given(vec2, vec2, vec4, vec4, floats)
def test_vector2_and_vector4_operators(a, b, c, d, s):
    assert same(a + b, Vector2.add(a, b))
    assert same(a * s, Vector2.multiply_scalar(a, s))
    assert same(-a, Vector2.negate(a))
    assert same(c - d, Vector4.subtract(c, d))
    assert same(c / d, Vector4.divide(c, d))
    assert same(c / s, Vector4.divide_scalar(c, s))
    e = copy.copy(c)
    e *= d
    assert same(e, c * d)


@settings(max_examples=100, deadline=None)
@given(quat, quat, floats)
def test_quaternion_operators(p, q, s):
    assert same(p * q, Quaternion.multiply(p, q))
    assert same(p + q, Quaternion.add(p, q))
    assert same(p - q, Quaternion.subtract(p, q))
    assert same(p * s, Quaternion.multiply_scalar(p, s))
    assert same(p / s, Quaternion.divide_scalar(p, s))
    assert same(-p, Quaternion.negate(p))
    r = copy.copy(p)
    r *= q
    assert same(r, Quaternion.multiply(p, q))
    r = copy.copy(p)
    r.multiply_in_place(q)
    assert same(r, Quaternion.multiply(p, q))


@settings(max_examples=100, deadline=None)
@given(mats, mats)
def test_matrix_operators(a, b):
    assert same(a * b, Matrix.multiply(a, b))
    c = copy.copy(a)
    c *= b
    assert same(c, Matrix.multiply(a, b))
    assert (a == b) == a.equals(b)


@settings(max_examples=100, deadline=None)
@given(finite, finite, finite)
def test_transform_coord_in_place_matches(x, y, z):
    m = Matrix.rotation_yaw_pitch_roll(0.1, 0.2, 0.3)
    v = Vector3(x, y, z)
    expected = Vector3.transform_coord(v, m)
    v.transform_coord_in_place(m)
    assert same(v, expected)
