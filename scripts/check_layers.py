#!/usr/bin/env python3
"""Refuses an include that goes against the layers the build declares.

The layers and what each uses are the hexfront_layer(NAME DEPENDS ...) lines of the root
CMakeLists.txt; a layer with a CMakeLists.txt of its own (the app) declares what its target links.
A file of layer Y may include "X/..." when X is Y or a layer Y declares, directly or through what
those declare. Test suites (tests/NAME/) are held to their layer; the tools, the benchmarks and the
fuzzing target to the layers their CMakeLists.txt links. Includes of folders that are no layer
(the tests' support/ and fixtures/, the standard and third-party headers) are not judged.

Usage: check_layers.py [ROOT]    exit status 0 when every include is allowed, 1 when not.
"""

import re
import sys
from pathlib import Path

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
BUILD_FOLDERS = ["src", "tests", "tools", "bench", "fuzz"]
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
LAYER_CALL = re.compile(r"hexfront_layer\s*\(([^)]*)\)")
LINK_CALL = re.compile(r"target_link_libraries\s*\(([^)]*)\)")
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}
TARGET_PREFIX = "hexfront_"


def cmake_calls(path, pattern):
    """The words of each call a CMake file makes, its comments left out."""
    if not path.is_file():
        return []
    text = "\n".join(line.split("#", 1)[0] for line in path.read_text().splitlines())
    return [[w for w in call.split() if w not in LINK_KEYWORDS] for call in pattern.findall(text)]


def linked_targets(folder):
    """Every target the CMake files under a folder link."""
    return [dep for cmake in sorted(folder.glob("**/CMakeLists.txt"))
            for words in cmake_calls(cmake, LINK_CALL) for dep in words[1:]]


def source_files(folder):
    if not folder.is_dir():
        return []
    return sorted(p for p in folder.rglob("*") if p.is_file() and p.suffix in SOURCE_SUFFIXES)


class Graph:
    """The build's targets and what each links, with the layers among them."""

    def __init__(self, root):
        self.layers = {}  # layer -> the targets it declares
        self.links = {}  # target -> the targets it links
        self.errors = []
        for words in cmake_calls(root / "CMakeLists.txt", LAYER_CALL):
            if words and words[0] != "name":  # not the function's own definition
                deps = words[2:] if words[1:2] == ["DEPENDS"] else []
                self.layers[words[0]] = deps
                self.links.setdefault(TARGET_PREFIX + words[0], []).extend(deps)
        cmakes = [root / "CMakeLists.txt"]
        for folder in BUILD_FOLDERS:
            cmakes += sorted((root / folder).glob("**/CMakeLists.txt"))
        for cmake in cmakes:
            for words in cmake_calls(cmake, LINK_CALL):
                if words:
                    self.links.setdefault(words[0], []).extend(words[1:])
        # A layer with a CMakeLists.txt of its own (the app) declares what its target links.
        for folder in sorted(p for p in (root / "src").iterdir() if p.is_dir()):
            if folder.name not in self.layers and (folder / "CMakeLists.txt").is_file():
                self.layers[folder.name] = self.links.get(TARGET_PREFIX + folder.name, [])
            elif folder.name not in self.layers and source_files(folder):
                self.errors.append(f"src/{folder.name}/ holds sources but is no declared layer")
        for name, deps in self.layers.items():
            for dep in deps:
                if dep.startswith(TARGET_PREFIX) and dep not in self.links:
                    self.errors.append(f"CMakeLists.txt: layer {name} depends on {dep},"
                                       " which is no layer or target")
        self.find_circle()

    def layer_of(self, target):
        name = target[len(TARGET_PREFIX):] if target.startswith(TARGET_PREFIX) else None
        return name if name in self.layers else None

    def declared(self, layer):
        return [d for d in map(self.layer_of, self.layers.get(layer, [])) if d]

    def reachable(self, targets):
        """Every layer the targets reach through what they link."""
        seen, found, stack = set(), set(), list(targets)
        while stack:
            target = stack.pop()
            if target not in seen:
                seen.add(target)
                if self.layer_of(target):
                    found.add(self.layer_of(target))
                stack.extend(self.links.get(target, []))
        return found

    def allowed(self, layer):
        return self.reachable([TARGET_PREFIX + layer])

    def find_circle(self):
        done = set()

        def visit(path):
            for dep in self.declared(path[-1]):
                if dep in path:
                    circle = " -> ".join(path[path.index(dep):] + [dep])
                    self.errors.append(
                        f"CMakeLists.txt: the layers depend on each other in a circle: {circle}")
                    return True
                if dep not in done and visit(path + [dep]):
                    return True
            done.add(path[-1])
            return False

        for layer in self.layers:
            if layer not in done and visit([layer]):
                return


def included_layer(root, path, include, layers):
    """The layer whose header an include names, or None for a folder that is no layer."""
    beside = (path.parent / include).resolve()
    if beside.exists():
        # A path beside the file counts by where it leads, so "../" cannot climb unseen.
        try:
            first = beside.relative_to(root / "src").parts[0]
        except ValueError:
            return None
        return first if first in layers else None
    first = include.split("/", 1)[0]
    return first if "/" in include and first in layers else None


def layer_includes(root, path, layers):
    """(line number, include, layer) for each include of a layer's header."""
    found = []
    lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
    for number, line in enumerate(lines, start=1):
        match = INCLUDE.match(line)
        layer = match and included_layer(root, path, match.group(1), layers)
        if layer:
            found.append((number, match.group(1), layer))
    return found


def check_folder(root, graph, folder, owner, allowed, problems):
    """Each include of a layer from the folder's files must name an allowed layer."""
    files = source_files(folder)
    for path in files:
        for number, include, layer in layer_includes(root, path, graph.layers):
            if layer not in allowed:
                problems.append(
                    f'{path.relative_to(root)}:{number}: {owner} includes "{include}", but {layer}'
                    f" is not among the layers it may use ({', '.join(sorted(allowed))})")
    return len(files)


def declaration_notes(root, graph, layer):
    """A layer declares the layers it includes itself, leaving out those that come with another:
    what it declares and never includes, or gets twice over, is named. A declared layer with no
    sources yet is kept for what will come."""
    files = source_files(root / "src" / layer)
    used = {inc[2] for path in files for inc in layer_includes(root, path, graph.layers)}
    declared = graph.declared(layer)
    notes = []
    for dep in declared if files else []:
        carriers = [other for other in declared if other != dep and dep in graph.allowed(other)]
        if carriers:
            notes.append(f"note: {layer} declares {dep}, which already comes with {carriers[0]}")
        elif dep not in used and source_files(root / "src" / dep):
            notes.append(f"note: {layer} declares {dep}, but includes none of its headers")
    return notes


def check(root):
    graph = Graph(root)
    problems = list(graph.errors)
    checked = 0
    for layer in graph.layers:
        allowed = graph.allowed(layer)
        checked += check_folder(root, graph, root / "src" / layer, layer, allowed, problems)
        checked += check_folder(root, graph, root / "tests" / layer, f"tests/{layer}", allowed,
                                problems)
    # The programs outside src/ may use what their targets link.
    others = [p for p in sorted((root / "tools").glob("*")) if p.is_dir()]
    for folder in others + [root / "bench", root / "fuzz"]:
        if (folder / "CMakeLists.txt").is_file():
            allowed = graph.reachable(linked_targets(folder))
            owner = str(folder.relative_to(root))
            checked += check_folder(root, graph, folder, owner, allowed, problems)
    notes = [note for layer in graph.layers for note in declaration_notes(root, graph, layer)]
    return problems, notes, checked


def main(argv):
    root = Path(argv[1] if len(argv) > 1 else Path(__file__).parent.parent).resolve()
    if not (root / "CMakeLists.txt").is_file() or not (root / "src").is_dir():
        print(f"{root} holds no CMakeLists.txt and src/ to check", file=sys.stderr)
        return 2
    problems, notes, checked = check(root)
    for note in notes:
        print(note)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"{len(problems)} include(s) or declaration(s) against the layers", file=sys.stderr)
        return 1
    print(f"layers: {checked} files, every include within what its layer or target declares")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
