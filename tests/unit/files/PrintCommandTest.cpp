// PRINT and PLAY on the simulated desktop: the raw job handed to the spooler for the default
// printer, the wait until it has left the queue, spooling switched on, the failures; a sound
// started without waiting.
#include "files/PrintCommands.h"
#include "support/CommandFixture.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// PCL escapes, a form feed, a zero byte and a byte above 127: every byte reaches the job.
constexpr char pclBytes[] = "\x1b"
                            "E\x1b&l0O\x1b(s0p12h10v0s0b3T Hello\r\n\x0c\x1b"
                            "E\0\xff";
// The size less one drops only the literal's terminator and keeps the zero byte inside. The
// literal is written in pieces because an E straight after \x1b would be read as one more
// hexadecimal digit.
const std::string pclJob(pclBytes, sizeof pclBytes - 1);

// Installs one printer and names the same one as the default in WIN.INI; the two must agree, or
// PRINT fails as in the row with "Gone". Spooling is already on, so a test that wants PRINT to
// switch it on must change the setting first.
struct PrintFixture : CommandFixture {
    sim::SimSpooler& spooler = desktop.spooler;
    PrintFixture() {
        spooler.installPrinter("Capture", "RAW,LPT1:");
        spooler.refresh(desktop);
        desktop.profiles.set("WIN.INI", "windows", "device", "Capture,RAW,LPT1:");
        desktop.profiles.set("WIN.INI", "windows", "spooler", "yes");
        desktop.addFile("C:\\DATA\\JOB.PCL", pclJob);
    }
    std::string spoolerSetting() { return desktop.profiles.readProfile("windows", "spooler", "<none>"); }
};

TEST(PrintCommand, SendsTheFileUnchangedAsOneRawJobAndWaitsUntilItHasLeftTheQueue) {
    PrintFixture f;
    f.spooler.jobsStayMs = 5000;
    EXPECT_EQ(f.run("PRINT C:\\DATA\\JOB.PCL"), 0);
    ASSERT_EQ(f.spooler.jobs.size(), 1u);
    EXPECT_EQ(f.spooler.jobs[0].printer, "Capture");
    EXPECT_EQ(f.spooler.jobs[0].title, "print-job from ZEMOK");
    EXPECT_EQ(f.spooler.jobs[0].data, pclJob);
    EXPECT_GE(f.desktop.nowMs, 5000u);
    // With the job gone at 5000 ms, the command must return before 5720 ms. The lower bound above
    // shows that it did not return early.
    EXPECT_LT(f.desktop.nowMs, 5000u + 700u + 20u); // the first wake-up after the job left
    EXPECT_EQ(f.interpreter.state.timerId, 0u);
    // Exactly one release, of job 1, so the job is neither kept nor released twice.
    EXPECT_EQ(f.process.releasedJobs, (std::vector<SpoolJob>{1}));
}

TEST(PrintCommand, SwitchesSpoolingOnForGoodWhenItIsNotOn) {
    // Judging by the rows, a value that begins with y or Y counts as on and stays as written, even
    // "yesterday". Anything else, an empty value or a missing key becomes YES with one flush.
    struct Case {
        const char* setting; // nullptr: no such key
        const char* after;
        int flushes;
    } const cases[] = {
        {"NO", "YES", 1},
        {"no", "YES", 1},
        {"", "YES", 1},
        {nullptr, "YES", 1},
        {"yes", "yes", 0},
        {"Y", "Y", 0},
        {"yesterday", "yesterday", 0},
    };
    for (const Case& c : cases) {
        PrintFixture f;
        // The fixture has already written "yes", so the row without a key has to remove it, which
        // nullopt does.
        f.desktop.profiles.writeProfile("windows", std::string("spooler"),
                                        c.setting ? std::optional<std::string>(c.setting) : std::nullopt);
        // Reset after the set-up, so that only flushes made by PRINT are counted.
        f.desktop.profiles.flushes = 0;
        EXPECT_EQ(f.run("PRINT C:\\DATA\\JOB.PCL"), 0) << (c.setting ? c.setting : "none");
        EXPECT_EQ(f.spoolerSetting(), c.after) << (c.setting ? c.setting : "none");
        EXPECT_EQ(f.desktop.profiles.flushes, c.flushes) << (c.setting ? c.setting : "none");
        EXPECT_EQ(f.spooler.jobs.size(), 1u) << (c.setting ? c.setting : "none");
    }
}

TEST(PrintCommand, FailuresGiveTwo) {
    struct Case {
        const char* what;
        const char* line;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // fixture as its argument and spoils one thing in it.
        void (*prepare)(PrintFixture&);
        std::size_t jobsHandedOver;
    } const cases[] = {
        {"no argument", "PRINT", [](PrintFixture&) {}, 0},
        {"a missing file", "PRINT C:\\DATA\\NONE.PCL", [](PrintFixture&) {}, 0},
        {"a refused job", "PRINT C:\\DATA\\JOB.PCL", [](PrintFixture& f) { f.spooler.refusesJobs = true; }, 0},
        {"an unreadable file", "PRINT C:\\DATA\\JOB.PCL",
         [](PrintFixture& f) { f.desktop.file("C:\\DATA\\JOB.PCL")->unreadable = true; }, 0},
        {"a default printer the spooler does not know", "PRINT C:\\DATA\\JOB.PCL",
         [](PrintFixture& f) { f.desktop.profiles.set("WIN.INI", "windows", "device", "Gone,RAW,LPT1:"); }, 0},
        {"no default printer", "PRINT C:\\DATA\\JOB.PCL",
         [](PrintFixture& f) { f.desktop.profiles.writeProfile("windows", std::string("device"), std::nullopt); }, 0},
        {"a spooler that has stopped", "PRINT C:\\DATA\\JOB.PCL", [](PrintFixture& f) { f.spooler.running = false; },
         0},
        {"a spooler unreachable once the job is handed over", "PRINT C:\\DATA\\JOB.PCL",
         [](PrintFixture& f) { f.spooler.stopsAfterNextJob = true; }, 1},
    };
    for (const Case& c : cases) {
        PrintFixture f;
        // A job handed over would stay for 3000 ms, so a command that waited in spite of the
        // failure would break the limit of 100 ms on the clock below.
        f.spooler.jobsStayMs = 3000;
        c.prepare(f);
        EXPECT_EQ(f.run(c.line), 2) << c.what;
        // Only the last row expects a job: there the spooler takes it and then cannot be reached,
        // which still gives 2.
        EXPECT_EQ(f.spooler.jobs.size(), c.jobsHandedOver) << c.what;
        EXPECT_LT(f.desktop.nowMs, 100u) << c.what; // no wait
        EXPECT_EQ(f.interpreter.state.timerId, 0u) << c.what;
    }
}

TEST(PrintCommand, ASpoolerThatGoesAwayDuringTheWaitEndsItWithSuccess) {
    PrintFixture f;
    f.spooler.jobsStayMs = 60000;
    // The job would stay until 60000 ms, so an end before 2720 ms can only come from the spooler
    // stopping. Once the wait has begun that counts as success, unlike a spooler that is gone
    // before the wait.
    f.desktop.schedule(2000, [&] { f.spooler.running = false; });
    EXPECT_EQ(f.run("PRINT C:\\DATA\\JOB.PCL"), 0);
    EXPECT_GE(f.desktop.nowMs, 2000u);
    EXPECT_LT(f.desktop.nowMs, 2000u + 720u);
    EXPECT_EQ(f.interpreter.state.timerId, 0u);
}

TEST(PrintCommand, OnlyTheJobOrAWmQuitEndsTheWait) {
    PrintFixture f; // a closing main window sets waitAborted: the wait does not look at it
    f.spooler.jobsStayMs = 10000;
    // Set one second into the wait. The clock must still reach 10000 ms, when the job leaves the
    // queue.
    f.desktop.schedule(1000, [&] { f.interpreter.state.waitAborted = true; });
    EXPECT_EQ(f.run("PRINT C:\\DATA\\JOB.PCL"), 0);
    EXPECT_GE(f.desktop.nowMs, 10000u);

    PrintFixture g;
    g.spooler.jobsStayMs = 10000;
    // A WM_QUIT with exit code 5 arrives at 3000 ms, long before the job is gone. The wait must
    // end by the next wake-up, keep the exit code, mark the interpreter as closing and give its
    // timer back.
    g.process.quitAt(3000, 5);
    g.run("PRINT C:\\DATA\\JOB.PCL");
    EXPECT_EQ(g.process.exitCode, 5);
    EXPECT_LT(g.desktop.nowMs, 3000u + 720u);
    EXPECT_TRUE(g.interpreter.state.closing);
    EXPECT_EQ(g.interpreter.state.timerId, 0u);
}

// What is played is the full name found by the lookup, not the word typed: CHIMES.WAV becomes
// C:\WINDOWS\CHIMES.WAV, and *.WAV becomes its match DING.WAV. Only a failed lookup or a missing
// argument gives 2.
TEST(PlayCommand, StartsAFoundFileWithoutWaitingAndGivesZero) {
    struct Case {
        const char* line;
        int errorLevel;
        const char* played; // nullptr: nothing
    } const cases[] = {
        {"PLAY C:\\SOUNDS\\DING.WAV", 0, "C:\\SOUNDS\\DING.WAV"},
        {"PLAY C:\\SOUNDS\\NOTES.TXT", 0, "C:\\SOUNDS\\NOTES.TXT"}, // not a sound: still 0
        {"PLAY CHIMES.WAV", 0, "C:\\WINDOWS\\CHIMES.WAV"},          // found on the search path
        {"PLAY C:\\SOUNDS\\*.WAV", 0, "C:\\SOUNDS\\DING.WAV"},
        {"PLAY C:\\SOUNDS\\NONE.WAV", 2, nullptr},
        {"PLAY", 2, nullptr},
    };
    for (const Case& c : cases) {
        CommandFixture f;
        f.desktop.addFile("C:\\SOUNDS\\DING.WAV", "RIFF....WAVEfmt ");
        f.desktop.addFile("C:\\SOUNDS\\NOTES.TXT", "not a sound");
        f.desktop.addFile("C:\\WINDOWS\\CHIMES.WAV", "RIFF....WAVEfmt ");
        EXPECT_EQ(f.run(c.line), c.errorLevel) << c.line;
        // A row without a sound must not go on to sounds[0] below, since the list is empty.
        if (!c.played) {
            EXPECT_TRUE(f.desktop.sounds.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(f.desktop.sounds.size(), 1u) << c.line;
        EXPECT_EQ(f.desktop.sounds[0].file, c.played) << c.line;
        EXPECT_EQ(f.desktop.nowMs, 0u) << c.line; // returned at once
    }
}

} // namespace
} // namespace zemok::test
