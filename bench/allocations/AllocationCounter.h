#pragma once
// Counts the heap allocations this program makes through operator new (the replacement
// lives in AllocationCounter.cpp and so only in this benchmark program).

#include <cstdint>

namespace bench {

std::uint64_t AllocationsSoFar();

}  // namespace bench
