// Running out of memory on purpose: while a FailingAllocations lives, every operator new throws
// std::bad_alloc. Keep its scope to the one call under test (the test's own checks allocate).
#pragma once

namespace zemok::test {

class FailingAllocations {
  public:
    FailingAllocations();
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
};

} // namespace zemok::test
