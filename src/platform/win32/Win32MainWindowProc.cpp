// The main window's procedure: decodes the messages and hands them to the interpreter's handlers.
#include "platform/win32/Win32Windows.h"

#include <shellapi.h>

namespace zemok::win32 {

namespace {

MainWindowHandlers* handlersOf(HWND window) {
    return reinterpret_cast<MainWindowHandlers*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// The extra message of the window, set once it is made; none before.
LRESULT answerExtra(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* extra = reinterpret_cast<const ExtraWindowMessage*>(GetWindowLongPtrA(window, 0));
    if (extra && extra->message != 0 && message == extra->message) return extra->answer(window, wParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

void paintIcon(HWND window, MainWindowHandlers& handlers) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    SetMapMode(dc, MM_TEXT);
    DefWindowProcA(window, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    if (IconHandle icon = handlers.onQueryDragIcon()) DrawIcon(dc, 0, 0, reinterpret_cast<HICON>(icon));
    EndPaint(window, &paint);
}

void takeDrop(HDROP drop, MainWindowHandlers& handlers) {
    char name[256] = "";
    DragQueryFileA(drop, 0, name, sizeof name);
    DragFinish(drop);
    handlers.onDropFile(name);
}

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    MainWindowHandlers* handlers = handlersOf(window);
    if (!handlers) return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_PAINT:
        if (!IsIconic(window)) break;
        paintIcon(window, *handlers);
        return 0;
    case WM_QUERYOPEN: return handlers->onQueryOpen() ? 1 : 0;
    case WM_QUERYDRAGICON: return static_cast<LRESULT>(handlers->onQueryDragIcon());
    case WM_DROPFILES: takeDrop(reinterpret_cast<HDROP>(wParam), *handlers); return 0;
    case WM_SYSCOMMAND:
        if (handlers->onSysCommand(static_cast<unsigned>(wParam))) return 0;
        break;
    case WM_CLOSE:
        // The process ends at once with the core's exit code and leaves the window to the
        // system. DestroyWindow would hide it first (on an X server without a window manager
        // Wine then waits 2 s for a state change no one confirms), and a quit message could be
        // taken by a modal loop still running, such as a system menu the user opened and left
        // (Wine's menu loop takes it and goes on).
        ExitProcess(static_cast<UINT>(handlers->onClose()));
    case WM_DESTROY:
        handlers->onDestroy();
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        PostQuitMessage(handlers->exitCode());
        return 0;
    default: return answerExtra(window, message, wParam, lParam);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

WindowHandle Win32Windows::createMainWindow(const MainWindowSpec& spec, MainWindowHandlers& handlers) {
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = mainWindowProc;
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hInstance = instance_;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = spec.className.c_str();
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, spec.className.c_str(), spec.title.c_str(), spec.style, spec.x, spec.y, spec.width,
                                  spec.height, nullptr, nullptr, instance_, &handlers);
    if (window && extra_.message != 0) SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(&extra_));
    return fromHwnd(window);
}

} // namespace zemok::win32
