// The countdown of every fault injector (the simulated desktop's sweep, the test build's failing
// system calls): makes the n-th next operation fail, once or from then on, and counts the faults
// it fired. Nothing of the shipped program uses it.
#pragma once

namespace zemok {

class FaultCountdown {
  public:
    // n = 1: the next operation fails. persistent: every later one fails too.
    void failAfter(int n, bool persistent = false) {
        countdown_ = n > 0 ? n : 0;
        persistent_ = persistent;
    }
    void clear() { countdown_ = 0; }

    // Called by each operation; true when this one is to fail.
    bool fire() {
        if (countdown_ == 0) return false;
        if (countdown_ > 1) {
            --countdown_;
            return false;
        }
        if (!persistent_) countdown_ = 0;
        ++fired;
        return true;
    }

    int fired = 0; // faults fired so far

  private:
    int countdown_ = 0;
    bool persistent_ = false;
};

} // namespace zemok
