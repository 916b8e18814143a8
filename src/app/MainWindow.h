// MainWindow: the program's only top-level window. While a script runs it is an icon captioned
// with the script's name; its set-up runs the whole script; it refuses to be opened, takes
// dropped files, and ends the program when it is closed.
#pragma once

#include "app/TraceLog.h"
#include "base/Interpreter.h"
#include "engine/ScriptEngine.h"
#include "windows/MainWindowClass.h"

#include <string>

namespace zemok {

class MainWindow : public MainWindowHandlers {
  public:
    static constexpr const char* className = mainWindowClassName;

    // Gives the state its start-up values and reads the command line and zemok.ini.
    MainWindow(Platform& platform, std::string_view commandLine);

    // Creates the window and runs its set-up, which runs the script.
    void createAndSetUp();

    bool onQueryOpen() override;
    IconHandle onQueryDragIcon() override;
    void onDropFile(const std::string& firstFile) override;
    bool onSysCommand(unsigned id) override;
    int onClose() override;
    void onDestroy() override;
    int exitCode() override;

    Interpreter& interpreter() { return interpreter_; }
    ScriptEngine& engine() { return engine_; }

  private:
    void setUp();
    void showAsIcon();
    void storeParameters();
    void releaseOwnedState();
    void startTraceLog();
    void stopScript();

    Interpreter interpreter_;
    ScriptEngine engine_;
    std::string commandLine_;
    std::unique_ptr<TraceLog> traceLog_; // none unless zemok.ini asks for one
    bool running_ = false;               // the script is running inside set-up
    bool releasePending_ = false;        // destroyed while running: release once run has returned
};

} // namespace zemok
