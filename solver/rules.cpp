/*
 * Queues the given cells for rule 1, lets rules 1 to 3 recurse until they stall, and only then
 * resorts to trials.
 */
#include "solver/rules.h"

void Solve(SolverState& state, Log& log) {
    CollectKnownCells(state, log);
    ApplyRulesUpTo(3, state, log);
    if (state.rule4Enabled && state.unresolvedCount != 0) {
        PrepareRule4(state, log);
        ApplyRule4(state, log);
    }
}

void ApplyRulesUpTo(int lastRule, SolverState& state, Log& log) {
    // Reads the count afresh for each rule, as the one before may have solved the last cell.
    const auto isDue = [&](int rule, bool enabled) {
        return rule <= lastRule && enabled && state.unresolvedCount != 0;
    };
    if (isDue(1, state.rule1Enabled)) {
        ApplyRule1(state, log);
    }
    if (isDue(2, state.rule2Enabled)) {
        ApplyRule2(state, log);
    }
    if (isDue(3, state.rule3Enabled)) {
        ApplyRule3(state, log);
    }
}
