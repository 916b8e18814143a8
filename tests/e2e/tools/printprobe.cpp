// printprobe: reads and sets the printer settings the end-to-end tests of PRINTER and PRINT look
// at, through the same services zemok.exe uses.
//
//   printprobe default                       the default printer (GetDefaultPrinter)
//   printprobe printers                      every printer the spooler lists (EnumPrinters)
//   printprobe get <section> <key>           a WIN.INI value (GetProfileString); "*" for the key list
//   printprobe set <section> <key> <value>   writes a WIN.INI value and flushes; value "-" deletes the key
//
// Output is one record a line, fields separated by tabs:
//   default <name>  |  printer <name> <port> <driver>  |  value <text>  |  key <name>
// Exit codes: 0 done, 1 not found or refused, 2 wrong use.

#include <windows.h>

#include <winspool.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kDone = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;

int printDefault() {
    DWORD size = 0;
    GetDefaultPrinterA(nullptr, &size);
    if (size == 0) return kNotFound;
    std::vector<char> name(size + 1, '\0');
    if (!GetDefaultPrinterA(name.data(), &size)) return kNotFound;
    std::printf("default\t%s\n", name.data());
    return kDone;
}

int printPrinters() {
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD needed = 0, count = 0;
    EnumPrintersA(flags, nullptr, 2, nullptr, 0, &needed, &count);
    std::vector<BYTE> buffer(needed + 1);
    if (needed && !EnumPrintersA(flags, nullptr, 2, buffer.data(), needed, &needed, &count)) return kNotFound;
    const auto* printers = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
    for (DWORD i = 0; needed && i < count; ++i)
        std::printf("printer\t%s\t%s\t%s\n", printers[i].pPrinterName, printers[i].pPortName, printers[i].pDriverName);
    return kDone;
}

int printValue(const char* section, const char* key) {
    std::vector<char> buffer(32768, '\0');
    bool list = std::strcmp(key, "*") == 0;
    DWORD n =
        GetProfileStringA(section, list ? nullptr : key, "\x01", buffer.data(), static_cast<DWORD>(buffer.size()));
    if (!list) {
        if (std::strcmp(buffer.data(), "\x01") == 0) return kNotFound;
        std::printf("value\t%s\n", buffer.data());
        return kDone;
    }
    for (DWORD at = 0; at < n && buffer[at]; at += static_cast<DWORD>(std::strlen(&buffer[at])) + 1)
        if (buffer[at] != '\x01') std::printf("key\t%s\n", &buffer[at]);
    return kDone;
}

int setValue(const char* section, const char* key, const char* value) {
    bool ok = WriteProfileStringA(section, key, std::strcmp(value, "-") == 0 ? nullptr : value) != 0;
    WriteProfileStringA(nullptr, nullptr, nullptr);
    return ok ? kDone : kNotFound;
}

} // namespace

int main(int argc, char** argv) {
    std::string command = argc >= 2 ? argv[1] : "";
    if (command == "default" && argc == 2) return printDefault();
    if (command == "printers" && argc == 2) return printPrinters();
    if (command == "get" && argc == 4) return printValue(argv[2], argv[3]);
    if (command == "set" && argc == 5) return setValue(argv[2], argv[3], argv[4]);
    std::fprintf(stderr, "usage: printprobe default | printers | get SECTION KEY | set SECTION KEY VALUE\n");
    return kUsage;
}
