/*
 * Converts between cell text and solver values; a missing number and one out of range, such as 12,
 * both become 0.
 */
#include "ui/cell_text.h"

#include "ui/read_number.h"

#include <sstream>

std::int32_t CellDigit(const std::string& text) {
    std::istringstream in(text);
    const std::int32_t number = ReadNumber(in).value_or(0);
    return IsDigit(number) ? number : 0;
}

std::string CandidateText(CandidateMask mask) {
    std::string text;
    for (int digit = 1; IsDigit(digit); ++digit) {
        if (HasCandidate(mask, digit)) {
            text += std::to_string(digit);
        }
    }
    return text;
}
