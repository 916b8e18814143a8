// The profile services' and the global atom table's contract: reading and writing a private INI
// file, deleting keys and sections, letter case, a missing file; atoms' case, length and deletion.
#include "ContractFixture.h"

namespace zemok::contract {
namespace {

using ProfileContract = Contract;
using AtomContract = Contract;

TEST_F(ProfileContract, WriteReadAndDelete) {
    std::string ini = path("TEST.INI");
    Profiles& profiles = platform.profiles;
    EXPECT_EQ(profiles.readPrivate(ini, "Section", "Key", "default"), "default"); // no such file
    ASSERT_TRUE(profiles.writePrivate(ini, "Section", std::string("Key"), std::string("Value")));
    ASSERT_TRUE(profiles.writePrivate(ini, "Section", std::string("Other"), std::string("2")));
    ASSERT_TRUE(profiles.writePrivate(ini, "Second", std::string("K"), std::string("v")));
    struct Row {
        const char* section;
        const char* key;
        const char* value;
    } const rows[] = {
        {"Section", "Key", "Value"}, {"SECTION", "key", "Value"}, {"section", "OTHER", "2"},
        {"Second", "K", "v"},        {"Section", "None", "-"},    {"None", "Key", "-"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(profiles.readPrivate(ini, row.section, row.key, "-"), row.value) << row.section << "." << row.key;

    ASSERT_TRUE(profiles.writePrivate(ini, "section", std::string("KEY"), std::nullopt)); // the key goes
    EXPECT_EQ(profiles.readPrivate(ini, "Section", "Key", "-"), "-");
    EXPECT_EQ(profiles.readPrivate(ini, "Section", "Other", "-"), "2");
    ASSERT_TRUE(profiles.writePrivate(ini, "SECTION", std::nullopt, std::nullopt)); // the section goes
    EXPECT_EQ(profiles.readPrivate(ini, "Section", "Other", "-"), "-");
    EXPECT_EQ(profiles.readPrivate(ini, "Second", "K", "-"), "v");
}

// The interpreter reads a value of its own INI files into 255 characters and one of WIN.INI into
// 1023: the rest is not read.
TEST_F(ProfileContract, LongValuesAreReadAsFarAsTheirBuffersGo) {
    std::string ini = path("LONG.INI");
    Profiles& profiles = platform.profiles;
    ASSERT_TRUE(profiles.writePrivate(ini, "S", std::string("K"), std::string(300, 'v')));
    EXPECT_EQ(profiles.readPrivate(ini, "S", "K", ""), std::string(255, 'v'));
    ASSERT_TRUE(profiles.writeProfile("ZemokContract", std::string("Long"), std::string(1100, 'w')));
    EXPECT_EQ(profiles.readProfile("ZemokContract", "Long", ""), std::string(1023, 'w'));
    ASSERT_TRUE(profiles.writeProfile("ZemokContract", std::nullopt, std::nullopt));
    EXPECT_EQ(profiles.readProfile("ZemokContract", "Long", "-"), "-");
}

TEST_F(ProfileContract, WinIniKeyNamesAndItsCache) {
    Profiles& profiles = platform.profiles;
    ASSERT_TRUE(profiles.writeProfile("ZemokContract", std::string("First"), std::string("1")));
    ASSERT_TRUE(profiles.writeProfile("ZemokContract", std::string("Second"), std::string("2")));
    EXPECT_EQ(profiles.winIniKeyList("ZemokContract", "none", 256), std::string("First\0Second\0", 13));
    EXPECT_EQ(profiles.winIniKeyList("ZemokContractNone", "none", 256), "none");
    profiles.flushWinIni();
    EXPECT_EQ(profiles.readProfile("ZemokContract", "Second", "-"), "2");
    ASSERT_TRUE(profiles.writeProfile("ZemokContract", std::nullopt, std::nullopt));
    EXPECT_EQ(profiles.winIniKeyList("ZemokContract", "none", 256), "none");
}

// A text handed to the system's zero-terminated calls ends at its first NUL.
TEST_F(ProfileContract, AValueEndsAtItsNul) {
    std::string ini = path("NUL.INI");
    ASSERT_TRUE(platform.profiles.writePrivate(ini, "Sec", std::string("Key"), std::string("kept\0cut", 8)));
    EXPECT_EQ(platform.profiles.readPrivate(ini, "Sec", "Key", ""), "kept");
    EXPECT_EQ(platform.atoms.addAtom(std::string("\0not empty", 10)), 0); // an empty text has no atom
}

TEST_F(AtomContract, CaseLengthAndDeletion) {
    Atoms& atoms = platform.atoms;
    Atom atom = atoms.addAtom("Zemok Contract Atom");
    ASSERT_NE(atom, 0);
    EXPECT_EQ(atoms.addAtom("ZEMOK CONTRACT ATOM"), atom);  // letter case ignored, one more reference
    EXPECT_EQ(atoms.atomName(atom), "Zemok Contract Atom"); // as first added
    EXPECT_TRUE(atoms.deleteAtom(atom));
    EXPECT_EQ(atoms.atomName(atom), "Zemok Contract Atom"); // one reference left
    EXPECT_TRUE(atoms.deleteAtom(atom));
    EXPECT_EQ(atoms.atomName(atom), "");

    Atom longest = atoms.addAtom("Z" + std::string(254, 'x'));
    EXPECT_NE(longest, 0);
    EXPECT_EQ(atoms.atomName(longest).size(), 255u);
    atoms.deleteAtom(longest);
    EXPECT_EQ(atoms.addAtom("Z" + std::string(255, 'x')), 0); // 256 characters: refused
}

} // namespace
} // namespace zemok::contract
