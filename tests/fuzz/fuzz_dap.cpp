// The debug adapter as an editor, or anything posing as one, drives it: any bytes are read as
// its input, framing and all, by a whole session on a folder of its own. The folder holds a
// script on a mapped drive, a scenario that maps it (with a share's password and write-back),
// and beside them a folder no scenario maps, with a link to it from the drive. After each input
// nothing outside the mapped drive may have changed, and no output (messages and the standard
// error) may hold the share's password or the unmapped folder's file, unless the input itself
// named them.
#include "FuzzCheck.h"
#include "dry/dap/DapSession.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const password = "PW4FUZZ7";     // the scenario's share password: always masked
const char* const unmapped = "NOTMAPPED5";   // in a file of the folder no scenario maps
const char* const unmappedFolder = "beside"; // that folder's name

const char* const script = "SET $A=%1\r\n"
                           "IF EXIST C:\\DATA.TXT COPY C:\\DATA.TXT C:\\OUT\\COPY.TXT\r\n"
                           "COPY C:\\DATA.TXT C:\\NEW.TXT\r\nDEL C:\\OLD.TXT\r\nMD C:\\MADE\r\n"
                           "SET C:\\APP.INI|S|K=%$A%\r\nNETADD LPT2 \\\\SRV\\LASER\r\n"
                           "MESSAGE Who\r\nName?\r\n.ASK $NAME\r\n"
                           "RUN NOTEPAD.EXE\r\nWAITOPEN 5 Notepad\r\nWAIT 3600\r\n"
                           "IF %$A%==again GOTO END\r\n:END\r\n";

void write(const fs::path& path, const std::string& data) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << data;
}

// Every entry under `top` but the mapped drive's, with a file's bytes and a link's target.
std::map<std::string, std::string> treeOutsideTheDrive(const fs::path& top) {
    std::map<std::string, std::string> tree;
    for (fs::recursive_directory_iterator it(top), end; it != end; ++it) {
        std::string name = fs::relative(it->path(), top).string();
        if (name == "c" || name.rfind("c/", 0) == 0) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::string data = it->is_symlink()        ? "-> " + fs::read_symlink(it->path()).string()
                           : it->is_regular_file() ? std::string(std::istreambuf_iterator<char>(in), {})
                                                   : "/";
        tree[name] = data;
    }
    return tree;
}

// The folder of the session: made once; the drive made again before every input, since a
// session may write back into it.
struct Stage {
    fs::path top;
    std::map<std::string, std::string> outside;

    Stage() {
        char name[] = "/tmp/zemok-fuzz-dap-XXXXXX";
        top = mkdtemp(name);
        write(top / "job.scenario", std::string("[drives]\nC = c\n[run]\nwrite back = yes\nline limit = 200\n"
                                                "time limit = 2h\n[share \\\\SRV\\LASER]\npassword = ") +
                                        password + "\n[program NOTEPAD.EXE]\nruns = 1m\nwindow = Notepad\n");
        write(top / unmappedFolder / "THERE.TXT", std::string(unmapped) + "\n");
        outside = treeOutsideTheDrive(top);
    }
    ~Stage() { fs::remove_all(top); }
    void resetDrive() {
        fs::remove_all(top / "c");
        write(top / "c" / "JOB.SCR", script);
        write(top / "c" / "DATA.TXT", "data\r\n");
        write(top / "c" / "OLD.TXT", "old\r\n");
        fs::create_directory(top / "c" / "OUT");
        fs::create_directory_symlink("../" + std::string(unmappedFolder), top / "c" / "LINK");
    }
};

// The whole output of a file descriptor written from its start.
std::string contentOf(int fd) {
    std::string text;
    char chunk[65536];
    lseek(fd, 0, SEEK_SET);
    for (long got; (got = ::read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(got));
    return text;
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Session {
    int in, out;
    std::ostringstream err;
    int code = -1;
};

void* serve(void* argument) {
    auto& session = *static_cast<Session*>(argument);
    zemok::dry::dap::DapChannel channel(session.in, session.out);
    zemok::dry::dap::DapSession dap(channel, session.err);
    session.code = dap.serve();
    return nullptr;
}

// The session runs on a thread with a stack of a size a session never needs (a tenth of the
// process's usual 8 MB): what an input nests, no handling may recurse into, and a short input
// shows it here where a long one would be needed on the full stack.
void serveOnSmallStack(Session& session) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 800 * 1024);
    pthread_t thread;
    FUZZ_CHECK(pthread_create(&thread, &attributes, serve, &session) == 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stage stage;
    std::string input(reinterpret_cast<const char*>(data), size);
    // A name that climbs out of the folder or starts at the host's root (also as a JSON escape)
    // could make a session write back to any host folder: such inputs are not run.
    if (holds(input, "..") || holds(input, "\"/") || holds(input, "\\u") || holds(input, "\\/") || holds(input, "\"~"))
        return 0;
    stage.resetDrive();
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    FUZZ_CHECK(in && out);
    FUZZ_CHECK(std::fwrite(input.data(), 1, input.size(), in) == input.size() || input.empty());
    std::fflush(in);
    lseek(fileno(in), 0, SEEK_SET);
    Session session{fileno(in), fileno(out), {}};
    int saved = open(".", O_RDONLY); // launch names are taken from the stage's folder
    FUZZ_CHECK(saved >= 0 && chdir(stage.top.c_str()) == 0);
    serveOnSmallStack(session);
    FUZZ_CHECK(fchdir(saved) == 0);
    close(saved);
    std::string said = contentOf(fileno(out)) + session.err.str();
    std::fclose(in);
    std::fclose(out);
    FUZZ_CHECK(session.code == 0 || session.code == 2);
    FUZZ_CHECK(treeOutsideTheDrive(stage.top) == stage.outside);
    if (!holds(input, password)) FUZZ_CHECK(!holds(said, password));
    if (!holds(input, unmappedFolder) && !holds(input, "LINK")) FUZZ_CHECK(!holds(said, unmapped));
    return 0;
}
