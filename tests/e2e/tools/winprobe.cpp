// winprobe: looks at and acts on other programs' windows for the end-to-end tests.
//
//   winprobe list
//   winprobe wait-window <class|""> <caption-part> <timeout-ms>
//   winprobe wait-gone   <class|""> <caption-part> <timeout-ms>
//   winprobe msgbox  <caption> <timeout-ms>
//   winprobe press   <caption> <button-text> <timeout-ms>
//   winprobe dialog  <caption> <timeout-ms>
//   winprobe post    <class|""> <caption-part> <message> <wparam> <lparam>
//   winprobe drop    <caption-part> <file>...
//   winprobe run     <exitcode-file> <command line>
//   winprobe kill    <process-id>
//   winprobe rect    <caption-part>
//
// Output is one record a line, fields separated by tabs; a tab, CR, LF or backslash inside a
// text is written as \t, \r, \n or \\. A window record is
//   window <handle> <class> <caption> <visible> <iconic> <process-id>
// <class> matches a window class exactly (any letter case), empty for any class. <caption-part>
// is found anywhere in a top-level caption (letter case counts). A dialog's <caption> is the
// whole caption, or its beginning when it ends in '*'. A button text matches without its '&'
// and in any letter case. Numbers may be decimal or 0x hex.
// Exit codes: 0 done, 1 not found or timed out, 2 wrong use.

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

namespace {

constexpr int kDone = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;
constexpr DWORD kPollMs = 50;
constexpr UINT kTextTimeoutMs = 2000;

// ---- text helpers -----------------------------------------------------------------------------

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

std::string lowered(std::string text) {
    CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::string withoutAmpersands(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i; // "&&" stands for one '&'
        out += text[i];
    }
    return out;
}

bool parseNumber(const char* text, unsigned long long& value) {
    char* end = nullptr;
    value = std::strtoull(text, &end, 0);
    return *text != '\0' && *end == '\0';
}

// ---- window facts -----------------------------------------------------------------------------

std::string className(HWND hwnd) {
    char buffer[256] = {};
    GetClassNameA(hwnd, buffer, sizeof buffer);
    return buffer;
}

// A top-level caption as the window manager keeps it; never blocks on a hung program.
std::string caption(HWND hwnd) {
    char buffer[1024] = {};
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

// A control's text through WM_GETTEXT, which the system carries across processes.
std::string controlText(HWND hwnd) {
    char buffer[4096] = {};
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(hwnd, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                             kTextTimeoutMs, &copied))
        return caption(hwnd);
    return std::string(buffer, copied);
}

DWORD processId(HWND hwnd) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

std::string handleText(HWND hwnd) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hwnd)));
    return buffer;
}

void printWindow(HWND hwnd) {
    std::printf("window\t%s\t%s\t%s\t%d\t%d\t%lu\n", handleText(hwnd).c_str(), escaped(className(hwnd)).c_str(),
                escaped(caption(hwnd)).c_str(), IsWindowVisible(hwnd) ? 1 : 0, IsIconic(hwnd) ? 1 : 0,
                static_cast<unsigned long>(processId(hwnd)));
}

// ---- finding windows --------------------------------------------------------------------------

std::vector<HWND> topLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND hwnd, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> childWindows(HWND parent) {
    std::vector<HWND> windows;
    EnumChildWindows(
        parent,
        [](HWND hwnd, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// A top-level window of that class (empty: any) whose caption holds the part.
HWND findWindow(const std::string& cls, const std::string& captionPart) {
    for (HWND hwnd : topLevelWindows()) {
        if (!cls.empty() && lowered(className(hwnd)) != lowered(cls)) continue;
        if (caption(hwnd).find(captionPart) != std::string::npos) return hwnd;
    }
    return nullptr;
}

bool captionMatches(const std::string& actual, const std::string& wanted) {
    if (!wanted.empty() && wanted.back() == '*')
        return actual.compare(0, wanted.size() - 1, wanted, 0, wanted.size() - 1) == 0;
    return actual == wanted;
}

// A visible dialog (message boxes are dialogs too) with that caption: a user can see it.
HWND findDialog(const std::string& wanted) {
    for (HWND hwnd : topLevelWindows())
        if (className(hwnd) == "#32770" && IsWindowVisible(hwnd) && captionMatches(caption(hwnd), wanted)) return hwnd;
    return nullptr;
}

// Calls find until it gives a window or the time is up.
template <typename Find> HWND waitFor(DWORD timeoutMs, Find find) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND hwnd = find()) return hwnd;
        if (GetTickCount() - start >= timeoutMs) return nullptr;
        Sleep(kPollMs);
    }
}

HWND findButton(HWND dialog, const std::string& text) {
    const std::string wanted = lowered(withoutAmpersands(text));
    for (HWND child : childWindows(dialog))
        if (lowered(className(child)) == "button" && lowered(withoutAmpersands(controlText(child))) == wanted)
            return child;
    return nullptr;
}

// ---- subcommands ------------------------------------------------------------------------------

using Args = std::vector<std::string>;

bool timeoutArg(const std::string& text, DWORD& ms) {
    unsigned long long value = 0;
    if (!parseNumber(text.c_str(), value)) return false;
    ms = static_cast<DWORD>(value);
    return true;
}

int listWindows(const Args&) {
    for (HWND hwnd : topLevelWindows())
        printWindow(hwnd);
    return kDone;
}

int waitWindow(const Args& a) {
    DWORD ms = 0;
    if (a.size() != 3 || !timeoutArg(a[2], ms)) return kUsage;
    HWND hwnd = waitFor(ms, [&] { return findWindow(a[0], a[1]); });
    if (!hwnd) return kNotFound;
    printWindow(hwnd);
    return kDone;
}

int waitGone(const Args& a) {
    DWORD ms = 0;
    if (a.size() != 3 || !timeoutArg(a[2], ms)) return kUsage;
    const HWND gone = reinterpret_cast<HWND>(1); // any non-null value ends the wait
    HWND last = nullptr;
    HWND result = waitFor(ms, [&]() -> HWND {
        last = findWindow(a[0], a[1]);
        return last ? nullptr : gone;
    });
    if (result) return kDone;
    printWindow(last);
    return kNotFound;
}

// The static control that shows a box's text: in a MessageBox the one with id 0xFFFF that is not
// the icon; in another dialog the first static that shows text.
HWND boxTextControl(HWND box) {
    HWND first = nullptr;
    for (HWND child : childWindows(box)) {
        if (lowered(className(child)) != "static") continue;
        const LONG type = GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK;
        if (type == SS_ICON || type == SS_BITMAP || (type >= SS_BLACKRECT && type <= SS_WHITEFRAME)) continue;
        if (GetDlgCtrlID(child) == 0xFFFF) return child;
        if (!first) first = child;
    }
    return first;
}

// The caption, the text and every visible button of a message box.
int messageBox(const Args& a) {
    DWORD ms = 0;
    if (a.size() != 2 || !timeoutArg(a[1], ms)) return kUsage;
    HWND box = waitFor(ms, [&] { return findDialog(a[0]); });
    if (!box) return kNotFound;
    std::printf("caption\t%s\n", escaped(caption(box)).c_str());
    HWND label = boxTextControl(box);
    const std::string text = label ? controlText(label) : std::string();
    std::printf("text\t%s\n", escaped(text).c_str());
    for (HWND child : childWindows(box))
        if (lowered(className(child)) == "button" && IsWindowVisible(child))
            std::printf("button\t%d\t%s\n", GetDlgCtrlID(child), escaped(controlText(child)).c_str());
    return kDone;
}

// Presses a dialog's button as a click would (WM_COMMAND/BN_CLICKED to the dialog) and waits
// until that dialog is gone or hidden, so the next look finds the next box, not this one.
int press(const Args& a) {
    DWORD ms = 0;
    if (a.size() != 3 || !timeoutArg(a[2], ms)) return kUsage;
    HWND button = nullptr;
    HWND dialog = waitFor(ms, [&]() -> HWND {
        HWND found = findDialog(a[0]);
        button = found ? findButton(found, a[1]) : nullptr;
        return button ? found : nullptr;
    });
    if (!dialog) return kNotFound;
    const int id = GetDlgCtrlID(button);
    std::printf("pressed\t%d\t%s\n", id, escaped(controlText(button)).c_str());
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    const HWND closed = reinterpret_cast<HWND>(1);
    return waitFor(ms, [&] { return IsWindow(dialog) && IsWindowVisible(dialog) ? nullptr : closed; }) ? kDone
                                                                                                       : kNotFound;
}

int dialogControls(const Args& a) {
    DWORD ms = 0;
    if (a.size() != 2 || !timeoutArg(a[1], ms)) return kUsage;
    HWND dialog = waitFor(ms, [&] { return findDialog(a[0]); });
    if (!dialog) return kNotFound;
    for (HWND child : childWindows(dialog))
        std::printf("control\t%d\t%s\t%s\t%d\t%d\n", GetDlgCtrlID(child), escaped(className(child)).c_str(),
                    escaped(controlText(child)).c_str(), IsWindowVisible(child) ? 1 : 0,
                    IsWindowEnabled(child) ? 1 : 0);
    return kDone;
}

int post(const Args& a) {
    unsigned long long message = 0, wparam = 0, lparam = 0;
    if (a.size() != 5 || !parseNumber(a[2].c_str(), message) || !parseNumber(a[3].c_str(), wparam) ||
        !parseNumber(a[4].c_str(), lparam))
        return kUsage;
    HWND hwnd = findWindow(a[0], a[1]);
    if (!hwnd) return kNotFound;
    printWindow(hwnd);
    return PostMessageA(hwnd, static_cast<UINT>(message), static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam))
               ? kDone
               : kNotFound;
}

// Drops files on a window as the shell does: WM_DROPFILES with a DROPFILES block. A block in our
// own global memory means nothing to another process, so the block is written into the
// receiver's memory; a fixed global memory handle is the block's address, which is what
// DragQueryFile reads through.
int drop(const Args& a) {
    if (a.size() < 2) return kUsage;
    HWND hwnd = findWindow("", a[0]);
    if (!hwnd) return kNotFound;
    std::string block(sizeof(DROPFILES), '\0');
    DROPFILES header = {};
    header.pFiles = sizeof(DROPFILES);
    header.pt = {10, 10}; // a point in the client area
    header.fWide = FALSE;
    std::memcpy(block.data(), &header, sizeof header);
    for (std::size_t i = 1; i < a.size(); ++i)
        block += a[i] + '\0';
    block += '\0';
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId(hwnd));
    if (!process) return kNotFound;
    void* remote = VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const bool written = remote && WriteProcessMemory(process, remote, block.data(), block.size(), nullptr);
    CloseHandle(process);
    if (!written) return kNotFound;
    printWindow(hwnd);
    return PostMessageA(hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0) ? kDone : kNotFound;
}

// Starts a program with exactly this command line, prints its process id, waits for it and
// writes its exit code (decimal) to the file.
int run(const Args& a) {
    if (a.size() < 2) return kUsage;
    std::string commandLine = a[1];
    for (std::size_t i = 2; i < a.size(); ++i)
        commandLine += ' ' + a[i];
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "winprobe: cannot start (error %lu): %s\n", static_cast<unsigned long>(GetLastError()),
                     commandLine.c_str());
        return kNotFound;
    }
    std::printf("pid\t%lu\n", static_cast<unsigned long>(process.dwProcessId));
    std::fflush(stdout);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::FILE* out = std::fopen(a[0].c_str(), "w");
    if (!out) return kNotFound;
    std::fprintf(out, "%lu\n", static_cast<unsigned long>(code));
    std::fclose(out);
    std::printf("exit\t%lu\n", static_cast<unsigned long>(code));
    return kDone;
}

int killProcess(const Args& a) {
    unsigned long long pid = 0;
    if (a.size() != 1 || !parseNumber(a[0].c_str(), pid)) return kUsage;
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid));
    if (!process) return kNotFound;
    const BOOL ended = TerminateProcess(process, 255);
    CloseHandle(process);
    return ended ? kDone : kNotFound;
}

int rect(const Args& a) {
    if (a.size() != 1) return kUsage;
    HWND hwnd = findWindow("", a[0]);
    RECT r = {};
    if (!hwnd || !GetWindowRect(hwnd, &r)) return kNotFound;
    std::printf("rect\t%ld\t%ld\t%ld\t%ld\n", r.left, r.top, r.right, r.bottom);
    return kDone;
}

struct Command {
    const char* name;
    int (*handler)(const Args&);
};

constexpr Command kCommands[] = {
    {"list", listWindows}, {"wait-window", waitWindow}, {"wait-gone", waitGone}, {"msgbox", messageBox},
    {"press", press},      {"dialog", dialogControls},  {"post", post},          {"drop", drop},
    {"run", run},          {"kill", killProcess},       {"rect", rect},
};

} // namespace

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY); // "\n", not "\r\n": the tests read the lines on Linux
    if (argc >= 2) {
        const Args args(argv + 2, argv + argc);
        for (const Command& command : kCommands) {
            if (std::strcmp(argv[1], command.name) != 0) continue;
            const int result = command.handler(args);
            if (result == kUsage) std::fprintf(stderr, "winprobe: wrong arguments for %s\n", argv[1]);
            std::fflush(stdout);
            return result;
        }
    }
    std::fprintf(stderr, "usage: winprobe list | wait-window CLASS CAPTION MS | wait-gone CLASS CAPTION MS |\n"
                         "       msgbox CAPTION MS | press CAPTION BUTTON MS | dialog CAPTION MS |\n"
                         "       post CLASS CAPTION MSG WPARAM LPARAM | drop CAPTION FILE... |\n"
                         "       run EXITCODE-FILE COMMAND-LINE | kill PID | rect CAPTION\n");
    return kUsage;
}
