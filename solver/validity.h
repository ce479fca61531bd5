#pragma once

#include "solver/solver_state.h"

enum class Status : std::int32_t { Valid = 0, Invalid = -1 };

// Invalid when a cell has no candidate, or a digit is solved twice in a row, column or group.
Status FindContradiction(const SolverState& state);

// Valid when every digit of the matrix is solved in its cell and there is no contradiction.
Status CheckMatrix(const SolverState& state, const DigitMatrix& digits);

// Valid when every digit of the matrix is still a candidate of its cell, and placing them all
// would make no contradiction.
Status CheckEntries(const SolverState& state, const DigitMatrix& entries);
