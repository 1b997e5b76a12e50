#include "drive/allocations.h"

#include <new>

#include <dlfcn.h>

namespace {

thread_local std::uint64_t allocationCount = 0;

/// The operator that ours hides: the standard library's, or a sanitizer's, which thus keeps all its checks.
template <class... Args>
void* CountAndAllocate(const char* symbol, Args... args) {
    static const auto hidden = reinterpret_cast<void* (*)(Args...)>(dlsym(RTLD_NEXT, symbol));
    ++allocationCount;
    return hidden(args...);
}

}  // namespace

std::uint64_t drive::AllocationCount() {
    return allocationCount;
}

// The array and no-throw forms call these two.

void* operator new(std::size_t size) {
    return CountAndAllocate("_Znwm", size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return CountAndAllocate("_ZnwmSt11align_val_t", size, alignment);
}
