// The program services' contract: what a start answers for a missing program and for a
// document no program is associated with.
#include "ContractFixture.h"

namespace zemok::contract {
namespace {

using ProgramContract = Contract;

TEST_F(ProgramContract, StartsThatFail) {
    makeFile("DOC.ZQX");
    constexpr int fileNotFound = 2, noAssociation = 31;
    struct Row {
        std::string file;
        int result;
    } const rows[] = {
        {path("MISSING.EXE"), fileNotFound},
        {path("DOC.ZQX"), noAssociation},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(platform.programs.shellExecute(0, "open", row.file, "", "", 1), row.result) << row.file;
        ProgramStart start = platform.programs.startProgram(0, row.file, "", "", 1);
        EXPECT_EQ(start.result, row.result) << row.file;
        EXPECT_EQ(start.process, 0u) << row.file;
    }
}

} // namespace
} // namespace zemok::contract
