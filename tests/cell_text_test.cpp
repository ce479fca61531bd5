/*
 * Blanks, a plus sign and zeros may precede the digit, and text behind the number is ignored.
 */
#include "ui/cell_text.h"

#include <gtest/gtest.h>

TEST(CellText, CountsAsTheNumberAtItsStartIfThatIsADigit) {
    for (const char* five : {"5", " \t5", "5x", "5 8", "+5", "05", "5.9", "5,000"}) {
        EXPECT_EQ(CellDigit(five), 5) << five;
    }
    // 4294967301 is 2^32 + 5, so it would pass for 5 if cut to 32 bits.
    for (const char* empty :
         {"", " ", "0", "-4", "+", "+ 4", "x5", "0x5", "12", "1357", "4294967301"}) {
        EXPECT_EQ(CellDigit(empty), 0) << empty;
    }
}
