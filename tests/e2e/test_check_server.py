"""zemok-check.exe --lsp, the Windows build of the language server, under Wine: every editing
session of tests/lsp/sessions (diagnostics as the text changes, hover, completion, navigation,
rename, quick fixes, the editor's settings, malformed input) answers as the native build does.
The sessions talk to the server through pipes: the worker's Wine is warm, so no background
service holds them."""

import subprocess
import sys

from zemok_e2e import ROOT, WIN32_DIR, ZemokTestCase

CHECK_EXE = WIN32_DIR / "zemok-check.exe"


class CheckServerTest(ZemokTestCase):
    def test_every_language_server_session_passes_under_wine(self):
        run = subprocess.run([sys.executable, str(ROOT / "tests" / "lsp" / "run_sessions.py"), f"wine:{CHECK_EXE}"],
                             capture_output=True, text=True, timeout=300)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertGreaterEqual(run.stdout.count("ok   "), 6, run.stdout)
