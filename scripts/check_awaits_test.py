#!/usr/bin/env python3
"""Tests of scripts/check_awaits: each case one awaited statement, allowed or reported
on its line; then the repository's own tree, which passes."""

import os
import subprocess
import sys
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_awaits")
check_awaits = types.ModuleType("check_awaits")
with open(CHECK, encoding="utf-8") as _source:
    exec(compile(_source.read(), CHECK, "exec"), check_awaits.__dict__)

# (name, the coroutine body's text, the lines reported)
CASES = [
    ("ANamedLocalPasses", "auto wait = Tasks::WaitUntil(p);\nco_await wait;", []),
    ("AMovedLocalPasses", "Routine inner = Inner();\nco_await std::move(inner);", []),
    ("AMemberPasses", "co_await self->ready_;", []),
    ("AnAwaitInsideAnExpressionPasses", "co_return (co_await inner) + 1;", []),
    ("PlainWaitsPass",
     "co_await Tasks::NextFrame();\nco_await platform::Tasks::Delay(0.5, token);\n"
     "co_await Tasks::DelayFrame(2);\nco_await Tasks::DelayUnscaled(t);", []),
    ("ATaskBuiltInTheExpressionFails", "x = 1;\nco_await LoadAsync(token);", [2]),
    ("AChainedTaskFails", "co_await init().AttachExternalCancellation(token);", [1]),
    ("ACapturingPredicateFails", "co_await Tasks::WaitUntil([flag] { return *flag; });", [1]),
    ("APredicateSpreadOverLinesFails",
     "co_await Tasks::WaitWhile(\n    [&] { return busy; },\n    5.0);", [1]),
    ("ALambdaInADelayFails", "co_await Tasks::Delay(Seconds([&] { return t; }));", [1]),
    ("AHandleBuiltInTheExpressionFails", "co_await RoutineHandle(progress_);", [1]),
    ("CommentsAreNotChecked", "// co_await Tasks::WaitUntil([&] { return x; });\n"
     "/* co_await Load(); */\nco_await wait;", []),
]


class CheckAwaitsTest(unittest.TestCase):
    def test_cases(self):
        for name, text, lines in CASES:
            with self.subTest(name):
                found = [line for line, _ in check_awaits.offences(text)]
                self.assertEqual(found, lines)

    def test_this_tree_passes(self):
        result = subprocess.run([sys.executable, CHECK, os.path.join(HERE, "..")],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
