// The stored progress lists (tips, achievements) are written with JoinWith and read with SplitAt:
// what one writes, the other takes apart again, empty entries included.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Parse.h"

namespace pelumo {
namespace {

TEST(SplitJoinTest, JoiningThePiecesGivesBackTheText) {
    for (std::string text : {"", "0", "1,0,1", ",,", "a,,b", "1,"}) {
        std::vector<std::string> pieces;
        for (std::string_view piece : SplitAt(text, ','))
            pieces.emplace_back(piece);
        EXPECT_EQ(JoinWith(pieces, ','), text);
    }
}

TEST(SplitJoinTest, PiecesAreJoinedInOrderWithOneSeparatorBetweenTwo) {
    EXPECT_EQ(JoinWith({}, ','), "");
    EXPECT_EQ(JoinWith({"7"}, ','), "7");
    EXPECT_EQ(JoinWith({"1", "", "2"}, ';'), "1;;2");
}

}  // namespace
}  // namespace pelumo
