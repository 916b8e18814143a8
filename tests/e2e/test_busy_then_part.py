"""A line whose then-part expands to another IF, for ever, keeps the program as busy as a GOTO
loop: it still answers the icon's Close between one then-part and the next."""

import time

from zemok_e2e import SC_CLOSE, WM_SYSCOMMAND, ZemokTestCase, post, wait_window


class BusyThenPartTest(ZemokTestCase):
    def test_a_then_part_that_never_ends_ends_when_its_icon_is_closed(self):
        after = self.work.file("AFTER")
        script = self.work.write_script("SELF.SCR", ["SET $X=IF 1==1 %%$X%%", "IF 1==1 %$X%", "MD " + after.win])
        for switches in ((), ("/M",)):
            with self.subTest(mode=" ".join(switches) or "streaming"):
                run = self.zemok(*switches, script.win)
                wait_window("ZemokOwn", "SELF.SCR", 20)
                time.sleep(1)
                self.assertTrue(run.running(), "the then-part loop ended by itself")
                post("ZemokOwn", "SELF.SCR", WM_SYSCOMMAND, SC_CLOSE)
                self.assertEqual(run.wait(5), 106)  # closed before the script's end
                self.assertFalse(after.path.exists(), "the line after the loop ran")
