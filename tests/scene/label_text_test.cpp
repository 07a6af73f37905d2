/*
 * Takes LabelText back and forth across its inline limit and compares the result of each step with
 * the same operation on a std::string. The texts lie below, at and above kInline, and are
 * appended, assigned, copied and moved.
 */
#include "scene/label_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace quellarion::scene {
namespace {

// These two sit on either side of the limit: kLong is 20 characters past it and kFits fills it
// exactly.
const std::string kLong(LabelText::kInline + 20, 'x');
const std::string kFits(LabelText::kInline, 'y');

// Each case starts from a text and writes one more piece, across the inline limit or not.
struct Write {
    const char* name;
    std::string start;
    std::string piece;
};

TEST(LabelText, AppendsAndAssignsAcrossTheInlineLimit) {
    const Write cases[] = {
        {"short stays short", "Bulk: ", "L"},
        {"short to exactly the limit", std::string(LabelText::kInline - 1, 'a'), "b"},
        {"short to long", "Special: ", kLong},
        {"long grows again", kLong, kLong},
        {"empty start", "", kFits},
    };
    for (const Write& c : cases) {
        SCOPED_TRACE(c.name);
        LabelText text(c.start);
        text.append(c.piece);
        EXPECT_EQ(text, c.start + c.piece);
        text.assign(c.piece);
        EXPECT_EQ(text, c.piece);
        // Coming back to a short text must leave nothing of the longer one behind.
        text.assign("short again");
        EXPECT_EQ(text, "short again");
    }
}

TEST(LabelText, ReadsItsOwnTextSafelyWhileGrowing) {
    for (const std::string& start : {std::string("abc"), kFits, kLong}) {
        LabelText text(start);
        // The view points into the text that is growing, so its characters must be read before
        // their storage is given up.
        text.append(text.view());
        EXPECT_EQ(text, start + start) << "appended to itself from " << start.size() << " characters";
        // Source and target overlap by all but one character: \"abcabc\" has to become \"bcabc\".
        text.assign(text.view().substr(1));
        EXPECT_EQ(text, (start + start).substr(1));
    }
}

TEST(LabelText, CopiesAreIndependentAndMovesLeaveTheSourceEmpty) {
    for (const std::string& start : {std::string("Cost: "), kLong}) {
        LabelText original(start);
        LabelText copy = original;
        // If the copy shared its storage with the original, this would change both.
        copy += "9";
        EXPECT_EQ(original, start);
        EXPECT_EQ(copy, start + "9");

        LabelText moved = std::move(copy);
        EXPECT_EQ(moved, start + "9");
        EXPECT_TRUE(copy.empty());  // NOLINT: the moved-from state is part of the contract
        copy = "reused";
        EXPECT_EQ(copy, "reused");
        moved = original;
        EXPECT_EQ(moved, start);
        EXPECT_EQ(std::string(moved), start);
    }
}

}  // namespace
}  // namespace quellarion::scene
