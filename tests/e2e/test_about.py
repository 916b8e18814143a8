"""zemok.exe started without a script shows its About box and ends when the box is closed."""

from zemok_e2e import WM_CLOSE, ZemokTestCase, dialog_controls, post, press, wait_gone

ABOUT = "About  ZEMOK*"


class AboutBoxTest(ZemokTestCase):
    def test_about_box_shows_owner_and_version_and_names_the_missing_help_file(self):
        run = self.zemok()
        controls = {c.id: c for c in dialog_controls(ABOUT)}
        texts = {i: controls[i].text for i in (122, 124, 126, 130, 132)}
        self.assertEqual(
            texts,
            {
                122: "Copyright (c) 2026 the ZEMOK developers",
                124: "Version 2.28",
                126: "!!! The file ZEMOK.HLP is missing !!!",
                130: "This program may be copied and given away freely.",
                132: "It comes without warranty of any kind.",
            },
        )
        # No help file on the path: the warning shows instead of the line, Help is disabled.
        self.assertEqual((controls[126].visible, controls[128].visible), (True, False))
        buttons = {c.text: c.enabled for c in controls.values() if c.cls == "Button"}
        self.assertEqual(buttons, {"Close": True, "Help": False})
        press(ABOUT, "Close")
        self.assertEqual(run.wait(), 0)
        wait_gone("ZemokOwn")

    def test_closing_the_about_box_from_its_frame_ends_the_program(self):
        run = self.zemok()
        dialog_controls(ABOUT)  # the box is up
        post("#32770", "About  ZEMOK", WM_CLOSE)
        self.assertEqual(run.wait(), 0)
        wait_gone("#32770", "About  ZEMOK")
