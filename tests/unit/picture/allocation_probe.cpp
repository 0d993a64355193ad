// Replaces the program's operator new so that a test can see the largest single block
// that our code asks for. libpng and libjpeg take their memory with malloc: with MinGW the
// linker sends every call of malloc through the probe too (the CMake file asks it to).
#include <cstdlib>
#include <new>

#include "allocation_probe.h"
#include "picture_fixtures.h"

namespace {
size_t largest = 0;
void Note(size_t size) {
    if (size > largest) largest = size;
}
}  // namespace

#ifdef ALLOCATION_PROBE_SEES_MALLOC
extern "C" void* __real_malloc(size_t size);
extern "C" void* __wrap_malloc(size_t size) {
    Note(size);
    return __real_malloc(size);
}
#endif

void* operator new(size_t size) {
    Note(size);
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }

namespace picture_fixtures {

size_t LargestAllocationDuring(const std::function<void()>& work) {
    largest = 0;
    work();
    return largest;
}

::testing::AssertionResult RefusedCheaply(const picture_writers::Bytes& bytes) {
    bool decoded = false;
    const size_t most = LargestAllocationDuring([&] { decoded = Decode(bytes).has_value(); });
    if (decoded) return ::testing::AssertionFailure() << "decoded";
    if (most >= kSmallAllocation) return ::testing::AssertionFailure() << "allocated " << most << " bytes at once";
    return ::testing::AssertionSuccess();
}

}  // namespace picture_fixtures
