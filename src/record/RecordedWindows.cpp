// The recording services of the windows: other programs' windows as the run's lookups saw them,
// and what the user did to the program's own icon (a drop, a system-menu entry, Close).
#include "record/RecordedServices.h"

#include "platform/WinApiValues.h"

#include <set>

namespace zemok::record {

namespace {
constexpr int mostWindowsLookedOver = 10000; // a window list that never ends is not followed for ever
} // namespace

void RecordingContext::lookOverWindows(WindowHandle from) {
    std::uint64_t now = nowMs();
    std::set<WindowHandle> present;
    WindowHandle window = inner.desktopWindows.firstAtLevel(from);
    for (int n = 0; window != 0 && n < mostWindowsLookedOver; ++n, window = inner.desktopWindows.nextAtLevel(window)) {
        if (window == mainWindow) continue;
        present.insert(window);
        auto known = recording.windows.find(window);
        if (known == recording.windows.end() || known->second.closesAtMs) {
            SeenWindow seen;
            seen.opensAtMs = windowsLooked ? now : 0;
            recording.windows[window] = seen;
        }
        SeenWindow& seen = recording.windows[window];
        seen.caption = inner.windows.windowText(window);
        seen.className = inner.desktopWindows.className(window);
    }
    for (auto& entry : recording.windows)
        if (!present.count(entry.first) && !entry.second.closesAtMs) entry.second.closesAtMs = now;
    windowsLooked = true;
}

// The handlers of the program's own window: what reaches them from outside is what a user (or
// another program) did, noted as the scenario's events before the program's own handling.
class RecordedWindows::Handlers : public MainWindowHandlers {
  public:
    Handlers(RecordingContext& context, MainWindowHandlers& inner) : context_(context), inner_(inner) {}
    bool onQueryOpen() override { return inner_.onQueryOpen(); }
    IconHandle onQueryDragIcon() override { return inner_.onQueryDragIcon(); }
    void onDropFile(const std::string& firstFile) override {
        note("drop", context_.fullName(firstFile));
        inner_.onDropFile(firstFile);
    }
    bool onSysCommand(unsigned id) override {
        if (id == winapi::SC_CLOSE) {
            closedByUser_ = !context_.ownClosePosted;
        } else if (context_.inner.windows.isEnabled(context_.mainWindow)) {
            note("menu", std::to_string(id));
        }
        return inner_.onSysCommand(id);
    }
    int onClose() override {
        if (closedByUser_ || !context_.ownClosePosted) note("close", "");
        int exitCode = inner_.onClose();
        context_.finish(exitCode);
        return exitCode;
    }
    void onDestroy() override { inner_.onDestroy(); }
    int exitCode() override { return inner_.exitCode(); }

  private:
    void note(const std::string& kind, const std::string& argument) {
        context_.recording.events.push_back({kind, context_.nowMs(), argument});
    }
    RecordingContext& context_;
    MainWindowHandlers& inner_;
    bool closedByUser_ = false;
};

RecordedWindows::RecordedWindows(RecordingContext& context) : context_(context) {}
RecordedWindows::~RecordedWindows() = default;

WindowHandle RecordedWindows::createMainWindow(const MainWindowSpec& spec, MainWindowHandlers& handlers) {
    handlers_ = std::make_unique<Handlers>(context_, handlers);
    context_.mainWindow = context_.inner.windows.createMainWindow(spec, *handlers_);
    return context_.mainWindow;
}

std::string RecordedWindows::windowText(WindowHandle window) {
    std::string text = context_.inner.windows.windowText(window);
    auto seen = context_.recording.windows.find(window);
    if (seen != context_.recording.windows.end()) {
        seen->second.lookedAt = true;
        seen->second.caption = text;
    }
    return text;
}

bool RecordedWindows::postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    bool posted = context_.inner.windows.postMessage(window, message, wParam, lParam);
    if (posted && window == context_.mainWindow && (message == winapi::WM_CLOSE || message == winapi::WM_QUIT))
        context_.ownClosePosted = true;
    return posted;
}

WindowHandle RecordedDesktopWindows::firstAtLevel(WindowHandle window) {
    context_.lookOverWindows(window);
    return context_.inner.desktopWindows.firstAtLevel(window);
}

std::string RecordedDesktopWindows::className(WindowHandle window) {
    std::string name = context_.inner.desktopWindows.className(window);
    auto seen = context_.recording.windows.find(window);
    if (seen != context_.recording.windows.end()) seen->second.lookedAt = true;
    return name;
}

// A quit message the run did not post itself came from another program (CLOSE of another copy).
std::optional<int> RecordedMessages::pumpMessages() {
    std::optional<int> quit = context_.inner.messages.pumpMessages();
    if (quit && !context_.ownClosePosted)
        context_.recording.events.push_back({"quit", context_.nowMs(), std::to_string(*quit)});
    return quit;
}

void RecordedMessages::exitProgram(int exitCode) {
    context_.finish(exitCode);
    context_.inner.messages.exitProgram(exitCode);
}

} // namespace zemok::record
