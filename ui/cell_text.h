#pragma once

#include "solver/candidate_mask.h"

#include <string>

// The number at the start of the text if it is 1 to 9, else 0: "5x" is 5, and "1357" is empty.
std::int32_t CellDigit(const std::string& text);

// The candidates in ascending order, run together.
std::string CandidateText(CandidateMask mask);
