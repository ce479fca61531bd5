#pragma once

#include "solver/solver_state.h"

#include <filesystem>
#include <vector>

// A line of data/puzzles.txt.
struct Example {
    DigitMatrix puzzle;
    DigitMatrix solution;
    std::string reach; // with all rules on: "rules", "trial" or "unsolved"
};

std::vector<Example> Examples();

// A data/solve-<reach>.log: all that a verbose Solve writes, with T for the time.
struct ExampleLog {
    DigitMatrix puzzle;
    std::string text;
};

ExampleLog ReadExampleLog(const std::string& reach);

// Takes the digits of the text row by row and passes over all else. Cells left over are empty.
DigitMatrix Digits(std::string_view text);

// A quiet solver with the named rules switched on, as in "124".
SolverState SolverWithRules(std::string_view rules);

std::string ReadFile(const std::filesystem::path& path);
