/*
 * Judges the masks and ignores the solved marks. CheckMatrix and CheckEntries first compare their
 * digits with the masks, then leave the search for conflicts to FindContradiction.
 */
#include "solver/validity.h"

Status FindContradiction(const SolverState& state) {
    for (const Unit& unit : Units) {
        DigitTally solvedDigits;
        for (const int cell : unit) {
            const CandidateMask mask = state.masks[cell];
            if (mask == NoCandidates) {
                return Status::Invalid;
            }
            // Open cells add nothing, since sharing a candidate is no conflict. Two cells of 0x10
            // in one unit leave 0x10 in repeated.
            solvedDigits.Add(IsSingle(mask) ? mask : NoCandidates);
        }
        if (solvedDigits.repeated != NoCandidates) {
            return Status::Invalid;
        }
    }
    return Status::Valid;
}

Status CheckMatrix(const SolverState& state, const DigitMatrix& digits) {
    for (int cell = 0; cell < CellCount; ++cell) {
        const CandidateMask mask = state.masks[cell];
        // Comparing the digit also catches 33, whose mask wraps round to that of digit 1.
        if (digits[cell] != 0 && !(IsSingle(mask) && MaskDigit(mask) == digits[cell])) {
            return Status::Invalid;
        }
    }
    return FindContradiction(state);
}

Status CheckEntries(const SolverState& state, const DigitMatrix& entries) {
    // Entries are placed in a copy, so the solver's own candidates survive the check.
    SolverState placed = state;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (entries[cell] == 0) {
            continue;
        }
        if (!HasCandidate(state.masks[cell], entries[cell])) {
            return Status::Invalid;
        }
        placed.masks[cell] = DigitMask(entries[cell]);
    }
    return FindContradiction(placed);
}
