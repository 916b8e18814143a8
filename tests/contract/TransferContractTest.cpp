// The contract of the services that move data out of the program: the expanding copy (a file
// compressed for installation disks is expanded, a replace is one step), network connections,
// sounds, the spooler, and starting programs.
#include "ContractFixture.h"
#include "platform/WinApiValues.h"

#include <chrono>

namespace zemok::contract {
namespace {

using namespace zemok::winapi;
using NetworkContract = Contract;
using ProgramContract = Contract;

// "ABCABCABC\r\n" compressed as installation disks hold it: three literals, a back-reference of
// six bytes to the first of them, two literals.
const std::string compressed("SZDD\x88\xF0\x27\x33"
                             "A"
                             "T"
                             "\x0B\x00\x00\x00"
                             "\x37"
                             "ABC"
                             "\xF0\xF3"
                             "\r\n",
                             14 + 1 + 3 + 2 + 2);

// Files are named relative to the work directory, and both helpers turn a failed open into a value
// that a test can compare, so no test has to check for null.
class CopyContract : public Contract {
  protected:
    std::string read(const std::string& name) {
        std::unique_ptr<InputFile> file = platform.files.openRead(path(name));
        if (!file) return "<none>";
        std::string data;
        char buffer[256];
        for (long n; (n = file->read(buffer, sizeof buffer)) > 0;)
            data.append(buffer, static_cast<std::size_t>(n));
        return data;
    }
    // The result is the number of bytes written, or a negative value: -2 comes from here when the
    // source does not open, and -1 from copyTo itself. The source is released on return, so a
    // later step finds the file closed.
    long copy(const std::string& from, const std::string& to) {
        std::unique_ptr<CopySource> source = platform.copier.openSource(path(from));
        return source ? platform.copier.copyTo(*source, path(to)) : -2;
    }
};

TEST_F(CopyContract, APlainFileIsCopiedAndACompressedOneExpanded) {
    makeFile("PLAIN.TXT", "plain text");
    // Ten characters and the CR LF that makeFile puts after them.
    EXPECT_EQ(copy("PLAIN.TXT", "COPY.TXT"), 12);
    EXPECT_EQ(read("COPY.TXT"), "plain text\r\n");
    // The compressed file is written by a log file's appends: its bytes end in CR LF already.
    std::unique_ptr<AppendFile> out = platform.logs.openForAppend(path("SMALL.TX_"));
    ASSERT_TRUE(out);
    // The last two bytes are left off because appendLine adds them: 20 of the 22 bytes are passed,
    // and the CR LF it writes serves as the two final literals.
    ASSERT_TRUE(out->appendLine(compressed.substr(0, compressed.size() - 2)));
    // The log must be closed before the copy opens the same file.
    out.reset();
    // The count is of expanded bytes: 3 literals, 6 from the back-reference and 2 literals make
    // 11, though the file holds 22.
    EXPECT_EQ(copy("SMALL.TX_", "SMALL.TXT"), 11);
    EXPECT_EQ(read("SMALL.TXT"), "ABCABCABC\r\n");
    EXPECT_EQ(copy("NONE.TXT", "X.TXT"), -2);
    EXPECT_EQ(copy("PLAIN.TXT", "NODIR\\X.TXT"), -1);
}

TEST_F(CopyContract, AReplaceIsOneStepAndRefusesWhatMustNotBeReplaced) {
    makeFile("NEW.TXT", "new");
    makeFile("OLD.TXT", "old");
    std::optional<std::string> scratch = platform.copier.createScratchFile(dir);
    ASSERT_TRUE(scratch);
    EXPECT_EQ(upper(scratch->substr(0, dir.size())), upper(dir));
    EXPECT_TRUE(platform.dos.fileAttributes(*scratch));
    // The first scratch file still exists, so its name is taken.
    EXPECT_NE(platform.copier.createScratchFile(dir), scratch);
    EXPECT_FALSE(platform.copier.createScratchFile(path("NODIR")));

    // The source takes the target's name, so afterwards the old content and the source's name are
    // both gone.
    EXPECT_TRUE(platform.copier.replaceFile(path("NEW.TXT"), path("OLD.TXT")));
    EXPECT_EQ(read("OLD.TXT"), "new\r\n");
    EXPECT_FALSE(exists("NEW.TXT"));
    platform.dos.makeDirectory(path("SUB"));
    makeFile("A.TXT", "a");
    EXPECT_FALSE(platform.copier.replaceFile(path("A.TXT"), path("SUB")));
    std::unique_ptr<InputFile> held = platform.files.openRead(path("OLD.TXT"));
    EXPECT_FALSE(platform.copier.replaceFile(path("A.TXT"), path("OLD.TXT"))); // held open
    held.reset();
    makeFile("RO.TXT", "read-only");
    ASSERT_TRUE(platform.dos.setAttributes(path("RO.TXT"), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(platform.copier.replaceFile(path("A.TXT"), path("RO.TXT")),
              windowsOr(false, true, "Wine run as root replaces a read-only file"));
    // Setting another attribute drops the read-only one, which would keep the file from being
    // deleted.
    platform.dos.setAttributes(path("RO.TXT"), FILE_ATTRIBUTE_ARCHIVE);
}

// No row connects for real: the machines the tests run on have no network to reach.
TEST_F(NetworkContract, AnswersForNamesNobodyHasConnected) {
    const char* noProvider = "Wine has no network provider: it gives no network";
    // Filled beforehand so that the check below shows a failed query empties it.
    std::string remote = "left";
    EXPECT_EQ(platform.network.getConnection("Q:", remote),
              windowsOr(netResult::notConnected, netResult::badLocalName,
                        "Wine asks no provider of a drive it does not map, and calls the drive a bad device"));
    EXPECT_EQ(remote, "");
    EXPECT_EQ(platform.network.cancelConnection("Q:", false),
              windowsOr(netResult::notConnected, netResult::notSupported, noProvider));
    EXPECT_EQ(platform.network.addConnection("\\\\NOSUCHSERVERZQX\\SHARE", "", "Q:"),
              windowsOr(netResult::badNetName, netResult::notSupported, noProvider));
}

TEST_F(Contract, ASoundStartsAndTheCallReturnsAtOnce) {
    auto started = std::chrono::steady_clock::now();
    platform.sound.playAsync(path("NOSUCH.WAV")); // the system's default sound, or silence
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
}

TEST_F(Contract, TheSpoolerRefusesAJobForAPrinterNobodyHas) {
    makeFile("JOB.PRN", "data");
    platform.spooler.startSpooler();
    platform.spooler.refreshPrinters();
    // The job file exists here, so the refusal is due to the printer alone; 0 means no job.
    EXPECT_EQ(platform.spooler.spoolFile("No Such Printer ZQX", "print-job", path("JOB.PRN")), 0u);
    EXPECT_EQ(platform.spooler.spoolFile("No Such Printer ZQX", "print-job", path("NONE.PRN")), 0u);
}

TEST_F(ProgramContract, StartsThatFail) {
    // The document has to exist, or the answer would be 2 for a missing file instead of 31.
    makeFile("DOC.ZQX");
    constexpr int fileNotFound = 2, noAssociation = 31;
    struct Row {
        std::string file;
        int result;
    } const rows[] = {
        {path("MISSING.EXE"), fileNotFound},
        {path("DOC.ZQX"), noAssociation},
    };
    for (const Row& row : rows) {
        // Both ways of starting must give the same error code, and a failed start hands back no
        // process to release.
        EXPECT_EQ(platform.programs.shellExecute(0, "open", row.file, "", "", 1), row.result) << row.file;
        ProgramStart start = platform.programs.startProgram(0, row.file, "", "", 1);
        EXPECT_EQ(start.result, row.result) << row.file;
        EXPECT_EQ(start.process, 0u) << row.file;
    }
}

// A program that runs (the command interpreter, told to end) is waited for until it ends.
TEST_F(ProgramContract, AProgramStartsAndEnds) {
    std::string program = endingProgram();
    ProgramStart start = platform.programs.startProgram(0, program, "/c exit", dir, 0);
    // Results up to 32 are error codes, as with ShellExecute.
    ASSERT_GT(start.result, 32) << program;
    ASSERT_NE(start.process, 0u);
    std::uint32_t before = platform.clock.tickCount();
    // waitMessage sleeps until a message comes, and the end of the program sends none. The timer
    // wakes the loop about every 50 ms so that hasEnded and the 20 second limit are checked again.
    unsigned timer = platform.messages.setWakeTimer(50);
    while (!platform.programs.hasEnded(start.process) && platform.clock.tickCount() - before < 20000) {
        platform.messages.waitMessage();
        platform.messages.pumpMessages();
    }
    platform.messages.killTimer(timer);
    EXPECT_TRUE(platform.programs.hasEnded(start.process));
    // Comes last, since hasEnded still needs the process handle.
    platform.programs.releaseProcess(start.process);
}

} // namespace
} // namespace zemok::contract
