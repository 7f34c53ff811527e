#!/usr/bin/env python3
"""Tests of scripts/check_layers: each case a small tree with one file, which passes or
fails with its file and line; then the repository's own tree, which passes."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_layers")

# (name, file in the fixture tree, its include, the line the check reports, or None)
CASES = [
    ("DownwardIncludePasses", "game/ui/panel.h", "game/foundation/services/kesto.h", None),
    ("TransitiveIncludePasses", "game/menus/home.cpp", "platform/core/log.h", None),
    ("OwnAreaPasses", "platform/input/finger.cpp", "platform/input/finger.h", None),
    ("UpwardIncludeFails", "game/foundation/data.cpp", "game/ui/panels/panel.h", 3),
    ("SiblingFeatureAreasFail", "game/gameplay/levels/level.cpp", "game/meta/skins/skin.h", 3),
    ("InputMayNotUseTheUi", "platform/input/input_system.cpp", "platform/ui/event_system.h", 3),
    ("TweenMayNotUseAudio", "platform/tween/tween.cpp", "platform/audio/audio_source.h", 3),
    ("ModulesMayNotUseTheGame", "modules/ads/ads.cpp", "game/foundation/services/kesto.h", 3),
    ("ProductCodeMayNotUseTheFakes", "game/ui/button.cpp", "game/testing/fake_gateway.h", 3),
    ("ATestMayUseTheFakes", "game/ui/button_test.cpp", "game/testing/fake_gateway.h", None),
    ("APlatformTestMayNotUseTheGameFakes", "platform/ui/button_test.cpp",
     "game/testing/fake_gateway.h", 3),
    ("AnIncludeOfNoAreaFails", "game/ui/panel.h", "game/hud/score.h", 3),
    ("AFileOfNoAreaFails", "game/hud/score.h", "game/foundation/services/kesto.h", 1),
    ("ThirdPartyHeadersAreNotChecked", "game/foundation/data.cpp", "nlohmann/json.hpp", None),
]


def run_check(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for name, path, include, line in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full))
                with open(full, "w") as f:
                    f.write(f'// {name}\n#include <vector>\n#include "{include}"\n')
                result = run_check(root)
                if line is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                    self.assertEqual(result.stdout, "")
                else:
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertTrue(result.stdout.startswith(f"{path}:{line}:"), result.stdout)

    def test_the_repository_passes(self):
        result = run_check(os.path.join(HERE, ".."))
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
