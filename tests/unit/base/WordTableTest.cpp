// The word index the parser uses gives, for every word, the entry the joined table text gives.
#include "base/WordTable.h"
#include "base/CommandId.h"
#include "base/TextOps.h"

#include <gtest/gtest.h>

namespace zemok {
namespace {

TEST(WordIndexTest, FindsTheEntryTheJoinedTableGives) {
    // Being constexpr, the index is built while compiling, so its constructor must stay usable
    // there.
    constexpr WordIndex<commandWordCount> index{commandWords};
    // The joined text has "|" between its words, so a search for "CD|CLOSE" matches across two
    // entries and gives the first. The index has to agree on such spans, and on stray or doubled
    // bars.
    const char* words[] = {
        "CD",
        "WAITOPEN",
        "///",
        "PRINTER",
        "PRINT",
        "RENAME",
        "CD|CLOSE",
        "CD|CLOSE|COPY",
        "WAITCLOSE|WAITOPEN",
        "RD|REM|RENAME",
        "CLOSE|CD",
        "CD|",
        "|CD",
        "WAITOPEN|",
        "CD||CLOSE",
        "",
        "|",
        "||",
        "C",
        "CDX",
        "REMX",
        "cd",
        "PRINT|PRINTER|QUIT|RD",
        "SPLIT|TRACE|WAIT|WAITCLOSE|WAITOPEN|X",
    };
    for (const char* word : words)
        EXPECT_EQ(index.find(word), findTableEntry(commandLookupText, word)) << '"' << word << '"';
    for (const char* word : {"cd", "Cd|close", "waitclose|WaitOpen", "rem", "///", "cd|", "remx"})
        EXPECT_EQ(index.findFolding(word), index.find(upperCase(word))) << '"' << word << '"';
    // The loops only compare two lookups with each other; these fixed values would catch both
    // being wrong alike.
    EXPECT_EQ(index.find("CD|CLOSE"), 0u);
    EXPECT_EQ(index.find("WAITCLOSE|WAITOPEN"), static_cast<std::size_t>(CommandId::WAITCLOSE));
}

} // namespace
} // namespace zemok
