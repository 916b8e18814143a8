// Expectations for CI: each assertion kind holds or fails with a line that names it, and a
// whole expected transcript is compared with a diff.
#include "dry/Expectations.h"
#include "dry/DryFixture.h"
#include "dry/LineDiff.h"

#include <gtest/gtest.h>

namespace zemok::dry::test {
namespace {

// Runs a short script in a DryCase, hands expectation text to parseExpectations and
// checkExpectations, and compares the failure lines that come back; an empty list means that all
// held. The first two tests share this stage and the script below, so a change to either shifts
// both the holding and the failing results. The later tests compare a whole transcript, feed in
// text that must throw InputError, and call unifiedDiff directly.
const char* const stage = "[share \\\\SRV\\DATA]\n[files]\nC:\\IN.TXT = order 42\n";
// The order matters: IN.TXT is copied before it is deleted, so at the end OUT.TXT holds "order 42"
// and IN.TXT is gone. The last line deletes a file the stage never had, and the tests expect
// errorlevel 2 after it.
const Lines script = {"COPY C:\\IN.TXT C:\\OUT.TXT",
                      "SET C:\\APP.INI|Main|Mode=fast",
                      "SET $$STATE=done",
                      "NETADD F: \\\\SRV\\DATA",
                      "DEL C:\\IN.TXT",
                      "DEL C:\\NONE.TXT"};

std::vector<std::string> check(DryCase& c, const std::string& assertions) {
    return checkExpectations(parseExpectations("job.expect", "[expect]\n" + assertions), *c.run, c.outcome);
}

// Names are asked for in another case than the script used (main for Main, $$state for $$STATE, f:
// for F:) and must still match. Errorlevel 2 beside exit code 0 shows that a failed last line does
// not become the exit code.
TEST(Expectations, AssertionsThatHoldGiveNoFailure) {
    DryCase c(stage, script);
    EXPECT_EQ(check(c, "exists = C:\\OUT.TXT\nmissing = C:\\IN.TXT\ncontains C:\\OUT.TXT = order 42\n"
                       "ini C:\\APP.INI|main|MODE = fast\nini WIN.INI|windows|none =\nglobal $$state = done\n"
                       "connected f: = \\\\SRV\\DATA\nerrorlevel = 2\nexit code = 0\nsaw = file deleted C:\\IN.TXT\n"
                       "not saw = REM\n"),
              Lines{});
}

TEST(Expectations, EachFailureNamesItsLineAndWhatWasFound) {
    DryCase c(stage, script);
    EXPECT_EQ(check(c, "exists = C:\\IN.TXT\nmissing = C:\\OUT.TXT\ncontains C:\\OUT.TXT = order 43\n"
                       "ini C:\\APP.INI|Main|Mode = slow\nglobal $$STATE = busy\nconnected G: = \\\\SRV\\DATA\n"
                       "errorlevel = 0\nsaw = file deleted C:\\NONE.TXT\nnot saw = file copied\n"),
              (Lines{
                  "job.expect:2: exists = C:\\IN.TXT: is missing",
                  "job.expect:3: missing = C:\\OUT.TXT: exists",
                  "job.expect:4: contains C:\\OUT.TXT = order 43: does not hold \"order 43\"",
                  "job.expect:5: ini C:\\APP.INI|Main|Mode = slow: is \"fast\", expected \"slow\"",
                  "job.expect:6: global $$STATE = busy: is \"done\", expected \"busy\"",
                  "job.expect:7: connected G: = \\\\SRV\\DATA: is \"\", expected \"\\\\SRV\\DATA\"",
                  "job.expect:8: errorlevel = 0: is \"2\", expected \"0\"",
                  "job.expect:9: saw = file deleted C:\\NONE.TXT: is not in the transcript",
                  "job.expect:10: not saw = file copied: is in the transcript",
              }));
}

TEST(Expectations, AWholeTranscriptIsComparedWithADiff) {
    DryCase c("", {"SET $A=1", "REM %$A%"});
    // The run's own transcript serves as the expected text, so the first check must find no
    // difference; without an [expect] header the text is taken as a transcript.
    Lines expected = c.transcript();
    EXPECT_EQ(checkExpectations(parseExpectations("t.txt", crlf(expected)), *c.run, c.outcome), Lines{});
    // Index 2 is the REM line, after the start line and SET. The transcript has four lines, so the
    // context reaches both ends and one hunk covers 1,4 on either side.
    expected[2] = "[0:00:00.000] 2: REM 2 => 0";
    EXPECT_EQ(checkExpectations(parseExpectations("t.txt", crlf(expected)), *c.run, c.outcome),
              (Lines{
                  "t.txt: the transcript differs from the expected one",
                  "--- t.txt",
                  "+++ transcript",
                  "@@ -1,4 +1,4 @@",
                  " [0:00:00.000] start \"C:\\S\\TEST.SCR\"",
                  " [0:00:00.000] 1: SET $A=1 => 0",
                  "-[0:00:00.000] 2: REM 2 => 0",
                  "+[0:00:00.000] 2: REM 1 => 0",
                  " [0:00:00.000] end, exit code 0",
              }));
}

TEST(Expectations, MalformedExpectationsAreRefusedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"[expect]\nexist = C:\\X\n", "e.expect:2: unknown expectation \"exist\""},
        {"[expect]\nerrorlevel = none\n", "e.expect:2: \"errorlevel\": \"none\" is not a whole number"},
        {"[expect]\nexists = X.TXT\n", "e.expect:2: \"exists\": \"X.TXT\" is not a full name"},
        {"[expect]\n[other]\n", "e.expect:2: an expectations file has only [expect] sections"},
    };
    for (const auto& c : cases) {
        try {
            // Getting past this call means the text was accepted; ADD_FAILURE records that and
            // lets the remaining cases run.
            parseExpectations("e.expect", c.first);
            ADD_FAILURE() << "accepted: " << c.first;
        } catch (const InputError& error) {
            EXPECT_NE(std::string(error.what()).find(c.second), std::string::npos) << error.what();
        }
    }
}

TEST(LineDiff, FarApartChangesGetHunksOfTheirOwn) {
    Lines a, b;
    for (int i = 1; i <= 20; ++i)
        a.push_back("line " + std::to_string(i));
    b = a;
    b.erase(b.begin() + 1);            // line 2 removed
    b.insert(b.begin() + 15, "added"); // before line 17
    EXPECT_EQ(unifiedDiff(a, b, "a", "b"), (Lines{
                                               "--- a",
                                               "+++ b",
                                               "@@ -1,5 +1,4 @@",
                                               " line 1",
                                               "-line 2",
                                               " line 3",
                                               " line 4",
                                               " line 5",
                                               "@@ -14,6 +13,7 @@",
                                               " line 14",
                                               " line 15",
                                               " line 16",
                                               "+added",
                                               " line 17",
                                               " line 18",
                                               " line 19",
                                           }));
    EXPECT_EQ(unifiedDiff(a, a, "a", "b"), Lines{});
}

} // namespace
} // namespace zemok::dry::test
