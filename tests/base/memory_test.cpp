/*
 * Checks the allocation functions and what happens when memory runs out. Allocation, reallocation
 * and release go through replaceable hooks, and failures end in fatalError, which writes to stderr
 * or calls the panic hook and then exits with status 2. The hooks are global, so the fixture
 * clears them after each test. Tests that end the process run their statement in a child process
 * through EXPECT_EXIT, so hooks set there do not reach the parent.
 */
#include "base/memory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/fatal.h"

namespace quarv {
namespace {

void* failingAllocate(std::size_t) {
  return nullptr;
}
void* failingReallocate(void*, std::size_t) {
  return nullptr;
}

// The hooks are plain functions without a context argument, so the counters have to be globals.
// The test that uses them resets them first.
int allocations = 0;
int frees = 0;
void* countingAllocate(std::size_t size) {
  ++allocations;
  return std::malloc(size);
}
// Does not count, so growing a block leaves the allocation counter unchanged.
void* countingReallocate(void* block, std::size_t size) {
  return std::realloc(block, size);
}
void countingFree(void* block) {
  ++frees;
  std::free(block);
}

void printPanic(const char* message) {
  std::fprintf(stderr, "hook: %s\n", message);
}

class MemoryTest : public ::testing::Test {
 protected:
  // Without this reset, a hook set by one test would still serve the next.
  void TearDown() override {
    setAllocatorHooks(nullptr, nullptr, nullptr);
    setPanicHook(nullptr);
  }
};

TEST_F(MemoryTest, AllocatedBlocksCanBeResizedKeepingTheirBytes) {
  auto* block = static_cast<char*>(allocMemory(4));
  // Four bytes include the terminator, which the string comparison after the move relies on.
  std::memcpy(block, "abc", 4);
  block = static_cast<char*>(reallocMemory(block, 4096));
  EXPECT_STREQ(block, "abc");
  freeMemory(block);
}

TEST_F(MemoryTest, ReallocatingANullBlockAllocatesAndFreeingNullIsHarmless) {
  void* block = reallocMemory(nullptr, 16);
  ASSERT_NE(block, nullptr);
  freeMemory(block);
  freeMemory(nullptr);
}

TEST_F(MemoryTest, ClearMemoryZeroesExactlyTheGivenBytes) {
  // The first and last bytes are guards that must survive. Comparing with memcmp matters because a
  // string comparison would stop at the first zero.
  char bytes[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  clearMemory(bytes + 1, 4);
  EXPECT_EQ(std::memcmp(bytes, "x\0\0\0\0x", 6), 0);
}

TEST_F(MemoryTest, InstalledHooksServeEveryAllocationAndFree) {
  allocations = frees = 0;
  setAllocatorHooks(countingAllocate, countingReallocate, countingFree);
  void* block = allocMemory(8);
  block = reallocMemory(block, 64);
  freeMemory(block);
  EXPECT_EQ(allocations, 1);
  EXPECT_EQ(frees, 1);
}

using MemoryDeathTest = MemoryTest;

// The alias keeps the same fixture under a name ending in DeathTest, which makes googletest run
// these tests before the others.
TEST_F(MemoryDeathTest, FailedAllocationEndsTheProcessWithStatusTwo) {
  EXPECT_EXIT(
      {
        setAllocatorHooks(failingAllocate, failingReallocate, nullptr);
        allocMemory(32);
      },
      ::testing::ExitedWithCode(2), "Fatal error: Out of memory!\n");
}

// The block is allocated before the failing hook is set, so it is the reallocation that fails.
TEST_F(MemoryDeathTest, FailedReallocationEndsTheProcessWithStatusTwo) {
  EXPECT_EXIT(
      {
        void* block = allocMemory(8);
        setAllocatorHooks(nullptr, failingReallocate, nullptr);
        reallocMemory(block, 64);
      },
      ::testing::ExitedWithCode(2), "Fatal error: Out of memory!\n");
}

TEST_F(MemoryDeathTest, FailingOperatorNewTakesTheSameFatalPath) {
  EXPECT_EXIT(
      {
        installOutOfMemoryHandler();
        // What operator new does when its allocation fails.
        std::get_new_handler()();
      },
      ::testing::ExitedWithCode(2), "Fatal error: Out of memory!\n");
}

// The anchors require the hook's line to be all of stderr: neither the usual "Fatal error:" text
// nor the line after allocMemory may appear.
TEST_F(MemoryDeathTest, OutOfMemoryGoesToThePanicHookAndStillEndsTheProcess) {
  EXPECT_EXIT(
      {
        setPanicHook(printPanic);
        setAllocatorHooks(failingAllocate, failingReallocate, nullptr);
        allocMemory(32);
        std::fputs("allocation returned\n", stderr);
      },
      ::testing::ExitedWithCode(2), "^hook: Out of memory!\n$");
}

// The message ends in one line break and fatalError adds another, hence the two at the end.
TEST_F(MemoryDeathTest, FatalErrorWritesItsMessageAndExitsWithTwo) {
  EXPECT_EXIT(fatalError("\nPanic - tree has lost its integrity\n"), ::testing::ExitedWithCode(2),
              "Fatal error: \nPanic - tree has lost its integrity\n\n");
}

TEST_F(MemoryDeathTest, ABrokenTreeReachesThePanicHookBeforeTheProcessEnds) {
  EXPECT_EXIT(
      {
        setPanicHook(printPanic);
        fatalError("\nPanic - tree has lost its integrity\n");
      },
      ::testing::ExitedWithCode(2), "^hook: \nPanic - tree has lost its integrity\n\n$");
}

}  // namespace
}  // namespace quarv
