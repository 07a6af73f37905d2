#pragma once

#include <cstddef>

namespace quellarion::hostbench {

// Heap allocations made through operator new so far in this process (every thread).
// A program that links allocation_count.cpp replaces the global operator new to count them.
std::size_t allocationsSoFar();

}  // namespace quellarion::hostbench
