// The test program's own operator new and delete: malloc and free, with a switch that makes
// every allocation fail. All forms are replaced together, so each allocation is released by
// the same allocator that made it (the sanitizers check that).
#include "support/FailingAllocations.h"

#include <cstdlib>
#include <new>

namespace {

bool allocationsFail = false;

void* allocate(std::size_t size) {
    if (allocationsFail) throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

} // namespace

namespace zemok::test {

FailingAllocations::FailingAllocations() { allocationsFail = true; }
FailingAllocations::~FailingAllocations() { allocationsFail = false; }

} // namespace zemok::test

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
