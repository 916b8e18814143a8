// A whole script run on the simulated desktop, as zemok.exe runs it: started from a command
// line, set up, run and closed. The input's first byte chooses streaming, memory or command
// mode; the rest is the script (in command mode its first line is the command). Each run is
// bounded: after 1000 lines the run ends, and the user closes the icon at 60 virtual seconds
// (a Close that a dialog of ours drops, as its owner is disabled while it is open; a WM_QUIT
// follows at 600 and ends any dialog), so no script can hang the target. Drive C: is a host folder as a
// dry run maps it; after the run, every name its write-back would touch must lie inside that
// folder (the write-back is planned, never made).
#include "FuzzCheck.h"
#include "FuzzDesktop.h"
#include "app/MainWindow.h"
#include "dry/HostDrives.h"
#include "platform/WinApiValues.h"
#include "platform/sim/SimProcess.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr std::uint64_t lineBudget = 1000;
constexpr std::uint64_t closeAtMs = 60'000, quitAtMs = 600'000;
// The WM_QUIT is taken on the program's next pass over its queue, and each pass costs a
// millisecond of virtual time: a few passes past the quit the program has ended.
constexpr std::uint64_t quitPassesMs = 10;

std::string commandLine(std::uint8_t mode, const std::string& script) {
    switch (mode % 3) {
    case 0: return "C:\\S\\FUZZ.SCR first second";
    case 1: return "/M C:\\S\\FUZZ.SCR first second";
    default: return "/C " + script.substr(0, script.find_first_of("\r\n"));
    }
}

// A folder of our own, made once, that the runs read but never write; it goes when the target
// ends. Never destroyed before that, so the removal at exit can still name it.
const std::filesystem::path& hostFolder() {
    static const std::filesystem::path* folder = [] {
        std::string name = (std::filesystem::temp_directory_path() / "zemok-fuzz-c-XXXXXX").string();
        if (!mkdtemp(name.data())) std::abort();
        std::filesystem::create_directory(std::filesystem::path(name) / "DATA");
        std::ofstream(std::filesystem::path(name) / "DATA" / "HOST.TXT") << "from the host\r\n";
        return new std::filesystem::path(std::filesystem::canonical(name));
    }();
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          std::filesystem::remove_all(*folder, ignored);
                                      }) == 0;
    (void)removedAtExit;
    return *folder;
}

bool insideFolder(const std::string& hostPath) {
    std::filesystem::path relative = std::filesystem::path(hostPath).lexically_relative(hostFolder());
    if (relative.empty() || relative.is_absolute()) return false;
    for (const std::filesystem::path& part : relative)
        if (part == ".." || part == ".") return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string script(reinterpret_cast<const char*>(data + 1), size - 1);
    zemok::sim::SimDesktop desktop;
    zemok::dry::Scenario scenario;
    scenario.drives.push_back({'C', hostFolder().string(), 1});
    zemok::dry::HostDrives drives;
    drives.load(scenario, desktop);
    zemok::fuzz::populate(desktop);
    desktop.addFile("C:\\S\\FUZZ.SCR", script);
    drives.snapshot(desktop);
    zemok::sim::SimProcess process(desktop);
    process.dialogButtons = {1, 2, 6, 7};
    process.dropFileAt(5'000, "C:\\DATA\\A.TXT");
    // The user at any dialog that is open: types, presses a choice key, Enter, Esc.
    process.typeAt(2'000, "typed");
    process.keyAt(2'500, 'Y');
    process.keyAt(3'000, zemok::winapi::VK_RETURN);
    process.keyAt(40'000, zemok::winapi::VK_ESCAPE);
    process.systemCommandAt(closeAtMs, zemok::winapi::SC_CLOSE);
    process.quitAt(quitAtMs, 0);
    {
        zemok::MainWindow window(process.platform(), commandLine(data[0], script));
        window.engine().limitLines(lineBudget);
        window.createAndSetUp();
        process.runMessageLoop();
    }
    FUZZ_CHECK(process.exitCode.has_value());
    FUZZ_CHECK(desktop.nowMs <= quitAtMs + quitPassesMs);
    for (const zemok::dry::HostDrives::Change& change : drives.plannedChanges(desktop)) {
        FUZZ_CHECK(change.refusal.empty()); // the folder holds no link, and no stored name climbs
        FUZZ_CHECK(insideFolder(change.hostPath));
    }
    return 0;
}
