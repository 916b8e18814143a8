// The recording services of the windows: other programs' windows as the run's lookups saw them,
// and what the user did to the program's own icon (a drop, a system-menu entry, Close).
#include "record/RecordedServices.h"

#include "platform/WinApiValues.h"

#include <algorithm>
#include <set>

namespace zemok::record {

namespace {
constexpr int mostWindowsLookedOver = 10000; // a window list that never ends is not followed for ever
} // namespace

void RecordingContext::noteWindow(WindowHandle window, const std::string& caption, const std::string& className,
                                  std::uint64_t opensAtMs, bool readByRun) {
    auto open = recording.openWindows.find(window);
    if (open != recording.openWindows.end()) {
        SeenWindow& seen = recording.windows[open->second];
        if (seen.caption == caption) {
            seen.className = className;
            if (readByRun && seen.askedToCloseAtMs) seen.seenSinceAsked = true;
            return;
        }
        windowGoes(seen); // the old caption goes as the new one comes
        opensAtMs = nowMs();
    }
    SeenWindow seen;
    seen.handle = window;
    seen.caption = caption;
    seen.className = className;
    seen.opensAtMs = opensAtMs;
    recording.windows.push_back(seen);
    recording.openWindows[window] = recording.windows.size() - 1;
}

// A window the run asked to close went when asked: at once when the run's first read of its
// caption after the asking found it gone, else as long afterwards as the recording saw it stay.
// The recording's own looks do not count: only what the run read decides its error levels.
void RecordingContext::windowGoes(SeenWindow& window) {
    std::uint64_t now = nowMs();
    window.closesAtMs = now;
    if (window.askedToCloseAtMs)
        window.closeTakesMs = window.seenSinceAsked ? now - std::min(now, *window.askedToCloseAtMs) : 0;
}

// A newcomer is taken to have come right after the last look that did not see it, the earliest
// time that agrees with all the run saw: the replay's looks need not fall where the run's did.
void RecordingContext::lookOverWindows(WindowHandle from) {
    std::uint64_t now = nowMs();
    std::uint64_t cameAt = windowsLooked ? std::min(now, lastLookMs + 1) : 0;
    std::set<WindowHandle> present;
    WindowHandle window = inner.desktopWindows.firstAtLevel(from);
    for (int n = 0; window != 0 && n < mostWindowsLookedOver; ++n, window = inner.desktopWindows.nextAtLevel(window)) {
        if (window == mainWindow) continue;
        present.insert(window);
        noteWindow(window, inner.windows.windowText(window), inner.desktopWindows.className(window), cameAt, false);
    }
    for (auto open = recording.openWindows.begin(); open != recording.openWindows.end();) {
        if (present.count(open->first)) {
            ++open;
            continue;
        }
        windowGoes(recording.windows[open->second]);
        open = recording.openWindows.erase(open);
    }
    windowsLooked = true;
    lastLookMs = now;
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
    auto open = context_.recording.openWindows.find(window);
    if (open != context_.recording.openWindows.end()) {
        context_.recording.windowsLookedAt.insert(window);
        const SeenWindow& seen = context_.recording.windows[open->second];
        context_.noteWindow(window, text, seen.className, context_.nowMs(), true);
    }
    return text;
}

bool RecordedWindows::postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    bool posted = context_.inner.windows.postMessage(window, message, wParam, lParam);
    bool closing = message == winapi::WM_CLOSE || message == winapi::WM_QUIT;
    if (posted && window == context_.mainWindow && closing) context_.ownClosePosted = true;
    auto open = context_.recording.openWindows.find(window);
    if (posted && closing && open != context_.recording.openWindows.end()) {
        SeenWindow& seen = context_.recording.windows[open->second];
        if (!seen.askedToCloseAtMs) seen.askedToCloseAtMs = context_.nowMs();
    }
    return posted;
}

WindowHandle RecordedDesktopWindows::firstAtLevel(WindowHandle window) {
    context_.lookOverWindows(window);
    return context_.inner.desktopWindows.firstAtLevel(window);
}

std::string RecordedDesktopWindows::className(WindowHandle window) {
    std::string name = context_.inner.desktopWindows.className(window);
    if (context_.recording.openWindows.count(window)) context_.recording.windowsLookedAt.insert(window);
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
