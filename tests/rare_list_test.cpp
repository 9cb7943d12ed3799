// The lists and the text an equation keeps in one pointer while they are
// empty: a copy owns its own elements, and a list or text emptied in any way
// holds nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tree/rare_list.h"

using namespace zym;

namespace {

// Copying into a plain vector lets one EXPECT_EQ compare length, order and values together.
std::vector<int32_t> contents(const RareList<int32_t>& list) { return std::vector<int32_t>(list.begin(), list.end()); }

}  // namespace

TEST(RareList, ACopyOwnsItsElements) {
    RareList<int32_t> original;
    original = std::vector<int32_t>{3, 1, 2};
    RareList<int32_t> copied(original);
    RareList<int32_t> assigned;
    assigned = original;
    // One copy is overwritten in place and the other grown, so storage shared through either the
    // copy constructor or the assignment would show up in the original's 3, 1, 2.
    copied[0] = 7;
    assigned.push_back(5);
    EXPECT_EQ(contents(original), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(contents(copied), (std::vector<int32_t>{7, 1, 2}));
    EXPECT_EQ(contents(assigned), (std::vector<int32_t>{3, 1, 2, 5}));
}

TEST(RareList, EveryWayOfEmptyingLeavesNothing) {
    struct Row {
        const char* what;
        void (*empty)(RareList<int32_t>&);
    };
    const Row rows[] = {
        {"cleared", [](RareList<int32_t>& l) { l.clear(); }},
        {"given an empty vector", [](RareList<int32_t>& l) { l = std::vector<int32_t>(); }},
        {"given an empty list", [](RareList<int32_t>& l) { l = RareList<int32_t>(); }},
        {"copied from an empty list", [](RareList<int32_t>& l) {
             // A named source makes this a copy assignment; the temporary in the row above may be
             // moved from instead.
             const RareList<int32_t> none;
             l = none;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RareList<int32_t> list;
        list.push_back(4);
        ASSERT_FALSE(list.empty());
        row.empty(list);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.size(), 0u);
        EXPECT_EQ(list.begin(), list.end());
        // Adding after emptying shows the list is still usable and that the earlier 4 is gone: the
        // result is 8 alone.
        list.push_back(8);
        EXPECT_EQ(contents(list), std::vector<int32_t>{8});
    }
}

TEST(RareText, ACopyOwnsItsTextAndAnEmptyTextIsNone) {
    RareText name;
    EXPECT_TRUE(name.empty());
    // STREQ tells a null pointer from "", so an empty text must still give a readable string.
    EXPECT_STREQ(name.c_str(), "");
    name = std::string("f");
    RareText copied(name);
    copied = "g";
    EXPECT_EQ(name, "f");
    EXPECT_EQ(copied, "g");
    EXPECT_FALSE(name == copied);
    // This replaces "g" by assignment from another text; emptying the source afterwards must leave
    // "f" here.
    copied = name;
    EXPECT_EQ(copied, name);
    name = "";
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(name, "");
    EXPECT_EQ(copied, "f");
}
