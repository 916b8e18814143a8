// File-type detection of arbitrary bytes: the file is read through the simulated desktop as the
// script loader and IF EXIST read it, and the bytes are classified directly as well.
#include "FuzzCheck.h"
#include "files/FileType.h"
#include "platform/sim/SimProcess.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static zemok::sim::SimDesktop desktop;
    static zemok::sim::SimProcess process(desktop);
    static const std::set<std::string> words = {"PS", "PCL", "TXT", "UNIX", "MAC", "BIN", "OTHER", "ERROR"};
    std::string bytes(reinterpret_cast<const char*>(data), size);
    desktop.addFile("C:\\DATA\\F.BIN", bytes);
    std::string type = zemok::detectFileType(process.platform().files, "C:\\DATA\\F.BIN");
    FUZZ_CHECK(words.count(type) == 1);
    FUZZ_CHECK(type != "ERROR");
    FUZZ_CHECK(size >= 3 || type == "OTHER");
    if (size >= 3) {
        std::string head = bytes.substr(0, zemok::fileTypeWindow);
        FUZZ_CHECK(zemok::classifyFileHead(head) == type);
    }
    return 0;
}
