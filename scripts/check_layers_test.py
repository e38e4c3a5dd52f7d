#!/usr/bin/env python3
"""The layering check against planted includes, on small trees and on a copy of the real one."""

import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent / "check_layers.py"
REAL_ROOT = SCRIPT.parent.parent
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}

# Three layers and a tool: base <- middle <- top, and a tool over middle. "empty" has a folder
# without sources, "missing" no folder at all.
SMALL_TREE = {
    "CMakeLists.txt": """
        function(hexfront_layer name)
        endfunction()
        hexfront_layer(base DEPENDS some_json::lib)
        hexfront_layer(middle DEPENDS hexfront_base)
        hexfront_layer(empty DEPENDS hexfront_middle)
        hexfront_layer(missing DEPENDS hexfront_middle)
        # a comment naming hexfront_layer(top DEPENDS hexfront_nothing) is no declaration
        hexfront_layer(top DEPENDS hexfront_empty
                                   hexfront_missing)
        """,
    "src/base/base.h": '#pragma once\n#include <vector>\n#include "local.h"\n',
    "src/base/local.h": "#pragma once\n",
    "src/middle/middle.cpp": '#include "base/base.h"\n#include "middle/middle.h"\n',
    "src/middle/middle.h": "#pragma once\n",
    "src/empty/README.md": "nothing yet\n",
    "src/top/deep/top.cpp": """
        #include "middle/middle.h"
        #include "base/base.h"
        #include "top/deep/top.h"
        """,
    "src/top/deep/top.h": "#pragma once\n",
    "tests/middle/test_middle.cpp": '#include "middle/middle.h"\n#include "support/temp_dir.h"\n',
    "tests/support/temp_dir.h": "#pragma once\n",
    "tools/tool/CMakeLists.txt": """
        add_executable(tool main.cpp)
        target_link_libraries(tool PRIVATE hexfront_middle)
        """,
    "tools/tool/main.cpp": '#include "middle/middle.h"\n',
}


def write_tree(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text))


def run_check(root):
    return subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)


class SmallTree(unittest.TestCase):
    def check_with(self, changes):
        with tempfile.TemporaryDirectory() as temp:
            root = Path(temp)
            write_tree(root, {**SMALL_TREE, **changes})
            return run_check(root)

    def test_the_small_tree_passes_with_an_empty_and_a_missing_layer(self):
        result = self.check_with({})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("8 files", result.stdout)

    def test_an_include_against_the_layers_is_refused_by_file_and_line(self):
        cases = [
            # (the file, its text, what the refusal must say)
            ("src/base/base.cpp", '#include <string>\n\n#include "middle/middle.h"\n',
             'src/base/base.cpp:3: base includes "middle/middle.h"'),
            ("src/middle/upward.h", '  #  include <top/deep/top.h>\n',
             'src/middle/upward.h:1: middle includes "top/deep/top.h"'),
            ("src/base/climb.cpp", '#include "../middle/middle.h"\n',
             'src/base/climb.cpp:1: base includes "../middle/middle.h"'),
            ("tests/middle/test_up.cpp", '#include "top/deep/top.h"\n',
             'tests/middle/test_up.cpp:1: tests/middle includes "top/deep/top.h"'),
            ("tools/tool/more.cpp", '#include "base/base.h"\n#include "top/deep/top.h"\n',
             'tools/tool/more.cpp:2: tools/tool includes "top/deep/top.h"'),
        ]
        for name, text, message in cases:
            with self.subTest(name=name):
                result = self.check_with({name: text})
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(message, result.stderr)

    def test_an_include_in_a_comment_or_of_no_layer_is_not_judged(self):
        result = self.check_with({
            "src/base/notes.cpp": '// #include "top/deep/top.h"\n#include "support/x.h"\n',
        })
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_circle_an_unknown_layer_or_an_undeclared_folder_is_refused(self):
        circle = SMALL_TREE["CMakeLists.txt"].replace("some_json::lib", "hexfront_top")
        result = self.check_with({"CMakeLists.txt": circle})
        self.assertEqual(result.returncode, 1)
        self.assertIn("in a circle: ", result.stderr)
        self.assertIn("base -> top", result.stderr)

        unknown = SMALL_TREE["CMakeLists.txt"].replace("hexfront_base)", "hexfront_bsae)")
        result = self.check_with({"CMakeLists.txt": unknown})
        self.assertEqual(result.returncode, 1)
        self.assertIn("layer middle depends on hexfront_bsae, which is no layer or target",
                      result.stderr)

        result = self.check_with({"src/stray/stray.cpp": '#include "top/deep/top.h"\n'})
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/stray/ holds sources but is no declared layer", result.stderr)

    def test_a_needless_declaration_is_named_without_failing(self):
        needless = SMALL_TREE["CMakeLists.txt"].replace(
            "(empty DEPENDS hexfront_middle)", "(empty DEPENDS hexfront_base)")
        needless = needless.replace(
            "(top DEPENDS", "(top DEPENDS hexfront_middle hexfront_base")
        result = self.check_with({"CMakeLists.txt": needless})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("note: top declares base, which already comes with middle", result.stdout)
        self.assertNotIn("note: top declares empty", result.stdout)


def copy_real_tree(target):
    """The real tree's build files and sources, without builds, assets or corpora."""

    def ignore(folder, names):
        kept = []
        for name in names:
            path = Path(folder) / name
            if path.is_dir():
                if name.startswith(".") or (path / "CMakeCache.txt").exists():
                    kept.append(name)
            elif name != "CMakeLists.txt" and path.suffix not in SOURCE_SUFFIXES:
                kept.append(name)
        return kept

    shutil.copy(REAL_ROOT / "CMakeLists.txt", target / "CMakeLists.txt")
    for folder in ["src", "tests", "tools", "bench", "fuzz"]:
        if (REAL_ROOT / folder).is_dir():
            shutil.copytree(REAL_ROOT / folder, target / folder, ignore=ignore)


class RealTree(unittest.TestCase):
    def test_an_upward_include_planted_in_the_real_tree_is_caught(self):
        with tempfile.TemporaryDirectory() as temp:
            root = Path(temp)
            copy_real_tree(root)
            planted = sorted((root / "src" / "model").glob("*.cpp"))[0]
            lines = planted.read_text().splitlines(keepends=True)
            lines.insert(1, '#include "play/scene_director.h"\n')
            planted.write_text("".join(lines))
            result = run_check(root)
            self.assertEqual(result.returncode, 1, result.stdout)
            self.assertIn(f'src/model/{planted.name}:2: model includes "play/scene_director.h"',
                          result.stderr)


if __name__ == "__main__":
    unittest.main()
