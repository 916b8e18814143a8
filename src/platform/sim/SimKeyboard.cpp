/*
 * Answers key questions from one constant table, searched by virtual-key code or by scan code. A
 * key press is packed into key data by keyDataOf, and keyNameOf unpacks the scan code from it
 * again to find the name. SimKeyboard adds fault injection on top of that second lookup.
 */
#include "platform/sim/SimKeyboard.h"

namespace zemok::sim {

namespace {

struct Key {
    unsigned virtualKey;
    unsigned scanCode;
    const char* name;
    char character; // 0: none
};

// The letters and digits have the scan codes of their places on the keyboard.
constexpr Key keys[] = {
    {'Q', 16, "Q", 'q'},    {'W', 17, "W", 'w'},    {'E', 18, "E", 'e'},  {'R', 19, "R", 'r'},
    {'T', 20, "T", 't'},    {'Y', 21, "Y", 'y'},    {'U', 22, "U", 'u'},  {'I', 23, "I", 'i'},
    {'O', 24, "O", 'o'},    {'P', 25, "P", 'p'},    {'A', 30, "A", 'a'},  {'S', 31, "S", 's'},
    {'D', 32, "D", 'd'},    {'F', 33, "F", 'f'},    {'G', 34, "G", 'g'},  {'H', 35, "H", 'h'},
    {'J', 36, "J", 'j'},    {'K', 37, "K", 'k'},    {'L', 38, "L", 'l'},  {'Z', 44, "Z", 'z'},
    {'X', 45, "X", 'x'},    {'C', 46, "C", 'c'},    {'V', 47, "V", 'v'},  {'B', 48, "B", 'b'},
    {'N', 49, "N", 'n'},    {'M', 50, "M", 'm'},    {'1', 2, "1", '1'},   {'2', 3, "2", '2'},
    {'3', 4, "3", '3'},     {'4', 5, "4", '4'},     {'5', 6, "5", '5'},   {'6', 7, "6", '6'},
    {'7', 8, "7", '7'},     {'8', 9, "8", '8'},     {'9', 10, "9", '9'},  {'0', 11, "0", '0'},
    {0xBD, 12, "-", '-'},   {0x0D, 28, "Enter", 0}, {0x1B, 1, "Esc", 0},  {0x20, 57, "Space", ' '},
    {0x10, 42, "Shift", 0}, {0x11, 29, "Ctrl", 0},  {0x09, 15, "Tab", 0}, {0x70, 59, "F1", 0},
    {0x61, 79, "Num 1", 0},
};

// Null means the table has no such key; both callers test for it.
const Key* byVirtualKey(unsigned virtualKey) {
    for (const Key& key : keys)
        if (key.virtualKey == virtualKey) return &key;
    return nullptr;
}

} // namespace

std::intptr_t keyDataOf(unsigned virtualKey) {
    const Key* key = byVirtualKey(virtualKey);
    // Shift binds tighter than |, so Q with scan code 16 gives 0x100001.
    return key ? static_cast<std::intptr_t>(1u | key->scanCode << 16) : 0;
}

std::string keyNameOf(std::intptr_t keyData) {
    // Keeps bits 16 to 23 alone, dropping the repeat count below and any flags above: 0x100001
    // gives 16, which is Q.
    unsigned scanCode = static_cast<unsigned>(keyData >> 16) & 0xFFu;
    for (const Key& key : keys)
        if (key.scanCode == scanCode) return key.name;
    return "";
}

std::optional<char> characterOf(unsigned virtualKey) {
    const Key* key = byVirtualKey(virtualKey);
    // Enter is in the table with character 0, so it yields nothing, just as an unknown key does.
    if (!key || key->character == 0) return std::nullopt;
    return key->character;
}

std::string SimKeyboard::keyName(std::intptr_t keyData) {
    // Asked before the lookup, so a call for an unknown key counts in the countdown too.
    if (desktop_.faults.fire(SeamCall::keyName)) return std::string(); // GetKeyNameText found no name
    return keyNameOf(keyData).substr(0, 50);
}

} // namespace zemok::sim
