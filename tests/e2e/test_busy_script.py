"""A script busy in a loop that never waits still answers its messages: the icon's Close and a
QUIT from another copy end it."""

import time

from zemok_e2e import SC_CLOSE, WM_SYSCOMMAND, ZemokTestCase, post, wait_window


class BusyScriptTest(ZemokTestCase):
    def start_busy(self, switches):
        script = self.work.write_script("BUSY.SCR", [":A", "GOTO A"])
        run = self.zemok(*switches, script.win)
        wait_window("ZemokOwn", "BUSY.SCR", 20)
        time.sleep(1)
        self.assertTrue(run.running(), "the busy loop ended by itself")
        return run

    def test_a_busy_loop_ends_when_its_icon_is_closed(self):
        for switches in ((), ("/M",)):
            with self.subTest(mode=" ".join(switches) or "streaming"):
                run = self.start_busy(switches)
                post("ZemokOwn", "BUSY.SCR", WM_SYSCOMMAND, SC_CLOSE)
                self.assertEqual(run.wait(5), 106)  # closed before the script's end

    def test_a_busy_loop_ends_when_another_copy_tells_it_to_quit(self):
        run = self.start_busy(("/M",))
        quitter = self.work.write_script("QUITTER.SCR", ["QUIT BUSY.SCR"])
        self.assertEqual(self.zemok(quitter.win).wait(20), 0)
        self.assertEqual(run.wait(), 0)
