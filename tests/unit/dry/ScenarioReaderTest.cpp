// The scenario file: what a well-formed one sets up, and the error (file and line) for each kind
// of fault a user makes in one.
#include "dry/ScenarioReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace zemok::dry {
namespace {

// Passes scenario text through parseIniText and readScenario, then checks either the fields of the
// Scenario or the message of the InputError. This helper fixes the file name as stage.scenario,
// which is why the expected messages begin with it, and base is the directory from which relative
// host directories are resolved. One long text covers the well-formed sections, a table covers one
// fault per entry, and the last test covers input that is refused before any section is read.
Scenario read(const std::string& text, const std::string& base = ".") {
    return readScenario(parseIniText("stage.scenario", text), base);
}

TEST(ScenarioReader, ReadsEverySection) {
    // The text holds both "\r\n" and "\n", so the reader must accept either line end.
    Scenario s = read("; a comment\n"
                      "[run]\r\nscript = c:\\s\\job.scr\r\nparameters = one two\nswitches = /M\ntime limit = 2h\n"
                      "[desktop]\ndate = 2000-02-29\ntime = 23:59:58\ncurrent directory = C:\\WORK\n"
                      "[files]\nC:\\WORK\\IN.TXT = \"  first line  \"\nC:\\OUT\\ =\n"
                      "[ini WIN.INI|windows]\ndevice = Laser,HPPCL,LPT1:\n"
                      "[globals]\n$$Mode = fast\n"
                      "[program EDIT.EXE]\nruns = until closed\nwindow = Editor\nwindow after = 250ms\n"
                      "[program BAD.EXE]\nfails with = 31\n"
                      "[window Setup]\nopens = 0:01:30\ncloses = 2m\n"
                      "[network]\navailable = yes\nf: = \\\\SRV\\DATA\n"
                      "[share \\\\SRV\\PRIVATE]\npassword = pw\n"
                      "[printer HP LaserJet]\ndevices = HPPCL,LPT1:\n[spooler]\njobs stay = 5s\nrunning = yes\n"
                      "[answers]\nbutton = Yes\ntype = my name\nkey = F1\n"
                      "[events]\ndrop = 5s C:\\WORK\\IN.TXT\nmenu = 1m 138\nclose = 1h\nquit = 2h 3\n");
    // The script's name is folded to upper case, while the parameters keep the case they were
    // written in.
    EXPECT_EQ(s.run.script, "C:\\S\\JOB.SCR");
    EXPECT_EQ(s.run.parameters, "one two");
    EXPECT_EQ(s.run.switches, "/M");
    EXPECT_EQ(s.run.timeLimitMs, 7200000u);
    // 29 February is accepted because 2000, divisible by 400, is a leap year; the fault table
    // refuses the same day in 1999.
    EXPECT_EQ((std::vector<int>{s.start.year, s.start.month, s.start.day, s.start.hour, s.start.second}),
              (std::vector<int>{2000, 2, 29, 23, 58}));
    EXPECT_EQ(s.currentDirectory, "C:\\WORK");
    ASSERT_EQ(s.files.size(), 2u);
    // The quotes are dropped but the spaces inside them survive.
    EXPECT_EQ(s.files[0].text, "  first line  ");
    // The trailing backslash marks a directory and is not part of the stored path.
    EXPECT_TRUE(s.files[1].directory);
    EXPECT_EQ(s.files[1].path, "C:\\OUT");
    ASSERT_EQ(s.iniSettings.size(), 1u);
    EXPECT_EQ(s.iniSettings[0].value, "Laser,HPPCL,LPT1:");
    EXPECT_EQ(s.globals, (std::vector<std::pair<std::string, std::string>>{{"$$MODE", "fast"}}));
    ASSERT_EQ(s.programs.size(), 2u);
    // 0 stands for "until closed"; a written "runs = 0s" is refused in the fault table, so the two
    // cannot be confused.
    EXPECT_EQ(s.programs[0].program.runsForMs, 0u);
    EXPECT_EQ(s.programs[0].program.windowAfterMs, 250u);
    EXPECT_EQ(s.programs[1].program.failWith, 31);
    ASSERT_EQ(s.windows.size(), 1u);
    // 0:01:30 reads as hours, minutes and seconds, so 90 s. The closing time of 2m counts from the
    // same zero, not from the opening: 120000 ms, not 210000.
    EXPECT_EQ(s.windows[0].opensAtMs, 90000u);
    EXPECT_EQ(s.windows[0].closesAtMs, std::optional<std::uint64_t>(120000));
    EXPECT_EQ(s.connections.at("F:"), "\\\\SRV\\DATA");
    EXPECT_EQ(s.shares.at("\\\\SRV\\PRIVATE"), "pw");
    ASSERT_EQ(s.printers.size(), 1u);
    EXPECT_EQ(s.printers[0].name, "HP LaserJet");
    EXPECT_EQ(s.printers[0].devicesValue, "HPPCL,LPT1:");
    EXPECT_EQ(s.spooler.jobsStayMs, 5000u);
    ASSERT_EQ(s.answers.size(), 3u);
    EXPECT_EQ(s.answers[1].kind, AnswerKind::text);
    EXPECT_EQ(s.answers[1].value, "my name");
    ASSERT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.events[0].argument, "C:\\WORK\\IN.TXT");
    // The first word of an event is its time and the rest its argument, which stays text even
    // where it is a number. 2h is 2 * 3600 * 1000 ms.
    EXPECT_EQ(s.events[3].atMs, 7200000u);
    EXPECT_EQ(s.events[3].argument, "3");
}

TEST(ScenarioReader, DrivesAreHostDirectoriesFromTheScenarioDirectory) {
    std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("zemok-dry-drives-" + std::to_string(std::random_device{}()));
    // Must exist before the read, which refuses a drive whose host directory is missing.
    std::filesystem::create_directories(base / "fixture");
    // "fixture" is resolved against base, not against the working directory. The letter may be in
    // lower case and may carry its colon; both are stored as a bare capital.
    Scenario s = read("[drives]\nc = fixture\nD: = " + base.string() + "\n", base.string());
    ASSERT_EQ(s.drives.size(), 2u);
    EXPECT_EQ(s.drives[0].letter, 'C');
    // The stored path is canonical, so the expected one must be too: the temporary directory may
    // itself lie behind a link.
    EXPECT_EQ(s.drives[0].hostDirectory, std::filesystem::canonical(base / "fixture").string());
    EXPECT_EQ(s.drives[1].letter, 'D');
    std::filesystem::remove_all(base);
}

// Every fault names the file and the line, so the user can go straight to it.
TEST(ScenarioReader, FaultsNameTheFileAndLine) {
    struct Case {
        const char* text;
        // Need only occur somewhere in the error text, so some cases give the telling part without
        // file and line.
        const char* message;
    };
    const Case cases[] = {
        {"key = before any section\n", "stage.scenario:1: an entry comes before the first [section]"},
        {"[run]\n\nscript C:\\X.SCR\n", "stage.scenario:3: expected \"key = value\""},
        {"[run\n", "stage.scenario:1: a section header lacks its closing ]"},
        {"[]\n", "stage.scenario:1: a section header names no section"},
        {"[stage]\n", "stage.scenario:1: unknown section [stage]"},
        {"[program]\n", "stage.scenario:1: [program] needs a name"},
        {"[run now]\n", "stage.scenario:1: [run] takes no name"},
        {"[run]\nscrpt = C:\\X.SCR\n", "stage.scenario:2: [run] has no key \"scrpt\""},
        {"[run]\nscript = C:\\A.SCR\nscript = C:\\B.SCR\n",
         "stage.scenario:3: \"script\" is given twice (first on line 2)"},
        {"[run]\nscript = job.scr\n", "stage.scenario:2: \"script\": \"job.scr\" is not a full name on a drive"},
        {"[run]\ntime limit = soon\n", "stage.scenario:2: \"time limit\": \"soon\" is not a duration"},
        {"[run]\nwrite back = maybe\n", "\"write back\": \"maybe\" is neither yes nor no"},
        {"[run]\nparameters = \"open\n", "stage.scenario:2: a quoted value lacks its closing \""},
        {"[desktop]\ndate = 1999-02-29\n", "stage.scenario:2: \"date\": \"1999-02-29\" is not a date"},
        {"[desktop]\ntime = 24:00:00\n", "\"time\": \"24:00:00\" is not a time of day"},
        {"[drives]\nCD = x\n", "stage.scenario:2: a drive is named by its letter"},
        {"[drives]\nQ = no/such/dir\n", "stage.scenario:2: host directory"},
        {"[program X.EXE]\nruns = 0s\n", "a program runs for a time above 0"},
        {"[program X.EXE]\nfails with = 33\n", "33 lies outside 0 to 32"},
        {"[window W]\nopens = 2m\ncloses = 1m\n", "stage.scenario:1: the window \"W\" closes before it opens"},
        {"[network]\nprinter = \\\\S\\P\n", "stage.scenario:2: [network] takes \"available\" or a local name"},
        {"[answers]\npress = OK\n", "stage.scenario:2: an answer is \"button\", \"type\", \"key\" or \"wait\""},
        {"[events]\nexplode = 5s\n", "stage.scenario:2: an event is drop, menu, close, quit, file or delete"},
        {"[events]\ndrop = 5s IN.TXT\n", "\"drop\": \"IN.TXT\" is not a full name"},
        {"[events]\ndelete = 5s C:\\\\A.TXT text\n", "delete takes a time and a file name"},
        {"[ini WIN.INI]\nx = 1\n", "stage.scenario:1: [ini] is named FILE|SECTION"},
        {"[globals]\nMODE = fast\n", "stage.scenario:2: a global's name begins with $$"},
        {"[files]\nC:\\DIR\\ = text\n", "a directory (a name ending in \\) takes no text"},
        {"[printer P]\n", "stage.scenario:1: [printer] needs \"devices = DRIVER,PORT\""},
    };
    for (const Case& c : cases) {
        try {
            read(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const InputError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << "for " << c.text << "\n got: " << error.what();
        }
    }
}

TEST(ScenarioReader, BinaryOrMissingFilesAreRefusedWhole) {
    // The length is given because the text holds a NUL, at which a plain literal would end: 5
    // characters, the NUL and the x make 7.
    EXPECT_THROW(parseIniText("bin.scenario", std::string("[run]\0x", 7)), InputError);
    try {
        readScenarioFile("/no/such/stage.scenario");
        ADD_FAILURE();
    } catch (const InputError& error) {
        // No line number follows the name, since there was no text to count lines in.
        EXPECT_STREQ(error.what(), "/no/such/stage.scenario: no such file");
    }
}

} // namespace
} // namespace zemok::dry
