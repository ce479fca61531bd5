// Rules 1 to 3 on candidates set by hand.

#include "solver/rules.h"
#include "tests/examples.h"

#include <gtest/gtest.h>

namespace {

// Tests edit the masks directly, which leaves solvedMarks and unresolvedCount alone, so a narrowed
// cell still counts as open. Start has to come before such edits, as it sets up the state anew.
class Rules : public testing::Test {
protected:
    Rules() { Start({}); }

    // No rule is switched on, so each call makes one pass.
    void Start(const DigitMatrix& puzzle) {
        InitSolver(state, log, puzzle);
        CollectKnownCells(state, log);
        state.verbose = true;
        log.Clear();
    }

    // Cells are named as in the trace: "4C".
    CandidateMask& Mask(std::string_view cell) {
        return state.masks[CellAt(cell[0] - '1', cell[1] - 'A')];
    }

    void Allow(std::string_view cell, std::string_view digits) {
        Mask(cell) = NoCandidates;
        for (const char digit : digits) {
            Mask(cell) |= DigitMask(digit - '0');
        }
    }

    void Forbid(int digit, std::string_view rows, std::string_view columns) {
        for (const char row : rows) {
            for (const char column : columns) {
                Mask(std::string{row, column}) &= ~DigitMask(digit);
            }
        }
    }

    SolverState state;
    Log log;
};

// The 9 in 5E leaves 80 cells open and is struck from the five cells set below. 5A and 5B lie in
// its row, 1E and 2E in its column, 4D in its group; 2E held nothing else and ends up empty, not
// solved.
TEST_F(Rules, Rule1AlternatesRowAndColumnThenTakesTheGroupAndPassesOverEmptiedCells) {
    DigitMatrix puzzle{};
    puzzle[CellAt(4, 4)] = 9;
    Start(puzzle);
    Allow("4D", "19");
    Allow("5B", "29");
    Allow("1E", "39");
    Allow("5A", "49");
    Allow("2E", "9");
    ApplyRule1(state, log);
    EXPECT_EQ(log.Text(), "\nR1 called\n"
                          "R1r(5,A) = 4 still 79\n"
                          "R1c(1,E) = 3 still 78\n"
                          "R1r(5,B) = 2 still 77\n"
                          "R1g(4,D) = 1 still 76\n");
    EXPECT_EQ(Mask("2E"), NoCandidates);
}

// 1A is the only place for 1 in row 1 and for 3 in column A, and the row wins. With 1A solved, 2A
// is the only place left for 2 in column A.
TEST_F(Rules, Rule2PrefersTheRowAndSeesWhatThePassHasSolved) {
    Allow("1A", "123");
    Allow("2A", "25");
    Forbid(1, "1", "BCDEFGHI");
    Forbid(2, "3456789", "A");
    Forbid(3, "3456789", "A");
    ApplyRule2(state, log);
    EXPECT_EQ(log.Text(), "\nR2 called\nR2r(1,A) = 1 still 80\nR2c(2,A) = 2 still 79\n");
}

// Row 1 has only 1A for both 1 and 2, so it settles nothing; column A then gives 3.
TEST_F(Rules, Rule2PassesOverAUnitThatClaimsTwoDigitsForOneCell) {
    Forbid(1, "1", "BCDEFGHI");
    Forbid(2, "1", "BCDEFGHI");
    Forbid(3, "23456789", "A");
    ApplyRule2(state, log);
    EXPECT_EQ(log.Text(), "\nR2 called\nR2c(1,A) = 3 still 80\n");
}

// In the group of 4A, 5 fits only column A, so it goes from the rest of that column. This solves
// 9A and then 1A, and solved cells are what makes the rules run again.
TEST_F(Rules, Rule3ClearsTheLineFromBehindTheGroupThenRunsTheRulesAgain) {
    state.rule1Enabled = state.rule2Enabled = state.rule3Enabled = true;
    Forbid(5, "456", "BC");
    Allow("1A", "15");
    Allow("9A", "25");
    ApplyRule3(state, log);
    EXPECT_EQ(log.Text(), "\nR3 called\nR3c(9,A) = 2 still 80\nR3c(1,A) = 1 still 79\n"
                          "\nR1 called\n\nR2 called\n\nR3 called\n");
}

// In the first group, 5 is left in 1A and 1C, but 6 in 1A alone. Only 5 is struck from the rest of
// row 1, so 1I keeps its 6.
TEST_F(Rules, Rule3NeedsTwoPlacesAndRunsNothingAfterMereEliminations) {
    state.rule1Enabled = state.rule2Enabled = state.rule3Enabled = true;
    Forbid(5, "23", "ABC");
    Forbid(6, "23", "ABC");
    Forbid(5, "1", "B");
    Forbid(6, "1", "BC");
    ApplyRule3(state, log);
    EXPECT_EQ(log.Text(), "\nR3 called\n");
    EXPECT_EQ(Mask("1I"), Without(AllCandidates, DigitMask(5)));
}

TEST_F(Rules, TheRuleThatSolvesTheLastCellSaysSoAndNoneFollows) {
    state.rule1Enabled = state.rule2Enabled = state.rule3Enabled = true;
    DigitMatrix puzzle = Examples().front().solution; // its top row is 893576412
    puzzle[CellAt(0, 8)] = 0;

    Start(puzzle);
    ApplyRule2(state, log);
    EXPECT_EQ(log.Text(), "\nR2 called\nR2r(1,I) = 2 still 0\n\nSolved on R2r\n\n");

    Start(puzzle);
    // 1B now shares the 8 with 1A, which gives rule 3 its two places; it strikes 8 from 1I and
    // leaves 2.
    Allow("1B", "8");
    Allow("1I", "28");
    ApplyRule3(state, log);
    EXPECT_EQ(log.Text(), "\nR3 called\nR3r(1,I) = 2 still 0\n\nSolved on R3r\n\n");
}

} // namespace
