/*
 * Exercises reference counting, class-based downcasts, text helpers, program exit, hook chains and
 * line reading. Tracked objects report their tags through the shared pointer `deleted`, which the
 * fixture aims at its own log, so a test can see which objects were let go and when. The hook test
 * counts calls in a file-level counter that it resets before running its chain.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "event/event.h"
#include "event/event_queue.h"
#include "event/hook.h"
#include "runtime/object.h"
#include "runtime/runtime.h"
#include "stream/stream.h"

namespace {

// Null outside CountedTest, so objects deleted in the other tests record nothing.
std::vector<int>* deleted = nullptr;

class Tracked : public rt::Object {
public:
    static const rt::TClass classInfo;
    explicit Tracked(int tag) : tag(tag) {}
    int Delete() override {
        // Logging the tag rather than a total makes a second release of the same object show up as
        // a repeated entry.
        if (deleted) deleted->push_back(tag);
        return 0;
    }
    int tag;
};
// The second member points at the parent's class info. Together these links form the chain
// MoreTracked, Tracked, rt::Object that the Downcast test relies on.
const rt::TClass Tracked::classInfo{"Tracked", &rt::Object::classInfo};

class MoreTracked : public Tracked {
public:
    static const rt::TClass classInfo;
    using Tracked::Tracked;
};
const rt::TClass MoreTracked::classInfo{"MoreTracked", &Tracked::classInfo};

class CountedTest : public ::testing::Test {
protected:
    void SetUp() override { deleted = &log; }
    void TearDown() override { deleted = nullptr; }
    // GoogleTest builds a new fixture for each test, so the log starts empty. References local to
    // a test body die before TearDown, while the log is still there to write to.
    std::vector<int> log;
};

TEST_F(CountedTest, ReplacingReleasesThePreviousObjectOnceAndFreesItAtZero) {
    rt::Ref<Tracked> held = rt::Make<Tracked>(1);
    rt::Ref<Tracked> other = held;
    held = rt::Make<Tracked>(2);
    EXPECT_TRUE(log.empty()) << "still held by another reference";
    other = nullptr;
    EXPECT_EQ(log, std::vector<int>{1});
    EXPECT_EQ(held->RefCount(), 1);
}

TEST_F(CountedTest, AssigningTheHeldObjectToItselfKeepsItAliveAndItsCountUnchanged) {
    rt::Ref<Tracked> held = rt::Make<Tracked>(3);
    Tracked* raw = held.get();
    // The count is 1 here, so an assignment that released the old object before retaining the new
    // one would delete it.
    held = raw;
    held = held;
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(held->RefCount(), 1);
}

TEST_F(CountedTest, NoneIsNeverFreedAndReplacingNoneReleasesNothing) {
    rt::Ref<Tracked> held;
    held = nullptr;
    held = rt::Make<Tracked>(4);
    held = nullptr;
    EXPECT_EQ(log, std::vector<int>{4});
    EXPECT_EQ(held, nullptr);
}

TEST(Downcast, GivesTheObjectForItsClassOrABaseAndNullOtherwise) {
    rt::Ref<MoreTracked> derived = rt::Make<MoreTracked>(5);
    rt::Ref<Tracked> base = rt::Make<Tracked>(6);
    EXPECT_EQ(rt::Downcast<Tracked>(derived.get()), derived.get());
    EXPECT_EQ(rt::Downcast<rt::Object>(derived.get()), derived.get());
    EXPECT_EQ(rt::Downcast<MoreTracked>(base.get()), nullptr);
    // ev::TEvent is not among the ancestors of Tracked, so an unrelated class gives null just as a
    // derived one does.
    EXPECT_EQ(rt::Downcast<ev::TEvent>(base.get()), nullptr);
    EXPECT_EQ(rt::Downcast<Tracked>(nullptr), nullptr);
}

TEST(Text, RightPartIntegerTextAndComparison) {
    EXPECT_EQ(rt::Right("1024", 1), "4");
    EXPECT_EQ(rt::Right("", 1), "");
    EXPECT_EQ(rt::Right("ab", 5), "ab");
    EXPECT_EQ(rt::IntToText(-45), "-45");
    EXPECT_EQ(rt::IntToText(360), "360");
    EXPECT_EQ(rt::CompareText("7", "7"), 0);
    EXPECT_NE(rt::CompareText("7", "07"), 0);
}

TEST(EndProgram, ExitsWithStatusZero) {
    EXPECT_EXIT(rt::EndProgram(), ::testing::ExitedWithCode(0), "");
}

TEST(RuntimeError, WritesItsTextToStandardErrorAndExitsWithMinusOne) {
    EXPECT_EXIT(rt::AbstractMethodError(), ::testing::ExitedWithCode(-1),
                "Attempt to call abstract method");
}

}  // namespace

namespace {

int laterRuns = 0;

rt::Object* CountLater(int, rt::Object* data, rt::Object*) {
    ++laterRuns;
    return data;
}

rt::Object* AddLaterEntry(int hookId, rt::Object* data, rt::Object*) {
    // Each run of the chain adds one more CountLater. The second run therefore adds another, yet
    // counts 1, because that newest entry has to wait too.
    ev::AddHook(hookId, &CountLater, nullptr, 0);
    return data;
}

TEST(Hooks, AnEntryAddedWhileTheChainRunsRunsFromTheNextRunOn) {
    const int hook = ev::AllocHookId();
    ev::AddHook(hook, &AddLaterEntry, nullptr, 1);
    laterRuns = 0;
    ev::RunHooks(hook, nullptr);
    EXPECT_EQ(laterRuns, 0);
    ev::RunHooks(hook, nullptr);
    EXPECT_EQ(laterRuns, 1) << "the second run sees the entry added by the first";
}

TEST(FileStream, AVeryLongLineKeepsItsEndAndTheNextLineFollows) {
    const char* path = "long-line.txt";
    {
        std::FILE* file = std::fopen(path, "wb");
        ASSERT_NE(file, nullptr);
        const std::string filler(1'000'000, 'x');
        std::fputs(filler.c_str(), file);
        // The first line holds a million fillers, a carriage return and a 7. Expecting "x7" at the
        // end means that the carriage return is dropped and the excess is cut from before the end,
        // not from the end itself.
        std::fputs("\r7\n5", file);
        std::fclose(file);
    }
    rt::Ref<io::TStream> stream = io::OpenFileForReading(path);
    ASSERT_TRUE(stream);
    const std::string first = stream->ReadLine();
    EXPECT_EQ(first.size(), io::TStream::kMaxLineLength);
    EXPECT_EQ(rt::Right(first, 2), "x7");
    EXPECT_EQ(stream->ReadLine(), "5");
    // Reading past the last line gives empty text.
    EXPECT_EQ(stream->ReadLine(), "");
    // Closed before the removal, since Windows normally refuses to delete an open file.
    stream->Close();
    std::remove(path);
}

}  // namespace
