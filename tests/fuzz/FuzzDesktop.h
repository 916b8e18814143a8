// A simulated desktop with something of everything a script can touch: plain, read-only, locked,
// unreadable and compressed files, directories, programs that run, fail or show windows, windows
// of other programs, a printer, network shares and a connection, INI keys and globals. Each fuzz
// input gets a fresh one, so every run starts from the same state.
#pragma once

#include "platform/sim/SimDesktop.h"

#include <string>

namespace zemok::fuzz {

// Order matters where one entry uses another: addFile comes before the file() result for the same
// path is dereferenced, and the atom is made before its number is stored.
inline void populate(sim::SimDesktop& desktop) {
    desktop.addFile("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\nPATH C:\\DOS\r\n");
    desktop.addFile("C:\\DATA\\A.TXT", "line1\r\nline2\r\n");
    // Bare LF line ends, where A.TXT has CR LF.
    desktop.addFile("C:\\DATA\\UNIX.TXT", "a\nb\n");
    desktop.addFile("C:\\DATA\\RO.TXT", "read only\r\n");
    desktop.file("C:\\DATA\\RO.TXT")->attributes = 0x21;
    desktop.addFile("C:\\DATA\\LOCKED.TXT", "held open for writing\r\n");
    desktop.file("C:\\DATA\\LOCKED.TXT")->lockedForWriting = true;
    desktop.addFile("C:\\DATA\\BAD.BIN", "unreadable");
    desktop.file("C:\\DATA\\BAD.BIN")->unreadable = true;
    desktop.addFile("C:\\DATA\\SETUP.BI_", "SZDD compressed");
    desktop.file("C:\\DATA\\SETUP.BI_")->expanded = std::string("expanded\r\n");
    desktop.addFile("C:\\DATA\\SUB\\INNER.TXT", "inner\r\n");
    desktop.addFile("C:\\S\\OTHER.SCR", "SET $A=1\r\nINC $A\r\n");
    desktop.addDirectory("C:\\EMPTY");
    desktop.addDirectory("D:\\");
    desktop.addFile("D:\\DISK\\FILE.TXT", "on D\r\n");
    desktop.addFile("C:\\WINDOWS\\NOTEPAD.EXE", "MZ");
    desktop.addFile("C:\\ICONS\\APP.ICO", "icon");
    desktop.fileIcons["C:\\ICONS\\APP.ICO"] = 2;
    desktop.addFile("C:\\WINDOWS\\MYAPP.INI", "");

    desktop.programs.add("NOTEPAD.EXE", {std::nullopt, false, 0, "Notepad - Untitled", "Notepad", 300, 200});
    desktop.programs.add("QUICK.EXE", {std::nullopt, false, 1500, "", "SimProgram", 0, 0});
    desktop.programs.add("BROKEN.EXE", {11, false, 0, "", "SimProgram", 0, 0});
    desktop.programs.add("DOC.TXT", {std::nullopt, true, 0, "", "SimProgram", 0, 0});

    desktop.addWindow({0, "Progman", "Program Manager", true, false, false, {0, 0, 640, 480}, 0});
    desktop.addWindow({0, "Calc", "Calculator", true, true, false, {10, 10, 200, 200}, 0});
    desktop.addWindow({0, "Hidden", "Hidden Helper", false, false, false, {0, 0, 1, 1}, 0});

    desktop.spooler.installPrinter("Capture", "RAW,LPT1:");
    desktop.spooler.refresh(desktop);
    desktop.spooler.jobsStayMs = 2'000;
    // The default printer entry repeats the name and the driver and port text given to
    // installPrinter, joined by a comma; a change to one needs the same change in the other.
    desktop.profiles.set("WIN.INI", "windows", "device", "Capture,RAW,LPT1:");
    // The literal is split because a hex escape takes in every hex digit after it: joined, the E
    // would be read as part of the number, 0x1BE, which does not fit a char.
    desktop.addFile("C:\\DATA\\JOB.PCL", "\x1b"
                                         "E job\r\n");
    desktop.addFile("C:\\DATA\\TONE.WAV", "RIFF");

    desktop.network.addShare("\\\\SERVER\\SHARE", "secret");
    desktop.network.addShare("\\\\SERVER\\PRINTER");
    // This name is not among the shares added above, so F: starts out connected to something
    // addShare was not given.
    desktop.network.connect("F:", "\\\\SERVER\\OLD");

    desktop.profiles.set("MYAPP.INI", "Options", "Color", "red");
    desktop.profiles.set("ZEMOK.INI", "default", "trace", "C:\\LOG\\TRACE.LOG");
    // Gives the trace path set above a directory to lie in.
    desktop.addDirectory("C:\\LOG");
    // The stored value is itself a variable reference, like $VAL in MY.CFG below, so reading the
    // key yields text that could be expanded again.
    desktop.profiles.set("WIN.INI", "Desktop", "Wallpaper", "%$A%");
    desktop.profiles.set("WIN.INI", "ports", "LPT1:", "");
    desktop.profiles.set("C:\\CFG\\MY.CFG", "S", "K", "$VAL");
    desktop.environment.push_back("$$ENV=from the environment");
    // Both globals share one atom as name=value pairs, each ended by a tab. The INI key then holds
    // the atom's number as decimal text, which is the link from the profile to the values.
    Atom globals = desktop.atoms.addAtom("$$G=global\t$$COUNT=41\t");
    desktop.profiles.set("WIN.INI", "ZEMOK", "global.20", std::to_string(globals));
}

} // namespace zemok::fuzz
