#include <gtest/gtest.h>

#include <vector>

#include "event/event.h"
#include "event/event_queue.h"
#include "event/hook.h"
#include "runtime/object.h"
#include "runtime/runtime.h"

namespace {

std::vector<int>* deleted = nullptr;

class Tracked : public rt::Object {
public:
    static const rt::TClass classInfo;
    explicit Tracked(int tag) : tag(tag) {}
    int Delete() override {
        if (deleted) deleted->push_back(tag);
        return 0;
    }
    int tag;
};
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
