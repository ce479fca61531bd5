#pragma once

#include "solver/candidate_mask.h"
#include "solver/digit_matrix.h"
#include "solver/log.h"

constexpr int Unresolved = -1;
constexpr int Solved = 0;

// A list of cells is a pair of arrays, rows and columns. EndOfList among the rows ends it.
constexpr int EndOfList = -1;
using CoordinateList = std::array<int, CellCount + 1>;

struct SolverState {
    PerCell<CandidateMask> masks{};
    PerCell<int> solvedMarks{}; // Solved or Unresolved
    int unresolvedCount = 0;

    // Solved cells whose digit rule 1 has yet to remove from their peers.
    CoordinateList queueRows{};
    CoordinateList queueCols{};
    int queueLength = 0; // cells queued by the running pass, in this queue or the next

    // Rule 1: the cells that its running pass has solved, and where that pass stands.
    CoordinateList nextQueueRows{};
    CoordinateList nextQueueCols{};
    int queueReadIndex = 0;
    CandidateMask propagatedMask = NoCandidates;

    // Rule 4: the state to which a failed trial returns, the cells to try, the digit on trial.
    PerCell<CandidateMask> snapshotMasks{};
    PerCell<int> snapshotMarks{};
    int savedUnresolvedCount = 0;
    CoordinateList trialRows{};
    CoordinateList trialCols{};
    int trialIndex = 0;
    int trialBitIndex = 0;
    CandidateMask trialBit = NoCandidates;

    bool rule1Enabled = false;
    bool rule2Enabled = false;
    bool rule3Enabled = false;
    bool rule4Enabled = false;
    bool verbose = false;

    // The digit and the column letter of the trace line being written.
    int lastDigit = 0;
    std::array<char, 2> columnText{};
};

// Starts afresh from the digits. The switches stay as they are.
void InitSolver(SolverState& state, Log& log, const DigitMatrix& digits);

// Takes the given digits as solved and counts the rest. Must follow InitSolver.
void CollectKnownCells(SolverState& state, Log& log);

// Writes the digit of every cell that has one candidate left, and 0 for the others.
void MasksToDigits(const SolverState& state, DigitMatrix& digits);
