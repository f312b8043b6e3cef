"""The tree keeps to docs/architecture.md: its map names every top-level folder and every folder of engine/, and the
include check finds each kind of broken layering in a small tree, holds each upward include of a source to the list
of those allowed, passes what the rules allow, and finds nothing in the project itself."""
import importlib.machinery
import importlib.util
import pathlib
import re
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
_loader = importlib.machinery.SourceFileLoader("check_includes", str(ROOT / "scripts" / "check-includes"))
_spec = importlib.util.spec_from_loader("check_includes", _loader)
check_includes = importlib.util.module_from_spec(_spec)
_loader.exec_module(check_includes)


def findings(files):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for path, text in files.items():
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text)
        return check_includes.check(root)


class IncludeRules(unittest.TestCase):
    def test_finds_each_broken_rule(self):
        cases = [
            ("a header that includes a higher framework layer",
             {"frame/core/Low.h": '#include "frame/ui/High.h"\n', "frame/ui/High.h": ""},
             ["frame/core/Low.h:1: frame/core includes frame/ui/High.h, of the higher layer frame/ui"]),
            ("an engine source that includes the framework",
             {"engine/scene/A.cpp": '#include <vector>\n#include "frame/core/B.h"\n', "frame/core/B.h": ""},
             ["engine/scene/A.cpp:2: engine includes frame/core/B.h, of the higher layer frame/core"]),
            ("runtime including the engine by a path beside it",
             {"runtime/A.h": '#include "../engine/B.h"\n', "engine/B.h": ""},
             ["runtime/A.h:1: runtime includes engine/B.h, of the higher layer engine"]),
            ("a library header that includes a test fixture",
             {"client/A.h": '#include "tests/support/Fixture.h"\n', "tests/support/Fixture.h": ""},
             ["client/A.h:1: includes tests/support/Fixture.h, which is outside the library"]),
            ("a header that another header includes takes SDL into it",
             {"engine/platform/Sdl.h": "#include <SDL2/SDL.h>\n", "engine/platform/Window.h": '#include "Sdl.h"\n'},
             ["engine/platform/Sdl.h:1: a public header includes <SDL2/SDL.h>"]),
            ("a folder's private curl header reached from another folder's source",
             {"engine/net/Curl.h": "#include <curl/curl.h>\n", "engine/net/Curl.cpp": '#include "engine/net/Curl.h"\n',
              "engine/render/Fetch.cpp": '#include "engine/net/Curl.h"\n'},
             ["engine/net/Curl.h:1: a public header includes <curl/curl.h>"]),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                self.assertEqual(findings(files), expected)

    def test_a_source_reaches_up_only_where_the_list_says_why(self):
        tree = {"frame/core/System.cpp": '#include "frame/net/Downloads.h"\n#include "debug/Menu.h"\n',
                "frame/net/Downloads.h": "", "debug/Menu.h": ""}
        header = {"frame/core/Menu.h": '#include "debug/Menu.h"\n'}
        both = "frame/core/System.cpp frame/net/Downloads.h starts them\nframe/core/System.cpp debug/Menu.h adds items\n"
        cases = [
            ("an unlisted upward include", {}, "frame/core/System.cpp frame/net/Downloads.h starts them\n",
             ["frame/core/System.cpp:2: frame/core includes debug/Menu.h, of the higher layer debug, and "
              "scripts/upward-includes.txt does not list it"]),
            ("an entry without a reason", {},
             "frame/core/System.cpp frame/net/Downloads.h\nframe/core/System.cpp debug/Menu.h adds its items\n",
             ["scripts/upward-includes.txt:1: an entry is a source, the header that it includes and why",
              "frame/core/System.cpp:1: frame/core includes frame/net/Downloads.h, of the higher layer frame/net, "
              "and scripts/upward-includes.txt does not list it"]),
            ("an entry that nothing needs any more", {}, both + "frame/core/System.cpp frame/ui/Gone.h shows it\n",
             ["scripts/upward-includes.txt:3: frame/core/System.cpp has no upward include of frame/ui/Gone.h for it "
              "to allow"]),
            ("an entry for a header, which may never reach up", header, both + "frame/core/Menu.h debug/Menu.h adds\n",
             ["frame/core/Menu.h:1: frame/core includes debug/Menu.h, of the higher layer debug",
              "scripts/upward-includes.txt:3: frame/core/Menu.h has no upward include of debug/Menu.h for it to allow"]),
        ]
        for name, extra, listed, expected in cases:
            with self.subTest(name):
                self.assertEqual(findings({**tree, **extra, "scripts/upward-includes.txt": listed}), expected)

    def test_allows_what_the_rules_allow(self):
        self.assertEqual(findings({
            "widgets/A.h": '#include "client/B.h"\n#include "frame/ui/C.h"\n#include "runtime/D.h"\n',
            "client/B.h": "", "frame/ui/C.h": "", "runtime/D.h": "",
            # A source above the engine may reach up where the list gives a reason; only its headers may not.
            "frame/core/System.cpp": '#include "frame/net/Downloads.h"\n', "frame/net/Downloads.h": "",
            "scripts/upward-includes.txt": "# comment\n\nframe/core/System.cpp frame/net/Downloads.h starts them\n",
            "engine/net/Curl.h": "#include <curl/curl.h>\n", "engine/net/Http.cpp": '#include "engine/net/Curl.h"\n',
            "sample/game/View.h": '#include "debug/Menu.h"\n', "debug/Menu.h": "",
        }), [])

    def test_the_project_keeps_the_rules(self):
        self.assertEqual(check_includes.check(ROOT), [])


def tracked_folders(prefix=""):
    """The folders just below `prefix` that hold a file git tracks; outside a checkout, those on the disk but the
    build's."""
    # Separated by NULs, git gives names as they are; by lines it quotes those outside ASCII.
    listing = subprocess.run(["git", "-C", str(ROOT), "ls-files", "-z", "--", prefix or "."], capture_output=True,
                             text=True)
    if listing.returncode != 0:
        return {entry.name for entry in (ROOT / prefix).iterdir() if entry.is_dir() and entry.name != "build"}
    files = [path for path in listing.stdout.split("\0") if path]
    return {path[len(prefix):].split("/")[0] for path in files if "/" in path[len(prefix):]}


class Map(unittest.TestCase):
    def test_the_map_names_the_folders_that_there_are(self):
        text = (ROOT / "docs" / "architecture.md").read_text()
        block = text.split("## The map", 1)[1].split("```", 2)[1]
        folders, engine = set(), set()
        for line in block.splitlines():
            named = re.findall(r"(?:^|\s)([a-z]+)/", line)
            if line.startswith("engine/"):
                engine = set(named[1:])
                named = named[:1]
            # A line gives its folder first, or lists several short ones alone.
            folders.update(named if re.fullmatch(r"(\s*[a-z]+/)+\s*", line) else named[:1])
        self.assertEqual(folders, {folder for folder in tracked_folders() if not folder.startswith(".")})
        self.assertEqual(engine, tracked_folders("engine/"))


if __name__ == "__main__":
    unittest.main()
