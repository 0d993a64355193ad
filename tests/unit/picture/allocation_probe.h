// How much memory a piece of work asks for at once, through operator new, and where the
// build defines ALLOCATION_PROBE_SEES_MALLOC (MinGW), through malloc too: libpng's and
// libjpeg's own blocks. Other compilers' static C runtimes give no way in.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include "picture_writers.h"

namespace picture_fixtures {

// The largest block that work allocated with operator new.
size_t LargestAllocationDuring(const std::function<void()>& work);

// More than any header needs; far less than any refused picture's pixels.
constexpr size_t kSmallAllocation = 1 << 20;

// Success when the readers refuse the bytes without allocating a large block first.
::testing::AssertionResult RefusedCheaply(const picture_writers::Bytes& bytes);

}  // namespace picture_fixtures
