"""Bad inputs raise TypeError or ValueError naming what was expected; nothing is written."""

import numpy as np
import pytest

from orvixmath import Matrix, Quaternion, Vector3

M = Matrix.rotation_x(0.5)


def good(n=4):
    return np.ones((n, 3), dtype=np.float32)


@pytest.mark.parametrize("bad", [
    np.ones((4, 3), dtype=np.float64),
    np.ones((4, 3), dtype=np.int32),
    np.ones((4, 3), dtype=np.float16),
    np.ones((4, 3), dtype=">f4"),
    [[1.0, 2.0, 3.0]],
    "points",
    None,
])
def test_wrong_type_raises_type_error(bad):
    with pytest.raises(TypeError, match=r"float32 with shape \(n, 3\)"):
        Vector3.transform_coord_array(bad, M)


@pytest.mark.parametrize("bad", [
    np.ones((4, 4), dtype=np.float32),
    np.ones((4,), dtype=np.float32),
    np.ones((4, 3, 1), dtype=np.float32),
    np.ones((2, 4, 3), dtype=np.float32),
])
def test_wrong_shape_raises_value_error(bad):
    with pytest.raises(ValueError, match=r"float32 with shape \(n, 3\), not shape"):
        Vector3.transform_coord_array(bad, M)


def test_non_contiguous_raises_value_error():
    with pytest.raises(ValueError, match="C-contiguous"):
        Vector3.transform_coord_array(good(8)[::2], M)
    with pytest.raises(ValueError, match="C-contiguous"):
        Matrix.multiply_array(np.ones((3, 4, 4), np.float32).transpose(0, 2, 1), np.ones((3, 4, 4), np.float32))


def test_unaligned_raises_value_error():
    raw = np.zeros(4 * 12 + 1, dtype=np.uint8)
    unaligned = raw[1:].view(np.float32).reshape(4, 3)
    assert not unaligned.flags.aligned
    with pytest.raises(ValueError, match="aligned"):
        Vector3.transform_coord_array(unaligned, M)


def test_read_only_output_raises_value_error():
    out = good()
    out.flags.writeable = False
    with pytest.raises(ValueError, match="writable"):
        Vector3.transform_coord_array(good(), M, out=out)
    assert np.all(out == 1.0)


def test_output_of_wrong_shape_or_length():
    with pytest.raises(ValueError, match=r"out must be a C-contiguous numpy.ndarray of float32 with shape \(n, 4\)"):
        Vector3.transform_array(good(), M, out=good())
    with pytest.raises(ValueError, match="out has 3 rows, expected 4"):
        Vector3.transform_coord_array(good(), M, out=good(3))


def test_mismatched_lengths():
    with pytest.raises(ValueError, match="vec2 has 3 rows, expected 4"):
        Vector3.dot_array(good(4), good(3))


def test_partial_overlap_raises_value_error():
    buffer = np.ones((9, 3), dtype=np.float32)
    with pytest.raises(ValueError, match="overlaps"):
        Vector3.transform_coord_array(buffer[0:8], M, out=buffer[1:9])
    vertices = np.ones((6, 8), dtype=np.float32)
    with pytest.raises(ValueError, match="overlaps"):
        Vector3.transform_coord_strided(vertices[:, 0:3], M, out=vertices[:, 1:4])


def test_strided_forms_check_their_rows():
    with pytest.raises(ValueError, match=r"shape \(n, k\), k >= 3"):
        Vector3.transform_coord_strided(np.ones((4, 2), np.float32), M)
    with pytest.raises(ValueError, match="column stride"):
        Vector3.transform_coord_strided(np.ones((4, 6), np.float32)[:, ::2], M)
    with pytest.raises(TypeError, match="float32"):
        Vector3.transform_coord_strided(np.ones((4, 3)), M)


def test_bad_hierarchy():
    local = np.tile(np.eye(4, dtype=np.float32), (3, 1, 1))
    with pytest.raises(ValueError, match=r"parent\[2\] = 2"):
        Matrix.local_to_world(local, np.array([-1, 0, 2], dtype=np.int32))
    with pytest.raises(TypeError, match="int32"):
        Matrix.local_to_world(local, np.array([-1, 0, 1], dtype=np.int64))


def test_value_arguments():
    with pytest.raises(TypeError):
        Vector3.dot(Vector3(), None)
    with pytest.raises(TypeError):
        Vector3.transform_coord_array(good(), None)
    with pytest.raises(ValueError, match="takes 3 floats"):
        Vector3([1.0, 2.0])
    with pytest.raises(ValueError, match=r"takes 16 floats \(an array of shape \(4, 4\)"):
        Matrix(np.ones((3, 3), np.float32))
    with pytest.raises(IndexError):
        Matrix().get_row(4)
    with pytest.raises(TypeError):
        Quaternion.to_euler_angles(Quaternion(), 7)
