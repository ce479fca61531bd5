#pragma once

// A puzzle file holds 81 numbers between white space, row by row, with 0 for an empty cell.

#include "solver/digit_matrix.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

struct PuzzleFile {
    DigitMatrix digits{}; // as they were read, in range or not; 0 beyond numbersRead
    int numbersRead = 0;
};

// Reads up to the 81st number, or to the first thing that is no number. Gives nothing when there
// is no number at all, or the stream cannot be read.
std::optional<PuzzleFile> ParsePuzzle(std::istream& in);

// Nine lines with the platform's line end, and a blank behind every digit.
std::string FormatPuzzle(const DigitMatrix& digits);

std::optional<PuzzleFile> LoadPuzzle(const std::filesystem::path& path);
bool SavePuzzle(const std::filesystem::path& path, const DigitMatrix& digits);
