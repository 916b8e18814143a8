"""The fonts programs in the prefix find: Wine draws caption buttons and menu marks with Marlett,
and its dialogs' default face is Tahoma; without them the buttons come out as letters."""

from zemok_e2e import ZemokTestCase, probe


class FontsTest(ZemokTestCase):
    def test_marlett_and_tahoma_are_found_and_a_face_nobody_has_is_not(self):
        for face, seen in (("Marlett", "FOUND"), ("Tahoma", "FOUND"), ("Zemok No Such Face", "MISSING")):
            with self.subTest(face=face):
                rc, records = probe("font-family", face)
                self.assertEqual((rc, records), (0 if seen == "FOUND" else 1, [["font", face, seen]]))
