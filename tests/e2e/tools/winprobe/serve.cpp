#include "serve.h"

#include "commands.h"
#include "text.h"
#include "window_facts.h"

#include <windows.h>

#include <cstdio>

namespace winprobe {

namespace {

constexpr DWORD kWakeMs = 100; // a look at the directory even if no change was signalled
constexpr int kWriteAttempts = 10;
constexpr DWORD kRetryMs = 50;

bool exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Sleeps until the request is there; false when the directory went away first.
bool awaitRequest(const std::string& directory, const std::string& request, HANDLE change) {
    while (!exists(request)) {
        if (!exists(directory)) return false;
        if (change == INVALID_HANDLE_VALUE) {
            Sleep(10);
            continue;
        }
        WaitForSingleObject(change, kWakeMs);
        FindNextChangeNotification(change);
    }
    return true;
}

// The request's first line, without its line end.
std::string readRequest(const std::string& path) {
    std::string line;
    if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
        for (int c; (c = std::fgetc(in)) != EOF && c != '\n';)
            line += static_cast<char>(c);
        std::fclose(in);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

int answerRequest(const Args& fields, Answer& answer) {
    if (fields.size() == 1 && fields[0] == "quit") return kDone;
    const Command* command = fields.empty() ? nullptr : findCommand(fields[0]);
    if (!command || !command->served) {
        std::fprintf(stderr, "winprobe serve: no such command: %s\n", fields.empty() ? "" : fields[0].c_str());
        return kUsage;
    }
    const int result = command->handler(Args(fields.begin() + 1, fields.end()), answer);
    if (result == kUsage) std::fprintf(stderr, "winprobe serve: wrong arguments for %s\n", fields[0].c_str());
    return result;
}

// Writes the text to N.part and renames it N.ans. A failure is told with its error code.
bool writeFileOnce(const std::string& base, const std::string& text) {
    const std::string part = base + ".part";
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (!out) {
        std::fprintf(stderr, "winprobe serve: cannot create %s (error %lu)\n", part.c_str(), GetLastError());
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "winprobe serve: cannot write %s\n", part.c_str());
        return false;
    }
    if (MoveFileExA(part.c_str(), (base + ".ans").c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    std::fprintf(stderr, "winprobe serve: cannot rename %s (error %lu)\n", part.c_str(), GetLastError());
    return false;
}

// Runs the request once, then writes its answer; a file operation that fails is tried again a
// few times, since the command cannot be undone and the caller waits for its answer.
bool writeAnswer(const std::string& base, const Args& fields) {
    Answer answer;
    const int result = answerRequest(fields, answer);
    answer.put(record({"result", std::to_string(result)}));
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        if (writeFileOnce(base, answer.text)) return true;
        Sleep(kRetryMs);
    }
    return false;
}

} // namespace

int serve(const std::string& directory) {
    HANDLE change = FindFirstChangeNotificationA(directory.c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    int result = kDone;
    for (unsigned long n = 1;; ++n) {
        const std::string base = directory + "\\" + std::to_string(n);
        if (!awaitRequest(directory, base + ".req", change)) break;
        endIfDesktopGone(); // before the request is taken: the caller asks the next server
        const Args fields = splitFields(readRequest(base + ".req"));
        DeleteFileA((base + ".req").c_str());
        if (!writeAnswer(base, fields)) {
            std::fprintf(stderr, "winprobe serve: cannot write %s.ans\n", base.c_str());
            result = kNotFound;
            break;
        }
        if (fields.size() == 1 && fields[0] == "quit") break;
    }
    if (change != INVALID_HANDLE_VALUE) FindCloseChangeNotification(change);
    return result;
}

} // namespace winprobe
