"""End to end: PLAY of zemok.exe under Wine. The sound goes to ALSA's file plugin, set up as the
default sound device in a HOME of the test's own, so the samples that reach the sound system land
in a capture file."""

from __future__ import annotations

import os
import struct
from pathlib import Path

from messages import wait_until
from zemok_e2e import Results, ZemokTestCase

RATE = 22050  # samples a second


def wave(samples: bytes) -> bytes:
    """A mono 16-bit PCM WAV file of these samples."""
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(samples), b"WAVE", b"fmt ", 16, 1, 1, RATE,
                         RATE * 2, 2, 16, b"data", len(samples))
    return header + samples


def square_wave(seconds: float) -> bytes:
    return b"".join(struct.pack("<h", 12000 if (i // 25) % 2 else -12000) for i in range(int(seconds * RATE)))


class PlayCommandTest(ZemokTestCase):
    def sound_home(self) -> tuple[dict[str, str], Path]:
        """An environment whose HOME makes ALSA's file plugin the default sound device; the file
        the samples land in."""
        home = self.work.path / "home"
        home.mkdir()
        capture = self.work.path / "sound.raw"
        (home / ".asoundrc").write_text(
            'pcm.!default {\n  type file\n  slave.pcm "null"\n'
            f'  file "{capture}"\n  format "raw"\n}}\n')
        return dict(os.environ, HOME=str(home)), capture

    def test_play_returns_at_once_and_the_sound_reaches_the_sound_system(self):
        seconds = 30
        sound = square_wave(seconds)
        self.work.write_bytes("LONG.WAV", wave(sound))
        self.work.write_bytes("NOTES.TXT", b"not a sound")
        env, capture = self.sound_home()
        results = Results()
        # One sound plays at a time: a PLAY stops the sound that still plays, so the long sound
        # comes last (a PLAY after it would cut it off before it reached the sound system).
        plays = [f"PLAY {self.work.win}\\NONE.WAV", "PLAY",
                 f"PLAY {self.work.win}\\NOTES.TXT",  # found, though not a sound: 0
                 f"PLAY {self.work.win}\\LONG.WAV"]
        lines = [line for play in plays for line in (play, results.line("%$ERRORLEVEL%"))]
        script = self.work.write_script("T.SCR", lines + ["WAIT 60"])
        run = self.zemok(script.win, env=env)
        # A PLAY that waited for its sound would record its level only after 30 s.
        wait_until(lambda: len(results.values()) == 4, seconds - 10, "the four error levels")
        self.assertEqual(results.values(), ["2", "2", "0", "0"])
        first_second = sound[:2 * RATE]
        wait_until(lambda: capture.exists() and first_second in capture.read_bytes(), 20,
                   "the sound's first second reaching ALSA")
        self.assertTrue(run.running(), run.logs())
