// Whole scripts run by zemok-dry: the transcript shows every executed line with its number and
// error level, and every effect on the desktop, at its virtual time.
#include "dry/DryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zemok::dry::test {
namespace {

TEST(DryRun, EachExecutedLineShowsItsNumberTextAndErrorLevel) {
    DryCase c("", {"SET $A=one", "DEL C:\\NONE.TXT", "IF ERRORLEVEL 2 SET $B=%$A% two", "GOTO end", "REM skipped",
                   ":end", "REM %$B%"});
    EXPECT_EQ(c.bare(), (Lines{
                            "start \"C:\\S\\TEST.SCR\"",
                            "1: SET $A=one => 0",
                            "2: DEL C:\\NONE.TXT => 2",
                            "3: IF ERRORLEVEL 2 SET $B=one two => 2",
                            "3: SET $B=one two => 2",
                            "4: GOTO end => 2",
                            "7: REM one two => 2",
                            "end, exit code 0",
                        }));
}

// A control character would break a transcript line in two or hide what follows it.
TEST(DryRun, ControlCharactersInLinesAndEffectsAreWrittenAsHex) {
    DryCase c("", {"REM a\tb\x1B"
                   "c\x7F"
                   "d \xE4",
                   "SET C:\\X.INI|s|k=a\tb\x01"});
    Lines bare = c.bare();
    ASSERT_EQ(bare.size(), 5u);
    EXPECT_EQ(bare[1], "1: REM a\\x09b\\x1Bc\\x7Fd \xE4 => 0");
    EXPECT_EQ(bare[2], "2: SET C:\\X.INI|s|k=a\\x09b\\x01 => 0");
    EXPECT_EQ(bare[3], "    ini C:\\X.INI|s|k = \"a\\x09b\\x01\"");
}

TEST(DryRun, MemoryModeCountsLinesAsTheFileHasThem) {
    DryCase c("[run]\nswitches = /M\n", {"REM a", "GOTO two", ":two", "REM b"});
    Lines bare = c.bare();
    EXPECT_EQ(Lines(bare.begin() + 1, bare.end() - 1), (Lines{"1: REM a => 0", "2: GOTO two => 0", "4: REM b => 0"}));
}

TEST(DryRun, AnHourOfWaitingCostsNothingAndTheClockShowsIt) {
    DryCase c("", {"WAIT 3600", "REM after"});
    Lines t = c.transcript();
    // The four lines are the start, the two commands and the end; the checks below index into them
    // and need the count first.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1], "[0:00:00.000] 1: WAIT 3600 => 0");
    EXPECT_EQ(t[2].substr(0, 9), "[1:00:00."); // the wait wakes every 56 s, then sleeps for what remains
}

// Each effect follows the command that caused it, indented by four blanks. The order of the script
// matters: IN.TXT is deleted before RD so that C:\DATA is empty, and the copy is made before that.
// "hello" is stored with CR LF, which makes the 7 bytes.
TEST(DryRun, FileIniAndGlobalEffectsAreListedUnderTheirLines) {
    DryCase c("[files]\nC:\\DATA\\IN.TXT = hello\n",
              {"MD C:\\OUT", "COPY C:\\DATA\\IN.TXT C:\\OUT\\COPY.TXT", "RENAME C:\\OUT\\COPY.TXT C:\\OUT\\NEW.TXT",
               "DEL C:\\DATA\\IN.TXT", "RD C:\\DATA", "CD C:\\OUT", "SET C:\\APP.INI|Main|Mode=fast",
               "SET WIN.INI|windows|Beep=no", "SET $$STATE=busy", "SET $$STATE="});
    Lines bare = c.bare();
    EXPECT_EQ(Lines(bare.begin() + 1, bare.end() - 1),
              (Lines{
                  "1: MD C:\\OUT => 0",
                  "    directory made C:\\OUT",
                  "2: COPY C:\\DATA\\IN.TXT C:\\OUT\\COPY.TXT => 0",
                  "    file copied C:\\DATA\\IN.TXT to C:\\OUT\\COPY.TXT (7 bytes)",
                  "3: RENAME C:\\OUT\\COPY.TXT C:\\OUT\\NEW.TXT => 0",
                  "    file renamed C:\\OUT\\COPY.TXT to C:\\OUT\\NEW.TXT",
                  "4: DEL C:\\DATA\\IN.TXT => 0",
                  "    file deleted C:\\DATA\\IN.TXT",
                  "5: RD C:\\DATA => 0",
                  "    directory removed C:\\DATA",
                  "6: CD C:\\OUT => 0",
                  "    current directory C:\\OUT",
                  "7: SET C:\\APP.INI|Main|Mode=fast => 0",
                  "    ini C:\\APP.INI|Main|Mode = \"fast\"",
                  "8: SET WIN.INI|windows|Beep=no => 0",
                  "    ini WIN.INI|windows|Beep = \"no\"",
                  "9: SET $$STATE=busy => 0",
                  "    global $$STATE = \"busy\"",
                  "10: SET $$STATE= => 0",
                  "    global $$STATE removed",
              }));
}

// The WAIT 15 covers all six events: the program opens its window after 1 s and ends at 5 s with
// it, and the other window is there from 10 s to 12 s. SHOW runs at about 15 s, finds no window
// and leaves 2.
TEST(DryRun, ProgramsAndWindowsShowWhenTheyStartOpenAndEnd) {
    DryCase c("[program CALC.EXE]\nruns = 5s\nwindow = Calculator\nwindow after = 1s\n"
              "[window Backup]\nopens = 10s\ncloses = 12s\n",
              {"RUN CALC.EXE /x", "WAIT 15", "SHOW 10:10 Backup"});
    Lines t = c.transcript();
    // Compares whole transcript lines with their clocks, unlike saw, which is content with a part
    // of a line; an event at the wrong time therefore fails.
    auto at = [&](const std::string& text) { return std::find(t.begin(), t.end(), text) != t.end(); };
    EXPECT_TRUE(at("[0:00:00.000]     program started \"CALC.EXE /x\" in C:\\, show restore (9)"));
    EXPECT_TRUE(at("[0:00:01.000]     window opened \"Calculator\""));
    EXPECT_TRUE(at("[0:00:05.000]     window closed \"Calculator\""));
    EXPECT_TRUE(at("[0:00:05.000]     program ended \"CALC.EXE\""));
    EXPECT_TRUE(at("[0:00:10.000]     window opened \"Backup\""));
    EXPECT_TRUE(at("[0:00:12.000]     window closed \"Backup\""));
    EXPECT_TRUE(c.saw("3: SHOW 10:10 Backup => 2")) << "the window is gone by then";
}

// The watch looks after every line at what the desktop counts as changed: a window the line
// closes, the program that ends with it and a global it sets show under that line, and a line
// that changes nothing shows nothing.
TEST(DryRun, WhatALineDoesToTheDesktopShowsUnderThatLine) {
    DryCase c("[program CALC.EXE]\nwindow = Calculator\n",
              {"WAIT OFF", "RUN CALC.EXE", "REM nothing", "CLOSE Calculator", "SET $$STATE=x", "REM after"});
    EXPECT_EQ(c.bare(), (Lines{
                            "start \"C:\\S\\TEST.SCR\"",
                            "1: WAIT OFF => 0",
                            "2: RUN CALC.EXE => 0",
                            "    program started \"CALC.EXE\" in C:\\, show restore (9)",
                            "    window opened \"Calculator\"",
                            "3: REM nothing => 0",
                            "4: CLOSE Calculator => 0",
                            "    close sent to window \"Calculator\"",
                            "    window closed \"Calculator\"",
                            "    program ended \"CALC.EXE\"",
                            "5: SET $$STATE=x => 0",
                            "    global $$STATE = \"x\"",
                            "6: REM after => 0",
                            "end, exit code 0",
                        }));
}

TEST(DryRun, PrintJobsAndSoundsShowWithTheirPrinterAndTimes) {
    // "data" is stored with CR LF, which gives the 6 bytes handed over. The job leaves at 20 s
    // because of "jobs stay", and the transcript lists that although the script has no WAIT.
    DryCase c("[printer Laser]\ndevices = HPPCL,LPT1:\n[spooler]\njobs stay = 20s\n[files]\nC:\\R.PRN = data\n",
              {"PRINTER 1 Laser", "PRINT C:\\R.PRN", "PLAY C:\\R.PRN"});
    EXPECT_TRUE(
        c.saw("[0:00:00.000]     print job \"print-job from ZEMOK\" of C:\\R.PRN to printer \"LASER\" handed over "
              "(6 bytes)"));
    EXPECT_TRUE(c.saw("[0:00:20.000]     print job left the queue"));
    EXPECT_TRUE(c.saw("    sound played C:\\R.PRN"));
    // The same script with a spooler that takes no jobs; only the refusal may differ from the run
    // above.
    DryCase refused(
        "[printer Laser]\ndevices = HPPCL,LPT1:\n[spooler]\nrefuses jobs = yes\n[files]\nC:\\R.PRN = data\n",
        {"PRINTER 1 Laser", "PRINT C:\\R.PRN"});
    EXPECT_TRUE(refused.saw("to printer \"LASER\" refused"));
}

// A line that is no known command is tried as a program. Windows error 2, file not found, appears
// both as the line's error level and in the effect below it.
TEST(DryRun, UnknownProgramsFailAsOnADesktopWithoutThem) {
    DryCase c("", {"NOTHERE.EXE arg"});
    EXPECT_TRUE(c.saw("1: NOTHERE.EXE arg => 2"));
    EXPECT_TRUE(c.saw("    program start failed \"NOTHERE.EXE arg\" in C:\\: error 2"));
}

// A password reaches neither the lines nor the effects nor the start header, even where the
// script showed it before the NETADD that names it ran.
TEST(DryRun, PasswordsNeverAppearInTheTranscript) {
    // The password comes in twice: as parameter %1, known only once NETADD uses it, and through
    // the variable $PASSWORD. The first REM runs before the NETADD, so masking has to reach back
    // to lines already recorded.
    DryCase c("[share \\\\SRV\\DATA]\npassword = GEHEIM9\n",
              {"REM password %1", "NETADD F: \\\\SRV\\DATA %1", "TRACE", "REM again %1", "SET $PASSWORD=typed77",
               "REM %$PASSWORD%"},
              "GEHEIM9");
    EXPECT_FALSE(c.saw("GEHEIM9"));
    EXPECT_FALSE(c.saw("typed77"));
    EXPECT_TRUE(c.saw("start \"C:\\S\\TEST.SCR ***\""));
    EXPECT_TRUE(c.saw("2: NETADD F: \\\\SRV\\DATA *** => 0"));
    EXPECT_TRUE(c.saw("    network connect F: to \\\\SRV\\DATA with a password"));
    // A traced box repeats the command's text, so it is one more place that has to be masked.
    EXPECT_TRUE(c.saw("    box \"command:\": \"REM again ***\" [OK] answered OK (default)"));
    EXPECT_TRUE(c.saw("6: REM *** => 0"));
}

// $PASSWORD is looked for in the environment when no variable holds it; a loop that changes other
// variables on every line, a value set and a value removed all leave the one in force masked.
TEST(DryRun, ThePasswordInForceIsMaskedWhereverItComesFrom) {
    DryCase c("[environment]\n$PASSWORD = envpw11\n",
              {"SET $I=0", ":L", "INC $I", "REM %$I% envpw11", "IF %$I%==>2 GOTO NEXT", "GOTO L", ":NEXT",
               "SET $PASSWORD=setpw22", "REM setpw22", "SET $PASSWORD=", "REM envpw11 %$I%"});
    EXPECT_FALSE(c.saw("envpw11"));
    EXPECT_FALSE(c.saw("setpw22"));
    EXPECT_TRUE(c.saw("4: REM 2 *** => 0"));
    EXPECT_TRUE(c.saw("9: REM *** => 0"));
    EXPECT_TRUE(c.saw("11: REM *** 2 => 0"));
}

// The password written into its own entry where it stands (the last), and again after another
// variable has moved it: each value is masked from the line that shows it on.
TEST(DryRun, APasswordSetAgainIsMaskedWhereverItsEntryStands) {
    DryCase c("", {"SET $PASSWORD=first1", "SET $A=1", "SET $A=", "SET $PASSWORD=second2", "REM first1 second2",
                   "SET $B=2", "SET $PASSWORD=third3", "REM third3 %$B%"});
    EXPECT_FALSE(c.saw("first1"));
    EXPECT_FALSE(c.saw("second2"));
    EXPECT_FALSE(c.saw("third3"));
    EXPECT_TRUE(c.saw("5: REM *** *** => 0"));
    EXPECT_TRUE(c.saw("8: REM *** 2 => 0"));
}

TEST(DryRun, BoxesTakeTheScenarioAnswersInOrderAndReportMisfits) {
    DryCase c("[answers]\nbutton = OK\nbutton = Yes\ntype = text\nbutton = OK\n",
              {"TRACE", "REM one", "REM two", "TRACE OFF"});
    Lines bare = c.bare();
    EXPECT_TRUE(c.saw("    box \"command:\": \"REM one\" [OK] answered OK"));
    EXPECT_TRUE(c.saw("    scenario problem: the answer on line 3 names \"Yes\", which this box does not have"));
    EXPECT_TRUE(c.saw("    box \"command:\": \"REM two\" [OK] answered OK (default)"));
    EXPECT_TRUE(c.saw("    scenario problem: the answer on line 4 is not a button, but this box has only buttons"));
    EXPECT_EQ(bare.back(), "scenario problem: the answer on line 5 was never asked for");
}

// The message dialog gets each answer as a user would give it, a moment after it opens.
TEST(DryRun, MessageDialogsTakeTypedTextKeysAndTimeOuts) {
    // The answers go to the dialogs in order. The empty "wait" lets the fourth dialog run into its
    // time-out. Ctrl-Z is unknown, so Enter is pressed instead; the choice "Y,#3" does not accept
    // Enter and ends by its own time-out with 1. The sixth dialog finds no answer and gets Enter
    // too.
    DryCase c("[answers]\ntype = Ada\ntype = sesam\nkey = N\nwait =\nkey = Ctrl-Z\n",
              {"MESSAGE Who", "Your name?", ".ASK $NAME", "MESSAGE Secret", "Word?", ".ASK $PASSWORD", "MESSAGE Pick",
               "Yes or no?", ".CHOICE Y,N", "MESSAGE Slow", "Times out", ".Go,5", "MESSAGE Keys", "Any key",
               ".CHOICE Y,#3", "MESSAGE Last", "No answer left", ".", "REM %$NAME% %$PASSWORD%"});
    Lines bare = c.bare();
    // The numbers go up in steps of three because the lines of a block count in the script but
    // give no entries of their own.
    EXPECT_EQ(Lines(bare.begin() + 1, bare.end() - 1),
              (Lines{
                  "1: MESSAGE Who => 0",
                  "    message \"Who\": \"Your name?\" [edit \"\" became \"Ada\"] [OK] answered: typed \"Ada\"",
                  "4: MESSAGE Secret => 0",
                  "    message \"Secret\": \"Word?\" [edit \"\" became \"***\"] [OK] answered: typed \"***\"",
                  "7: MESSAGE Pick => 2",
                  "    message \"Pick\": \"Yes or no?\" [choice \"N  \" \"Y  \"] answered: key N",
                  "10: MESSAGE Slow => 0",
                  "    message \"Slow\": \"Times out\" [Go] answered: nothing",
                  "13: MESSAGE Keys => 1",
                  "    scenario problem: the answer on line 6 names the key \"Ctrl-Z\", which the simulated keyboard "
                  "does not have",
                  "    message \"Keys\": \"Any key\" [choice \"Y  \"] answered: key Enter",
                  "16: MESSAGE Last => 0",
                  "    message \"Last\": \"No answer left\" [OK] answered: key Enter (no answer left)",
                  "19: REM Ada *** => 0",
              }));
    // The last digit is left open, since the three dialogs before this one each used a moment of
    // virtual time.
    EXPECT_TRUE(c.saw("[0:00:05.00")) << "the plain message ran to its 5-second time-out";
    EXPECT_FALSE(c.saw("sesam"));
}

TEST(DryRun, ScheduledUserActionsReachTheProgram) {
    DryCase c("[events]\ndrop = 30s C:\\IN.TXT\nclose = 2m\n", {"WAIT DROP", "REM got %$DROP%", "WAIT 600"});
    EXPECT_TRUE(c.saw("[0:00:30.000]     user drops C:\\IN.TXT on the icon"));
    EXPECT_TRUE(c.saw("2: REM got C:\\IN.TXT => 0"));
    EXPECT_TRUE(c.saw("[0:02:00.000]     user closes the icon"));
    EXPECT_FALSE(c.outcome.stoppedAtLimit);
    // The close ended the program inside WAIT 600, as it does the real one, whose log never
    // shows that line: the close belongs to the end, at its time.
    EXPECT_FALSE(c.saw("3: WAIT 600")) << crlf(c.transcript());
    EXPECT_TRUE(c.saw("[0:02:00.001] end, exit code 106")) << crlf(c.transcript());
}

// A window that answers a close goes that long after the run asks; any other stays.
TEST(DryRun, AWindowThatAnswersACloseGoesWhenTheRunClosesIt) {
    DryCase c("[window Report]\nclose takes = 300ms\n[window Stays]\n",
              {"CLOSE Report", "WAITCLOSE 5 Report", "CLOSE Stays", "WAITCLOSE 2 Stays"});
    EXPECT_TRUE(c.saw("2: WAITCLOSE 5 Report => 0")) << crlf(c.transcript());
    EXPECT_TRUE(c.saw("4: WAITCLOSE 2 Stays => 3")) << crlf(c.transcript());
}

// $CD is the current directory as the system was given it: the scenario's letter case stays,
// while every lookup on the drives ignores it.
TEST(DryRun, TheCurrentDirectoryKeepsTheLetterCaseTheScenarioGivesIt) {
    DryCase c("[desktop]\ncurrent directory = C:\\Work\\Here\n[files]\nC:\\WORK\\HERE\\IN.TXT = x\n",
              {"REM %$CD%", "IF EXIST IN.TXT REM found"});
    EXPECT_TRUE(c.saw("1: REM C:\\Work\\Here => 0")) << crlf(c.transcript());
    EXPECT_TRUE(c.saw("2: REM found => 0")) << crlf(c.transcript());
}

TEST(DryRun, RunsThatWouldNeverEndAreStoppedAtTheirLimits) {
    DryCase loop("[run]\nline limit = 50\n", {":top", "GOTO top"});
    EXPECT_TRUE(loop.outcome.stoppedAtLimit);
    EXPECT_EQ(loop.outcome.linesRun, 50);
    EXPECT_TRUE(loop.saw("line limit of 50 lines reached"));

    DryCase wait("[run]\ntime limit = 10m\n[window Forever]\n", {"WAITCLOSE Forever", "REM not reached"});
    EXPECT_TRUE(wait.outcome.stoppedAtLimit);
    EXPECT_TRUE(wait.saw("time limit 0:10:00.000 reached: the dry run closes the program"));
    EXPECT_TRUE(wait.saw("program ends at once with exit code 106")); // closed before its end
    EXPECT_FALSE(wait.saw("REM not reached"));

    // Nothing on the desktop would ever end this wait; the time limit still comes.
    DryCase drop("[run]\ntime limit = 1h\n", {"WAIT DROP", "REM not reached"});
    EXPECT_TRUE(drop.outcome.stoppedAtLimit);
    EXPECT_TRUE(drop.saw("[1:00:00.000]     time limit 1:00:00.000 reached"));
    EXPECT_FALSE(drop.saw("REM not reached"));
}

// A then-part is a line of its own: the limit counts it, and the line that reaches the limit is
// the last, its then-part included. A then-part that expands to another IF never ends otherwise.
TEST(DryRun, ThenPartsCountAsLinesAndTheLimitStopsExactlyThere) {
    // The doubled percent signs become single ones when SET runs, so $X holds the text "IF 1==1
    // %$X%". Every then-part expands it again and yields another IF. Of the ten lines allowed, SET
    // is the first and the other nine are IFs.
    DryCase selfExpanding("[run]\nline limit = 10\n", {"SET $X=IF 1==1 %%$X%%", "IF 1==1 %$X%"});
    EXPECT_TRUE(selfExpanding.outcome.stoppedAtLimit);
    EXPECT_EQ(selfExpanding.outcome.linesRun, 10);
    Lines bare = selfExpanding.bare();
    EXPECT_EQ(std::count(bare.begin(), bare.end(), "2: IF 1==1 IF 1==1 %$X% => 0"), 9);

    // The IF itself uses up the one line allowed. Its entry is still written, but the then-part
    // would be line two, so C:\X is not made.
    DryCase one("[run]\nline limit = 1\n", {"IF 1==1 MD C:\\X"});
    EXPECT_EQ(one.bare(),
              (Lines{"start \"C:\\S\\TEST.SCR\"", "1: IF 1==1 MD C:\\X => 0",
                     "    line limit of 1 lines reached: the dry run ends the script", "end, exit code 0"}));
    EXPECT_FALSE(one.run->desktop().isDirectory("C:\\X"));

    // With two lines the IF and its then-part both run and make C:\X; the MD on the next line
    // would be the third.
    DryCase two("[run]\nline limit = 2\n", {"IF 1==1 MD C:\\X", "MD C:\\Y"});
    EXPECT_TRUE(two.run->desktop().isDirectory("C:\\X"));
    EXPECT_FALSE(two.run->desktop().isDirectory("C:\\Y"));
}

// The profile services take a text up to its first NUL; the transcript says what they wrote.
TEST(DryRun, AnIniWriteIsShownAsTheFileHoldsIt) {
    // The length 20 is given because the text holds a NUL: built from the literal alone, the
    // string would stop after the x and the test would miss its point.
    DryCase c("", {std::string("SET C:\\A.INI|S|K=x\0y", 20)});
    EXPECT_TRUE(c.saw("    ini C:\\A.INI|S|K = \"x\"")) << c.transcript()[2];
    EXPECT_EQ(c.run->desktop().profiles.readPrivate("C:\\A.INI", "S", "K", ""), "x");
}

// A question shows the value its field started with and the one the user left in it; a choice's
// special entries show their labels, as the user reads them.
TEST(DryRun, AMessageShowsTheFieldsStartAndEndAndTheChoicesLabels) {
    // Typing replaces Bob, and the second question starts with the Ada that the first one stored.
    // A field left as it was shows only its value, without "became". $C has no label set here, so
    // its entry reads "- Esc".
    DryCase c("[answers]\ntype = Ada\nbutton = OK\nkey = Esc\n",
              {"SET $NAME=Bob", "MESSAGE Who", "Your name?", ".ASK $NAME", "MESSAGE Again", "Still?", ".ASK $NAME",
               "MESSAGE Pick", "Yes?", ".CHOICE Y,$C"});
    EXPECT_TRUE(
        c.saw("    message \"Who\": \"Your name?\" [edit \"Bob\" became \"Ada\"] [OK] answered: typed \"Ada\""));
    EXPECT_TRUE(c.saw("    message \"Again\": \"Still?\" [edit \"Ada\"] [OK] answered: button \"OK\""));
    EXPECT_TRUE(c.saw("    message \"Pick\": \"Yes?\" [choice \"- Esc\" \"Y  \"] answered: key Esc"));
}

// Another program makes, changes and deletes a file at given times: a watcher's "arrives after
// N tries" path runs as it would on a desktop.
TEST(DryRun, TimedFileEventsMakeChangeAndDeleteFiles) {
    // The checks fall between the events: nothing is there at about 2 s, the first text is copied
    // at 4 s, the second at 6 s, and at 8 s the file deleted at 7 s is missing, so C:\GONE is
    // made. Moving an event across one of these times changes what the script sees.
    DryCase c("[events]\nfile = 3s C:\\IN\\ORDER.TXT first\nfile = 5s C:\\IN\\ORDER.TXT second\n"
              "delete = 7s C:\\IN\\ORDER.TXT\n",
              {":wait", "WAIT 2", "IF NOT EXIST C:\\IN\\ORDER.TXT GOTO wait", "COPY C:\\IN\\ORDER.TXT C:\\FIRST.TXT",
               "WAIT 2", "COPY C:\\IN\\ORDER.TXT C:\\SECOND.TXT", "WAIT 2",
               "IF NOT EXIST C:\\IN\\ORDER.TXT MD C:\\GONE"});
    EXPECT_TRUE(c.saw("[0:00:03.000]     another program writes C:\\IN\\ORDER.TXT (7 bytes)"));
    EXPECT_TRUE(c.saw("another program deletes C:\\IN\\ORDER.TXT"));
    // Both files must exist before their data is read through the pointers below.
    ASSERT_TRUE(c.run->desktop().file("C:\\FIRST.TXT") && c.run->desktop().file("C:\\SECOND.TXT"));
    EXPECT_EQ(c.run->desktop().file("C:\\FIRST.TXT")->data, "first\r\n");
    EXPECT_EQ(c.run->desktop().file("C:\\SECOND.TXT")->data, "second\r\n");
    EXPECT_TRUE(c.run->desktop().isDirectory("C:\\GONE"));
}

// An INI file is a file like any other: one written only through an INI reference is there for
// IF EXIST and COPY, and a file copied over it or deleted is what the next read finds.
TEST(DryRun, IniFilesAreFilesLikeAnyOther) {
    // The order carries the proof: APP.INI is copied while it still holds Mode, then overwritten
    // by DEFAULT.INI, which has no Mode, so $COPIED is fast and $AFTER is empty. The brackets make
    // an empty value visible in the REM.
    DryCase c("[files]\nC:\\DEFAULT.INI = [Main]\n",
              {"SET C:\\APP.INI|Main|Mode=fast", "IF EXIST C:\\APP.INI SET $SEEN=yes", "COPY C:\\APP.INI C:\\COPY.INI",
               "SET $COPIED=%C:\\COPY.INI|Main|Mode%", "COPY C:\\DEFAULT.INI C:\\APP.INI",
               "SET $AFTER=[%C:\\APP.INI|Main|Mode%]", "SET C:\\GONE.INI|S|K=v", "DEL C:\\GONE.INI",
               "SET $GONE=[%C:\\GONE.INI|S|K%]", "SET C:\\NO\\DIR.INI|S|K=v",
               "REM %$SEEN% %$COPIED% %$AFTER% %$GONE%"});
    EXPECT_TRUE(c.saw("11: REM yes fast [] [] => 0")) << c.bare()[c.bare().size() - 2];
    EXPECT_TRUE(c.saw("    ini C:\\NO\\DIR.INI|S|K = \"v\" (refused)")) << "no directory, no INI file";
    // The copy keeps the content from the time of the COPY, with the section and key written as
    // lines ending in CR LF; the later overwrite of APP.INI does not reach it.
    EXPECT_EQ(c.run->desktop().file("C:\\COPY.INI")->data, "[Main]\r\nMode=fast\r\n");
}

// The stage's INI keys join a file the drives or [files] gave, sections and keys found whatever
// their letter case, new ones after the others in the scenario's order; its environment replaces
// the desktop's variables of those names.
TEST(DryRun, TheStagesIniKeysAndEnvironmentJoinWhatIsThere) {
    DryCase c("[files]\nC:\\APP.INI = [Main]\n[ini C:\\APP.INI|main]\nmode = fast\n"
              "[ini C:\\APP.INI|New]\nb = 2\na = 1\n[ini C:\\APP.INI|MAIN]\nother = x\n"
              "[ini WIN.INI|windows]\nload = A.EXE\n[environment]\npath = C:\\BIN\nZED = z\n",
              {"REM %C:\\APP.INI|Main|Mode% %PATH% %ZED% %TEMP%"});
    EXPECT_TRUE(c.saw("1: REM fast C:\\BIN z C:\\TEMP => 0")) << c.bare()[1];
    EXPECT_EQ(c.run->desktop().file("C:\\APP.INI")->data,
              "[Main]\r\nmode=fast\r\nother=x\r\n\r\n[New]\r\nb=2\r\na=1\r\n");
    EXPECT_EQ(c.run->desktop().profiles.readProfile("windows", "LOAD", ""), "A.EXE");
    const std::vector<std::string>& env = c.run->desktop().environment;
    EXPECT_EQ(std::count_if(env.begin(), env.end(), [](const std::string& e) { return e.rfind("PATH=", 0) == 0; }), 1);
}

} // namespace
} // namespace zemok::dry::test
