"""INI files are files like any other: one written only through an INI reference is there for IF
EXIST and COPY, a file copied over it or deleted is what the next read finds, and a write into a
directory that does not exist makes nothing. The dry run's simulated desktop answers the same."""

from zemok_e2e import Results, ZemokTestCase


class IniFilesAreFilesTest(ZemokTestCase):
    def test_an_ini_file_is_a_file_for_every_command(self):
        results = Results()
        app, copy, default = self.work.file("APP.INI"), self.work.file("COPY.INI"), self.work.file("DEFAULT.INI")
        gone, nodir = self.work.file("GONE.INI"), self.work.file("NO/DIR.INI")
        default.path.write_bytes(b"[Main]\r\n")
        script = self.work.write_script(
            "T.SCR",
            [
                f"SET {app.win}|Main|Mode=fast",
                f"IF EXIST {app.win} SET $SEEN=yes",
                f"COPY {app.win} {copy.win}",
                f"SET $COPIED=%{copy.win}|Main|Mode%",
                f"COPY {default.win} {app.win}",
                f"SET $AFTER=[%{app.win}|Main|Mode%]",
                f"SET {gone.win}|S|K=v",
                f"DEL {gone.win}",
                f"SET $GONE=[%{gone.win}|S|K%]",
                f"SET {nodir.win}|S|K=v",
                results.line("%$SEEN% %$COPIED% %$AFTER% %$GONE%"),
            ],
        )
        self.assertEqual(self.zemok(script.win).wait(), 0)
        self.assertEqual(results.values(), ["yes fast [] []"])
        self.assertFalse(nodir.path.parent.exists(), "a write into a missing directory made one")
