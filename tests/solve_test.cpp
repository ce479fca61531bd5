// Whole puzzles through the solver.

#include "solver/rules.h"
#include "solver/trace.h"
#include "solver/validity.h"
#include "tests/examples.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr bool Verbose = true;

struct Outcome {
    SolverState state;
    DigitMatrix digits{};
    std::string trace;
};

// The rules to switch on are given by their digits, so "13" means rules 1 and 3. The log is
// emptied after InitSolver, so the trace holds only what Solve writes.
Outcome SolveWith(std::string_view rules, const DigitMatrix& puzzle, bool verbose = false) {
    Outcome outcome;
    outcome.state = SolverWithRules(rules);
    outcome.state.verbose = verbose;
    Log log;
    InitSolver(outcome.state, log, puzzle);
    log.Clear();
    Solve(outcome.state, log);
    MasksToDigits(outcome.state, outcome.digits);
    outcome.trace = log.Text();
    return outcome;
}

// Leaves out the rule and verbose settings, so that runs with different ones can be compared.
void ExpectSameState(const SolverState& actual, const SolverState& expected) {
    EXPECT_EQ(actual.masks, expected.masks);
    EXPECT_EQ(actual.solvedMarks, expected.solvedMarks);
    EXPECT_EQ(actual.unresolvedCount, expected.unresolvedCount);
}

TEST(Solve, WritesTheExampleLogs) {
    for (const char* reach : {"rules", "trial", "unsolved"}) {
        const ExampleLog example = ReadExampleLog(reach);
        SolverState state = SolverWithRules("1234");
        state.verbose = true;
        Log log;
        InitSolver(state, log, example.puzzle);
        // The log is not cleared here, as the examples include what InitSolver writes. This line
        // comes from none of the calls around it, so the test supplies it.
        log.Append("\n\nThe input matrix is correct\n");
        Solve(state, log);
        DumpCandidates(state, log);
        EXPECT_EQ(log.Text(), example.text.substr(0, example.text.find(" ---"))) << reach;
    }
}

// Under each of the 16 rule sets, the true digit must remain a candidate of its cell even where
// the puzzle stays unsolved, the cells read back as 0 must match unresolvedCount, and verbose
// output must not change the result.
TEST(Solve, KeepsTheTrueDigitsWithAnyRulesVerboseOrNot) {
    for (const Example& example : Examples()) {
        for (const char* rules : {"", "1", "2", "3", "4", "12", "13", "14", "23", "24", "34", "123",
                                  "124", "134", "234", "1234"}) {
            SCOPED_TRACE(rules + (" on " + testing::PrintToString(example.puzzle)));
            const Outcome quiet = SolveWith(rules, example.puzzle);
            for (int cell = 0; cell < CellCount; ++cell) {
                ASSERT_TRUE(HasCandidate(quiet.state.masks[cell], example.solution[cell])) << cell;
            }
            EXPECT_EQ(quiet.state.unresolvedCount, std::ranges::count(quiet.digits, 0));
            ExpectSameState(SolveWith(rules, example.puzzle, Verbose).state, quiet.state);
        }
    }
}

TEST(Solve, GetsAsFarAsEachExampleSays) {
    ASSERT_EQ(Examples().size(), 30U);
    for (const Example& example : Examples()) {
        const auto solves = [&](const char* rules) {
            return SolveWith(rules, example.puzzle).digits == example.solution;
        };
        // A "rules" puzzle needs no rule 4, a "trial" one is solved only with it, and an
        // "unsolved" one not even then.
        EXPECT_EQ(solves("123"), example.reach == "rules");
        EXPECT_EQ(solves("1234"), example.reach != "unsolved");
    }
}

TEST(Solve, FullGridRunsNoRule) {
    const DigitMatrix full = Examples().front().solution;
    EXPECT_EQ(SolveWith("1234", full, Verbose).trace, "\nAlready solved\n\n");
    EXPECT_EQ(SolveWith("1234", full).trace, "");
}

TEST(Solve, EmptyGridEndsWithoutContradiction) {
    EXPECT_EQ(FindContradiction(SolveWith("1234", {}).state), Status::Valid);
}

TEST(Rule4, TakesBackGuessesAndStrikesAfterItsErrorLine) {
    const DigitMatrix puzzle = ReadExampleLog("unsolved").puzzle;
    const Outcome outcome = SolveWith("1234", puzzle);
    // Written although verbose is off. The state must equal that of rules 1 to 3 alone, so nothing
    // found under a guess may remain.
    EXPECT_EQ(outcome.trace, "\nR4 ERROR on (1,E)\n");
    ExpectSameState(outcome.state, SolveWith("123", puzzle).state);
}

TEST(Rule4, TakesBackGuessesAndStrikesAtTheEndOfItsList) {
    const Outcome outcome = SolveWith("4", {}, Verbose);
    int failures = 0;
    for (auto at = outcome.trace.find("R4 fail"); at != std::string::npos;
         at = outcome.trace.find("R4 fail", at + 1)) {
        ++failures;
    }
    EXPECT_EQ(failures, 36);
    // 79 is two fewer than the 81 cells, so some were solved on trial at this point; the checks
    // below want all of them open again.
    EXPECT_THAT(outcome.trace, EndsWith("\nR4 ok 9 on(9,I) still 79\n"));
    EXPECT_EQ(outcome.state.unresolvedCount, CellCount);
    EXPECT_THAT(outcome.state.masks, Each(AllCandidates));
    EXPECT_THAT(outcome.state.solvedMarks, Each(Unresolved));
}

// Two fives in row 1 leave 79 cells open and no possible solution. This time the strikes are not
// taken back: 1C, the first open cell, stays without candidates.
TEST(Rule4, LeavesARealContradictionStanding) {
    const Outcome outcome = SolveWith("1234", Digits("55"), Verbose);
    EXPECT_THAT(outcome.trace, Not(HasSubstr("R4 ok")));
    EXPECT_THAT(outcome.trace, EndsWith("\nR4 fail 1 on(1,C) still 79\n\nR4 ERROR on (1,C)\n"));
    EXPECT_EQ(outcome.state.masks[CellAt(0, 2)], NoCandidates);
}

} // namespace
