#!/usr/bin/env python3
"""scripts/check-layers on small made-up trees: passes on a clean one, fails on each kind of
fault it guards against, naming the file that breaks the rule."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "check-layers")

# A tree that keeps every rule: records at the bottom, a core peer on it, a desktop service,
# a window folder on both, each .cpp and test named in a CMakeLists.txt.
CLEAN = {
    "src/core/records/team.h": "#pragma once\n#include <string>\n",
    "src/core/records/team.cpp": '#include "core/records/team.h"\n',
    "src/core/records/CMakeLists.txt": "add_library(r STATIC team.cpp)\n",
    "src/core/scoring/engine.h": '#pragma once\n#include "core/records/team.h"\n',
    "src/core/scoring/engine.cpp": '#include "core/scoring/engine.h"\n',
    "src/core/scoring/CMakeLists.txt": "add_library(s STATIC engine.cpp)\n",
    "src/core/stats/totals.h": '#pragma once\n#include "core/records/team.h"\n',
    "src/core/stats/totals.cpp": '#include "core/stats/totals.h"\n',
    "src/core/stats/CMakeLists.txt": "add_library(t STATIC totals.cpp)\n",
    "src/desktop/platform/platform.h": "#pragma once\n#include <QWidget>\n",
    "src/desktop/platform/platform.cpp": '#include "desktop/platform/platform.h"\n',
    "src/desktop/platform/CMakeLists.txt": "add_library(p STATIC platform.cpp)\n",
    "src/gui/scoring/court.h": '#pragma once\n#include "core/scoring/engine.h"\n',
    "src/gui/scoring/court.cpp": ('#include "gui/scoring/court.h"\n'
                                  '#include "desktop/platform/platform.h"\n'),
    "src/gui/scoring/CMakeLists.txt": "add_library(c STATIC court.cpp)\n",
    "src/gui/teams/roster_edit.h": '#pragma once\n#include "core/records/team.h"\n',
    "src/gui/teams/roster_edit.cpp": '#include "gui/teams/roster_edit.h"\n',
    "src/gui/teams/CMakeLists.txt": "add_library(e STATIC roster_edit.cpp)\n",
    "src/gui/analysis/chart.h": '#pragma once\n#include "core/stats/totals.h"\n',
    "src/gui/analysis/chart.cpp": '#include "gui/analysis/chart.h"\n',
    "src/gui/analysis/CMakeLists.txt": "add_library(a STATIC chart.cpp)\n",
    "tests/core/records/team_test.cpp": '#include "core/records/team.h"\n',
    "tests/core/records/CMakeLists.txt": "hoopsy_add_test(t SOURCES team_test.cpp LIBS r)\n",
}

# Each broken tree: the files changed or added on top of the clean one, and a piece of the
# fault line the check must print.
BROKEN = {
    "three-file include cycle": (
        {
            "src/core/records/a.h": '#pragma once\n#include "core/records/b.h"\n',
            "src/core/records/b.h": '#pragma once\n#include "c.h"\n',
            "src/core/records/c.h": '#pragma once\n#include "core/records/a.h"\n',
        },
        "include cycle between src/core/records/a, src/core/records/b, src/core/records/c",
    ),
    "angle-bracket include across the rule": (
        {"src/core/records/team.cpp": ('#include "core/records/team.h"\n'
                                       "#include <core/scoring/engine.h>\n")},
        "src/core/records/team.cpp:2: #include <core/scoring/engine.h>: core/records/ may not "
        "include core/scoring/",
    ),
    "core peer including a core peer": (
        {"src/core/stats/totals.cpp": ('#include "core/stats/totals.h"\n'
                                       '#include "core/scoring/engine.h"\n')},
        'src/core/stats/totals.cpp:2: #include "core/scoring/engine.h": core/stats/ may not '
        "include core/scoring/",
    ),
    "UI peer including a UI peer": (
        {"src/gui/analysis/chart.cpp": ('#include "gui/analysis/chart.h"\n'
                                        '#include "gui/teams/roster_edit.h"\n')},
        'src/gui/analysis/chart.cpp:2: #include "gui/teams/roster_edit.h": gui/analysis/ may '
        "not include gui/teams/",
    ),
    "unlisted test file": (
        {"tests/core/records/forgotten_test.cpp": '#include "core/records/team.h"\n'},
        "tests/core/records/forgotten_test.cpp: in no CMakeLists.txt",
    ),
}


def run_check(files):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout.replace(root + os.sep, "")


class CheckLayersTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        code, out = run_check(CLEAN)
        print(f"\n--- clean tree: exit {code}\n{out}", end="")
        self.assertEqual(code, 0, out)
        self.assertEqual(out, "")

    def test_each_fault_fails(self):
        for name, (changes, expected) in BROKEN.items():
            with self.subTest(name):
                code, out = run_check({**CLEAN, **changes})
                print(f"\n--- {name}: exit {code}\n{out}", end="")
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main(verbosity=2)
