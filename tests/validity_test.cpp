/*
 * Tests how grids are judged. InitSolver fills a state from a matrix; CheckMatrix then holds that
 * state against a matrix, which may be a different one, while FindContradiction sees only the
 * state. A number outside 1 to 9 can therefore pass the second but not the first.
 */
#include "solver/validity.h"
#include "tests/examples.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

SolverState StartedFrom(const DigitMatrix& digits) {
    SolverState state;
    Log log;
    InitSolver(state, log, digits);
    return state;
}

TEST(Validity, ADigitMayNotRepeatInARowAColumnOrAGroup) {
    // Seen from 4D, the other cells share its row, its column, its group, and nothing.
    for (const auto& [other, expected] : {std::pair{CellAt(3, 8), Status::Invalid},
                                          {CellAt(8, 3), Status::Invalid},
                                          {CellAt(4, 4), Status::Invalid},
                                          {CellAt(4, 6), Status::Valid}}) {
        DigitMatrix digits{};
        digits[CellAt(3, 3)] = digits[other] = 5;
        EXPECT_EQ(CheckMatrix(StartedFrom(digits), digits), expected) << other;
    }
}

TEST(Validity, DigitsMustBeSolvedInTheirCellsAndNoCellMayBeWithoutCandidates) {
    SolverState state = StartedFrom(Digits("6"));
    // The state has 6 in 1A and nothing solved in 1B, so both 5 and 69 clash with it; zeros claim
    // nothing.
    EXPECT_EQ(CheckMatrix(state, Digits("5")), Status::Invalid);
    EXPECT_EQ(CheckMatrix(state, Digits("69")), Status::Invalid);
    EXPECT_EQ(CheckMatrix(state, {}), Status::Valid);
    state.masks.back() = NoCandidates;
    EXPECT_EQ(CheckMatrix(state, {}), Status::Invalid);
}

// The table shows bit (number - 1) modulo 32: 10 gives bit 9, or 200, and -1 gives bit 30. 33
// wraps to bit 0, the mask of a 1, and so is read back as 1.
TEST(Validity, AnyNumberThatIsNoDigitIsShownInTheTableAndRejected) {
    using Limits = std::numeric_limits<std::int32_t>;
    for (const auto& [number, table] : {std::pair{10, "\n 200 1FF"},
                                        {32, "\n 80000000 1FF"},
                                        {33, "\n   1 1FF"},
                                        {-1, "\n 40000000 1FF"},
                                        {Limits::min(), "\n 80000000 1FF"},
                                        {Limits::max(), "\n 40000000 1FF"}}) {
        SCOPED_TRACE(number);
        DigitMatrix digits{number};
        SolverState state;
        state.verbose = true;
        Log log;
        InitSolver(state, log, digits);
        EXPECT_THAT(log.Text(), testing::StartsWith(table));
        EXPECT_EQ(CheckMatrix(state, digits), Status::Invalid);
        EXPECT_EQ(FindContradiction(state), Status::Valid);
        MasksToDigits(state, digits);
        EXPECT_EQ(digits[0], number == 33 ? 1 : 0);
    }
}

} // namespace
