#include "commands.h"

#include "font_families.h"
#include "menu_items.h"
#include "message_dialog.h"
#include "text.h"
#include "window_facts.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cerrno>
#include <cstring>

namespace winprobe {

namespace {

bool timeoutArg(const std::string& text, DWORD& ms) {
    unsigned long long value = 0;
    if (!parseNumber(text.c_str(), value)) return false;
    ms = static_cast<DWORD>(value);
    return true;
}

HWND handleArg(const std::string& text) {
    unsigned long long value = 0;
    if (!parseNumber(text.c_str(), value)) return nullptr;
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(value));
}

int listWindows(const Args&, Answer& answer) {
    for (HWND hwnd : topLevelWindows())
        answer.put(windowRecord(hwnd));
    return kDone;
}

int waitWindow(const Args& a, Answer& answer) {
    DWORD ms = 0;
    if (a.size() != 3 || !timeoutArg(a[2], ms)) return kUsage;
    HWND hwnd = waitFor(ms, [&] { return findWindow(a[0], a[1]); });
    if (!hwnd) return kNotFound;
    answer.put(windowRecord(hwnd));
    return kDone;
}

int waitGone(const Args& a, Answer& answer) {
    DWORD ms = 0;
    if (a.size() != 3 || !timeoutArg(a[2], ms)) return kUsage;
    const HWND gone = reinterpret_cast<HWND>(1); // any non-null value ends the wait
    HWND last = nullptr;
    HWND result = waitFor(ms, [&]() -> HWND {
        last = findWindow(a[0], a[1]);
        return last ? nullptr : gone;
    });
    if (result) return kDone;
    answer.put(windowRecord(last));
    return kNotFound;
}

// The handle, caption, text and every visible button of a message box.
int messageBox(const Args& a, Answer& answer) {
    DWORD ms = 0;
    if (a.size() != 2 || !timeoutArg(a[1], ms)) return kUsage;
    HWND box = waitFor(ms, [&] { return findDialog(a[0]); });
    if (!box) return kNotFound;
    answer.put(record({"handle", handleText(box)}));
    answer.put(record({"caption", caption(box)}));
    HWND label = boxTextControl(box);
    answer.put(record({"text", label ? controlText(label) : std::string()}));
    for (HWND child : childWindows(box))
        if (lowered(className(child)) == "button" && IsWindowVisible(child))
            answer.put(record({"button", std::to_string(GetDlgCtrlID(child)), controlText(child)}));
    return kDone;
}

// Presses a dialog's button as a click would (WM_COMMAND/BN_CLICKED to the dialog) and waits
// until that dialog is gone or hidden, so the next look finds the next box, not this one.
int pressIn(HWND dialog, HWND button, DWORD ms, Answer& answer) {
    const int id = GetDlgCtrlID(button);
    answer.put(record({"pressed", std::to_string(id), controlText(button)}));
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    const HWND closed = reinterpret_cast<HWND>(1);
    return waitFor(ms, [&] { return IsWindow(dialog) && IsWindowVisible(dialog) ? nullptr : closed; }) ? kDone
                                                                                                       : kNotFound;
}

int press(const Args& a, Answer& answer) {
    DWORD ms = 0;
    if (a.size() != 3 || !timeoutArg(a[2], ms)) return kUsage;
    HWND button = nullptr;
    HWND dialog = waitFor(ms, [&]() -> HWND {
        HWND found = findDialog(a[0]);
        button = found ? findButton(found, a[1]) : nullptr;
        return button ? found : nullptr;
    });
    if (!dialog) return kNotFound;
    return pressIn(dialog, button, ms, answer);
}

// The same for the dialog with that handle: a caller that has seen the box names it exactly,
// whatever its caption holds and however many boxes share it.
int pressWindow(const Args& a, Answer& answer) {
    DWORD ms = 0;
    HWND dialog = a.size() == 3 ? handleArg(a[0]) : nullptr;
    if (!dialog || !timeoutArg(a[2], ms)) return kUsage;
    HWND button = nullptr;
    waitFor(ms, [&] { return button = IsWindow(dialog) ? findButton(dialog, a[1]) : nullptr; });
    if (!button) return kNotFound;
    return pressIn(dialog, button, ms, answer);
}

// Closes a dialog as its system menu's Close does; a dialog takes it as Cancel.
int closeWindow(const Args& a, Answer&) {
    HWND dialog = a.size() == 1 ? handleArg(a[0]) : nullptr;
    if (!dialog) return kUsage;
    return IsWindow(dialog) && PostMessageA(dialog, WM_CLOSE, 0, 0) ? kDone : kNotFound;
}

int dialogControls(const Args& a, Answer& answer) {
    DWORD ms = 0;
    if (a.size() != 2 || !timeoutArg(a[1], ms)) return kUsage;
    HWND dialog = waitFor(ms, [&] { return findDialog(a[0]); });
    if (!dialog) return kNotFound;
    for (HWND child : childWindows(dialog))
        answer.put(record({"control", std::to_string(GetDlgCtrlID(child)), className(child), controlText(child),
                           IsWindowVisible(child) ? "1" : "0", IsWindowEnabled(child) ? "1" : "0"}));
    return kDone;
}

int post(const Args& a, Answer& answer) {
    unsigned long long message = 0, wparam = 0, lparam = 0;
    if (a.size() != 5 || !parseNumber(a[2].c_str(), message) || !parseNumber(a[3].c_str(), wparam) ||
        !parseNumber(a[4].c_str(), lparam))
        return kUsage;
    HWND hwnd = findWindow(a[0], a[1]);
    if (!hwnd) return kNotFound;
    answer.put(windowRecord(hwnd));
    return PostMessageA(hwnd, static_cast<UINT>(message), static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam))
               ? kDone
               : kNotFound;
}

// Drops files on a window as the shell does: WM_DROPFILES with a DROPFILES block. A block in our
// own global memory means nothing to another process, so the block is written into the
// receiver's memory; a fixed global memory handle is the block's address, which is what
// DragQueryFile reads through.
int drop(const Args& a, Answer& answer) {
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
    answer.put(windowRecord(hwnd));
    return PostMessageA(hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0) ? kDone : kNotFound;
}

// Starts a program with exactly this command line, answers its process id at once, waits for it
// and writes its exit code (decimal) to the file.
int run(const Args& a, Answer& answer) {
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
    answer.put(record({"pid", std::to_string(process.dwProcessId)}));
    answer.flush();
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::FILE* out = std::fopen(a[0].c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "winprobe: cannot write the exit code %lu to %s: %s\n", static_cast<unsigned long>(code),
                     a[0].c_str(), std::strerror(errno));
        return kNotFound;
    }
    std::fprintf(out, "%lu\n", static_cast<unsigned long>(code));
    std::fclose(out);
    answer.put(record({"exit", std::to_string(code)}));
    return kDone;
}

int killProcess(const Args& a, Answer&) {
    unsigned long long pid = 0;
    if (a.size() != 1 || !parseNumber(a[0].c_str(), pid)) return kUsage;
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid));
    if (!process) return kNotFound;
    const BOOL ended = TerminateProcess(process, 255);
    CloseHandle(process);
    return ended ? kDone : kNotFound;
}

int rect(const Args& a, Answer& answer) {
    if (a.size() != 1) return kUsage;
    HWND hwnd = findWindow("", a[0]);
    RECT r = {};
    if (!hwnd || !GetWindowRect(hwnd, &r)) return kNotFound;
    answer.put(record(
        {"rect", std::to_string(r.left), std::to_string(r.top), std::to_string(r.right), std::to_string(r.bottom)}));
    return kDone;
}

constexpr Command kCommands[] = {
    {"list", listWindows, true},
    {"wait-window", waitWindow, true},
    {"wait-gone", waitGone, true},
    {"msgbox", messageBox, true},
    {"press", press, true},
    {"press-window", pressWindow, true},
    {"dialog", dialogControls, true},
    {"post", post, true},
    {"drop", drop, true},
    {"run", run, false},
    {"kill", killProcess, true},
    {"rect", rect, true},
    {"menu", menuItems, true},
    {"layout", layout, true},
    {"set-text", setText, true},
    {"pick", pick, true},
    {"close", closeWindow, true},
    {"text-extent", textExtent, true},
    {"font-family", fontFamily, true},
};

} // namespace

const Command* findCommand(const std::string& name) {
    for (const Command& command : kCommands)
        if (name == command.name) return &command;
    return nullptr;
}

} // namespace winprobe
