"""The icon's system menu shows Help and About under Wine, with the items zemok.exe appended."""

import menus
from zemok_e2e import WM_CLOSE, ZemokTestCase, post, wait_window


class SystemMenuTest(ZemokTestCase):
    def test_help_and_about_show_in_the_icons_system_menu(self):
        script = self.work.write_script("MENU.SCR", ["WAIT 60"])
        run = self.zemok(script.win)
        wait_window("ZemokOwn", "MENU.SCR")
        height = menus.system_menu_height("MENU.SCR")
        post("ZemokOwn", "MENU.SCR", WM_CLOSE)
        self.assertEqual(run.wait(), 106)  # closed before the script's end

        # The same trimmed menu with Help and About showing, and with them appended as Win32
        # reads the Windows 3.1 flag MF_SYSMENU (MFT_RIGHTORDER: Wine then shows nothing).
        with menus.menu_fixture("shown", menus.MF_STRING) as caption:
            shown = menus.system_menu_height(caption)
        with menus.menu_fixture("hidden", menus.MF_SYSMENU) as caption:
            hidden = menus.system_menu_height(caption)
        self.assertGreater(shown, hidden)  # the height tells whether the items show
        self.assertEqual(height, shown)
