#pragma once

#include "solver/solver_state.h"

// Solves as far as the enabled rules reach. Must follow InitSolver.
void Solve(SolverState& state, Log& log);

// Runs rules 1 to lastRule (3 at most) in turn, each if it is enabled and cells are unresolved.
void ApplyRulesUpTo(int lastRule, SolverState& state, Log& log);

// Each of these makes one pass. If that solves a cell, the rules up to its own run again.
void ApplyRule1(SolverState& state, Log& log);
void ApplyRule2(SolverState& state, Log& log);
void ApplyRule3(SolverState& state, Log& log);

// The first takes the snapshot and lists the cells to try; the second walks that list once.
void PrepareRule4(SolverState& state, Log& log);
void ApplyRule4(SolverState& state, Log& log);
