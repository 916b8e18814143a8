"""The editor extension's package: scripts/pack-extension.sh makes a .vsix (a zip) with the
manifest, the content types, and under extension/ the manifest of the extension, its grammar as
written and the problem matcher for zemok-check, which reads the checker's own output."""

from __future__ import annotations

import json
import re
import subprocess
import tempfile
import unittest
import zipfile
from pathlib import Path

from zemok_e2e import ROOT

EDITOR = ROOT / "editors" / "vscode"


def project_version() -> str:
    return re.search(r"project\(zemok VERSION (\d+\.\d+)", (ROOT / "CMakeLists.txt").read_text()).group(1)


class ExtensionPackageTest(unittest.TestCase):
    def setUp(self) -> None:
        self.out = Path(tempfile.mkdtemp(prefix="zemok-vsix-"))
        made = subprocess.run(["bash", str(ROOT / "scripts" / "pack-extension.sh"), project_version(), str(self.out)],
                              cwd=ROOT, capture_output=True, text=True, timeout=120)
        self.assertEqual(made.returncode, 0, made.stderr)
        self.vsix = zipfile.ZipFile(self.out / f"zemok-{project_version()}.vsix")

    def tearDown(self) -> None:
        self.vsix.close()
        for path in sorted(self.out.rglob("*"), reverse=True):
            path.unlink()
        self.out.rmdir()

    def test_the_package_holds_the_manifests_and_the_grammar_as_written(self):
        names = self.vsix.namelist()
        self.assertEqual(names[:2], ["extension.vsixmanifest", "[Content_Types].xml"])
        self.assertFalse([n for n in names if "node_modules" in n or n.startswith("extension/test/")], names)
        manifest = self.vsix.read("extension.vsixmanifest").decode()
        self.assertIn(f'Version="{project_version()}.0"', manifest)
        self.assertIn('Path="extension/package.json"', manifest)
        package = json.loads(self.vsix.read("extension/package.json"))
        grammar = package["contributes"]["grammars"][0]
        self.assertEqual(grammar["scopeName"], "source.zemok")
        packed = self.vsix.read("extension/" + grammar["path"].removeprefix("./"))
        self.assertEqual(packed, (EDITOR / "syntaxes" / "zemok.tmLanguage.json").read_bytes())
        self.assertEqual(json.loads(packed)["scopeName"], "source.zemok")

    def test_the_package_holds_the_bundled_client_that_starts_the_language_server(self):
        package = json.loads(self.vsix.read("extension/package.json"))
        client = self.vsix.read("extension/" + package["main"].removeprefix("./")).decode()
        self.assertIn("onLanguage:zemok", package["activationEvents"])
        self.assertIn('"--lsp"', client)
        self.assertNotIn('require("vscode-languageclient', client)  # bundled, not looked up at run time
        self.assertIn("zemok.server.path", package["contributes"]["configuration"]["properties"])

    def test_the_problem_matcher_reads_the_checkers_findings(self):
        package = json.loads(self.vsix.read("extension/package.json"))
        pattern = package["contributes"]["problemMatchers"][0]["pattern"]
        line = ("C:\\SCRIPTS\\LOGON.SCR:9:1: warning: WAITOPN is not a command; this line starts a program "
                "named WAITOPN. Did you mean WAITOPEN? [unknown-command]")
        found = re.match(pattern["regexp"], line)
        self.assertIsNotNone(found)
        self.assertEqual(found.group(pattern["file"]), "C:\\SCRIPTS\\LOGON.SCR")
        self.assertEqual((found.group(pattern["line"]), found.group(pattern["column"])), ("9", "1"))
        self.assertEqual(found.group(pattern["severity"]), "warning")
        self.assertEqual(found.group(pattern["code"]), "unknown-command")

    def test_a_package_json_of_another_version_is_refused(self):
        made = subprocess.run(["bash", str(ROOT / "scripts" / "pack-extension.sh"), "9.99", str(self.out)],
                              cwd=ROOT, capture_output=True, text=True, timeout=120)
        self.assertEqual(made.returncode, 1)
        self.assertIn("want 9.99.0", made.stderr)


if __name__ == "__main__":
    unittest.main()
