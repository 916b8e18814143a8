#include "platform/sim/SimProcess.h"

#include "platform/WinApiValues.h"
#include "platform/sim/SimOpenFiles.h"
#include "platform/sim/SimText.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace zemok::sim {

using namespace zemok::winapi;

namespace {

// "*" matches any run of characters, "?" any one. A mismatch goes back only to the last "*" and
// lets it take one more character: the earlier ones can never do better, so the match takes at
// most pattern length times name length steps, however many stars the pattern has.
bool wildcardMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p, ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// "*.*" matches every name, also one without a dot, as the system's directory search does.
bool entryMatches(const std::string& mask, const std::string& name) {
    if (mask == "*.*") return true;
    return wildcardMatch(mask, name) || (name.find('.') == std::string::npos && wildcardMatch(mask, name + "."));
}

} // namespace

SimProcess::SimProcess(SimDesktop& desktop)
    : desktop_(desktop), platform_{
                             *this,            // clock
                             desktop.profiles, // profiles
                             desktop.atoms,    // atoms
                             *this,            // files
                             *this,            // environment
                             *this,            // windows
                             *this,            // messages
                             *this,            // dialogs
                             *this,            // desktop windows
                             *this,            // programs
                             *this,            // icons
                             *this,            // dos
                             *this,            // copier
                             *this,            // network
                             *this,            // spooler
                             *this,            // sound
                             *this,            // keyboard
                             *this,            // logs
                         } {
    ++desktop_.runningCopies;
}

// --- Clock ---
DateTime SimProcess::now() { return desktop_.dateTimeNow(); }
bool SimProcess::setDate(int year, int month, int day) {
    return !desktop_.faults.fire(SeamCall::setDate) && desktop_.setDate(year, month, day);
}
bool SimProcess::setTime(int hour, int minute, int second, int hundredths) {
    return !desktop_.faults.fire(SeamCall::setTime) && desktop_.setTime(hour, minute, second, hundredths);
}
// A busy program sees time pass between two looks at the clock, and what was scheduled for that
// time happens meanwhile.
std::uint32_t SimProcess::tickCount() {
    if (busyMsPerTickRead > 0) {
        // A busy loop nothing ends would run for ever: fail loudly instead.
        if (desktop_.nowMs > busyLimitMs) {
            std::fprintf(stderr, "simulated busy program still runs after %llu ms\n",
                         static_cast<unsigned long long>(busyLimitMs));
            std::abort();
        }
        desktop_.advanceTo(desktop_.nowMs + busyMsPerTickRead);
    }
    return static_cast<std::uint32_t>(desktop_.nowMs);
}

// --- FileSystem ---
void SimProcess::findEntries(const std::string& pattern, unsigned,
                             const std::function<bool(const std::string&)>& visit) {
    if (desktop_.faults.fire(SeamCall::findEntries)) return;
    std::string path = desktop_.resolve(pattern);
    std::size_t slash = path.rfind('\\');
    std::string dir = slash == 2 ? path.substr(0, 3) : path.substr(0, slash);
    std::string mask = path.substr(slash + 1);
    if (!desktop_.isDirectory(dir)) return;
    std::vector<std::string> names = {".", ".."};
    if (dir.size() == 3) names.clear(); // a root has no "." and ".."
    for (const std::string& entry : desktop_.entriesOf(dir))
        names.push_back(entry);
    for (const std::string& name : names)
        if (entryMatches(mask, name) && !visit(name)) return;
}

std::optional<std::string> SimProcess::existingFile(const std::string& path) {
    std::string full = desktop_.resolve(path);
    if (desktop_.faults.fire(SeamCall::existingFile) || !desktop_.file(full)) return std::nullopt;
    return full;
}

bool SimProcess::canOpenShared(const std::string& name) {
    SimFile* file = desktop_.file(desktop_.resolve(name));
    return !desktop_.faults.fire(SeamCall::canOpenShared) && file && !file->lockedForWriting;
}

std::unique_ptr<InputFile> SimProcess::openRead(const std::string& name) {
    std::string full = desktop_.resolve(name);
    SimFile* file = desktop_.faults.fire(SeamCall::openRead) ? nullptr : desktop_.file(full);
    if (!file) return nullptr;
    ++file->opens;
    return std::make_unique<SimInputFile>(desktop_, full);
}

std::optional<FileStamp> SimProcess::fileStamp(const std::string& name) {
    SimFile* file = desktop_.faults.fire(SeamCall::fileStamp) ? nullptr : desktop_.file(desktop_.resolve(name));
    if (!file) return std::nullopt;
    return FileStamp{file->data.size(), file->edits, file->serial};
}

// --- Environment ---
std::vector<std::string> SimProcess::environmentStrings() { return desktop_.environment; }
unsigned SimProcess::runningCopies() { return desktop_.runningCopies; }

// --- WindowSystem ---
WindowHandle SimProcess::createMainWindow(const MainWindowSpec& spec, MainWindowHandlers& handlers) {
    if (desktop_.faults.fire(SeamCall::createMainWindow)) return 0;
    handlers_ = &handlers;
    SimWindow w;
    w.className = spec.className;
    w.caption = spec.title;
    w.iconic = (spec.style & WS_MINIMIZE) != 0;
    w.rect = {spec.x, spec.y, spec.x + spec.width, spec.y + spec.height};
    w.owner = reinterpret_cast<std::uintptr_t>(this);
    mainWindow = desktop_.addWindow(w);
    return mainWindow;
}

void SimProcess::setWindowText(WindowHandle window, const std::string& text) {
    if (SimWindow* w = desktop_.window(window)) w->caption = zeroTerminated(text);
}

std::string SimProcess::windowText(WindowHandle window) {
    SimWindow* w = desktop_.window(window);
    return w ? w->caption : std::string();
}

void SimProcess::showWindow(WindowHandle window, int showCommand) {
    showCalls.emplace_back(window, showCommand);
    SimWindow* w = desktop_.window(window);
    if (!w) return;
    w->visible = showCommand != SW_HIDE;
    if (w->visible) noteDialogShown(window);
    if (showCommand == SW_SHOWMINIMIZED || showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINNOACTIVE)
        w->iconic = true;
    if (showCommand == SW_SHOWNORMAL || showCommand == SW_SHOWMAXIMIZED || showCommand == SW_RESTORE) w->iconic = false;
}

void SimProcess::setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                              unsigned flags) {
    SimWindow* w = desktop_.window(window);
    if (!w) return;
    if (insertAfter == HWND_TOPMOST) w->topmost = true;
    if ((flags & SWP_NOMOVE) == 0) {
        int width = w->rect.width(), height = w->rect.height();
        w->rect = {x, y, x + width, y + height};
    }
    if ((flags & SWP_NOSIZE) == 0) w->rect.right = w->rect.left + cx, w->rect.bottom = w->rect.top + cy;
    if (flags & SWP_SHOWWINDOW) w->visible = true;
}

Rect SimProcess::windowRect(WindowHandle window) {
    SimWindow* w = desktop_.window(window);
    return w ? w->rect : Rect{};
}

void SimProcess::redrawNow(WindowHandle) {}

bool SimProcess::postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (desktop_.faults.fire(SeamCall::postMessage)) return false;
    posted.push_back({window, message, wParam, lParam});
    if (window == mainWindow)
        queue_.push_back({window, message, wParam, lParam});
    else
        desktop_.programs.deliver(desktop_, window, message);
    return desktop_.window(window) != nullptr;
}

int SimProcess::systemMetric(int index) {
    switch (index) {
    case SM_CXSCREEN: return desktop_.screenWidth;
    case SM_CYSCREEN: return desktop_.screenHeight;
    case SM_CXFULLSCREEN: return desktop_.fullScreenWidth;
    case SM_CYFULLSCREEN: return desktop_.fullScreenHeight;
    default: return 0;
    }
}

void SimProcess::dragAcceptFiles(WindowHandle, bool accept) { acceptsDrops = accept; }

MenuHandle SimProcess::systemMenu(WindowHandle) {
    if (desktop_.faults.fire(SeamCall::systemMenu)) return 0;
    if (!mainSystemMenu) {
        mainSystemMenu = 0x7000;
        systemMenuItems = {{0xF120, "Restore"},  {0xF010, "Move"}, {0xF000, "Size"}, {0xF020, "Minimize"},
                           {0xF030, "Maximize"}, {0, ""},          {0xF060, "Close"}};
    }
    return mainSystemMenu;
}

void SimProcess::deleteMenuCommand(MenuHandle, unsigned id) {
    for (auto it = systemMenuItems.begin(); it != systemMenuItems.end(); ++it)
        if (it->first == id && id != 0) { // a separator (id 0) is no command
            systemMenuItems.erase(it);
            menuItemFlags.erase(id); // an item appended again starts enabled
            return;
        }
}

void SimProcess::appendMenu(MenuHandle, unsigned, unsigned id, const std::string& text) {
    systemMenuItems.emplace_back(id, text);
}

// As the system's, it changes nothing when the menu has no item with that command.
void SimProcess::enableMenuItem(MenuHandle, unsigned id, unsigned flags) {
    for (const auto& item : systemMenuItems)
        if (item.first == id && id != 0) menuItemFlags[id] = flags;
}

// --- MessageLoop ---
void SimProcess::dispatch(const PostedMessage& message) {
    if (message.window != mainWindow) {
        dispatchToDialog(message);
        return;
    }
    if (!handlers_) return;
    if (message.message == WM_CLOSE) {
        handlers_->onCloseQuery();
        handlers_->onDestroy();
        desktop_.removeWindow(mainWindow);
        handlers_ = nullptr;
        queue_.push_back({0, WM_QUIT, 0, 0}); // PostQuitMessage(0) on destruction
    } else if (message.message == WM_SYSCOMMAND) {
        unsigned command = static_cast<unsigned>(message.wParam);
        // The default handling of Close sends WM_CLOSE, as the system's does.
        if (!handlers_->onSysCommand(command) && command == SC_CLOSE) dispatch({mainWindow, WM_CLOSE, 0, 0});
    } else if (message.message == WM_DROPFILES && !drops_.empty()) {
        std::string file = drops_.front();
        drops_.pop_front();
        handlers_->onDropFile(file);
    }
}

// A program is never infinitely fast: by default each pass over the queue costs it a
// millisecond, so a wait that polls without sleeping still sees time pass.
std::optional<int> SimProcess::pumpMessages() {
    ++queuePasses;
    // With passes that cost nothing, a program that never sleeps would stop the clock for ever.
    spinningPasses_ = desktop_.nowMs == lastPassMs_ ? spinningPasses_ + 1 : 0;
    lastPassMs_ = desktop_.nowMs;
    if (spinningPasses_ > 100000) {
        std::fprintf(stderr, "simulated program polls its queue without sleeping\n");
        std::abort();
    }
    desktop_.advanceTo(desktop_.nowMs + passCostMs);
    while (!queue_.empty()) {
        PostedMessage message = queue_.front();
        queue_.pop_front();
        if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
        dispatch(message);
    }
    return std::nullopt;
}

// Sleeps until a message reaches this program's queue or one of its timers is due; the clock
// moves on through the scheduled actions meanwhile. What other programs do (a window opening
// elsewhere) does not wake it.
void SimProcess::waitMessage() {
    while (queue_.empty()) {
        std::uint64_t next = desktop_.nextScheduledMs();
        for (const auto& timer : timers_)
            next = std::min(next, timer.second.due);
        if (next == UINT64_MAX) {
            // Nothing can ever wake this wait: a program would hang here. Fail loudly instead.
            if (++stalls_ > 1000) {
                std::fprintf(stderr, "simulated program waits with nothing to wake it\n");
                std::abort();
            }
            return;
        }
        desktop_.advanceTo(next);
        for (auto& timer : timers_)
            if (timer.second.due <= desktop_.nowMs) {
                timer.second.due = desktop_.nowMs + timer.second.period;
                queue_.push_back({0, WM_TIMER, timer.first, 0});
            }
    }
}

unsigned SimProcess::setWakeTimer(unsigned milliseconds) {
    if (desktop_.faults.fire(SeamCall::setWakeTimer)) return 0;
    wakeTimerPeriods.push_back(milliseconds);
    unsigned id = nextTimer_++;
    timers_[id] = {milliseconds, desktop_.nowMs + milliseconds};
    return id;
}

void SimProcess::killTimer(unsigned id) { timers_.erase(id); }

void SimProcess::exitProgram(int code) {
    if (!exitCode) exitCode = code;
}

void SimProcess::runMessageLoop() {
    while (!exitCode) {
        if (std::optional<int> quit = pumpMessages()) {
            exitCode = *quit;
            break;
        }
        waitMessage();
    }
}

// --- Dialogs ---
int SimProcess::messageBox(WindowHandle owner, const std::string& text, const std::string& caption, unsigned style) {
    if (desktop_.faults.fire(SeamCall::messageBox)) return 0; // no box was shown
    boxes.push_back({zeroTerminated(text), zeroTerminated(caption), style, owner, desktop_.nowMs});
    if (whileBoxOpen) whileBoxOpen(boxes.back());
    return 1; // IDOK
}

} // namespace zemok::sim
