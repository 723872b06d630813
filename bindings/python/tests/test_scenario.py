"""The scenario through the Python package gives the committed hashes."""

import scenario


def test_scenario_gives_the_committed_hashes(expected_hashes):
    got = scenario.run()
    assert "overall" in got
    for name, value in got.items():
        assert name in expected_hashes, "%s is not in the expected-hash file" % name
        assert value == expected_hashes[name], "%s: %016x, expected %016x" % (name, value, expected_hashes[name])
