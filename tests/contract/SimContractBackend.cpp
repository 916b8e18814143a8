// The contract's backend natively: a simulated desktop with one program on it.
#include "ContractBackend.h"
#include "platform/sim/SimProcess.h"

namespace zemok::contract {

namespace {

class SimContractBackend : public ContractBackend {
  public:
    SimContractBackend() { desktop_.addDirectory("Z:\\"); } // as Wine's drive Z:
    Platform& platform() override { return process_.platform(); }
    std::string workDirectory() override {
        desktop_.addDirectory("C:\\CONTRACT");
        return "C:\\CONTRACT";
    }
    bool underWine() override { return false; }
    // Every copy on the desktop shares its one atom table and lock.
    void otherCopyHoldsGlobalsLock(bool hold) override {
        if (hold)
            desktop_.atoms.lockGlobals(0);
        else
            desktop_.atoms.unlockGlobals();
    }

    std::string endingProgram() override {
        std::string name = desktop_.systemDirectory + "\\CMD.EXE";
        sim::SimProgram program;
        program.runsForMs = 30;
        desktop_.programs.add(name, program);
        return name;
    }

    // The desktop's own moves and removals pass over what its programs hold open.
    bool behindTheSystem(const std::string& from, const std::string& to) override {
        if (to.empty()) return desktop_.removeFile(from);
        desktop_.moveFile(from, to);
        return true;
    }

  private:
    sim::SimDesktop desktop_;
    sim::SimProcess process_{desktop_};
};

} // namespace

std::unique_ptr<ContractBackend> makeBackend() { return std::make_unique<SimContractBackend>(); }

} // namespace zemok::contract
