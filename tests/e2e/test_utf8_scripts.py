"""Scripts saved as UTF-8, with and without the byte-order mark, under Wine: their texts reach the
system in the ANSI code page as they were meant (a directory and an INI file with non-ASCII
names, an INI value, a message read back through the wide list messages, a global that an ANSI
copy reads), and one with a character the code page cannot hold is refused whole."""

from messages import read_dialog
from zemok_e2e import ENCODING, Results, ZemokTestCase, press


class Utf8ScriptTest(ZemokTestCase):
    def test_utf8_texts_reach_the_system_as_they_were_meant(self):
        for mark in (b"", b"\xef\xbb\xbf"):
            with self.subTest(mark=bool(mark)):
                results = Results()
                folder = self.work.file("Büro" if not mark else "Büro2")
                ini = folder.win + "\\Grüße.ini"
                lines = [
                    f"MD {folder.win}",
                    f"SET {ini}|Café|Preis=12 €",
                    results.line(f"%{ini}|Café|Preis%"),
                    "SET $$I22GRUSS=Grüße aus Köln",
                    "MESSAGE Grüße",
                    "Größe: 12 € – „gut“",
                    ".OK,0",
                ]
                script = self.work.write_bytes("U.SCR", mark + "".join(line + "\r\n" for line in lines).encode("utf-8"))
                run = self.zemok(script.win)
                dialog = read_dialog("Grüße")
                self.assertEqual(dialog.lines, ["Größe: 12 € – „gut“"])
                press("Grüße")
                self.assertEqual(run.wait(), 0, run.logs())
                self.assertTrue(folder.path.is_dir())
                # The profile services give the file a name in capitals: GRÜßE.INI.
                made = [p for p in folder.path.iterdir() if p.name.casefold() == "grüße.ini".casefold()]
                self.assertEqual([p.read_bytes().decode(ENCODING) for p in made], ["[Café]\r\nPreis=12 €\r\n"])
                self.assertEqual(results.values(), ["12 €"])
                # An ANSI copy reads the global as it was meant.
                ansi_results = Results()
                ansi = self.work.write_script("A.SCR", [ansi_results.line("%$$I22GRUSS%"), "SET $$I22GRUSS="])
                self.assertEqual(self.zemok(ansi.win).wait(), 0)
                self.assertEqual(ansi_results.values(), ["Grüße aus Köln"])

    def test_a_character_the_code_page_cannot_hold_refuses_the_script(self):
        script = self.work.write_bytes("JP.SCR", "MD FIRST\r\nMD 日本\r\n".encode("utf-8"))
        run = self.zemok(script.win, cwd=self.work.path)
        self.assertEqual([b.text for b in run.collect_boxes()], ["Error loading script file."])
        self.assertEqual(run.wait(), 101)
        self.assertFalse((self.work.path / "FIRST").exists())
