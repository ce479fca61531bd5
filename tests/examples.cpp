/*
 * Supplies puzzles, logs and quiet solvers to tests and benchmarks. Digits reads both the compact
 * puzzle lines and the table printed in a log, because it skips whatever is not a digit.
 */
#include "tests/examples.h"

#include <fstream>
#include <sstream>

std::vector<Example> Examples() {
    std::istringstream lines(ReadFile(KELVARO_TEST_DATA "/puzzles.txt"));
    std::vector<Example> examples;
    for (std::string puzzle, solution, reach; lines >> puzzle >> solution >> reach;) {
        examples.push_back({Digits(puzzle), Digits(solution), reach});
    }
    return examples;
}

ExampleLog ReadExampleLog(const std::string& reach) {
    const std::string text = ReadFile(KELVARO_TEST_DATA "/solve-" + reach + ".log");
    // Digits before the heading would land in the first cells. If the heading is absent, substr
    // throws.
    return {Digits(text.substr(text.find("Input matrix:"))), text};
}

DigitMatrix Digits(std::string_view text) {
    DigitMatrix digits{};
    int cell = 0;
    for (const char character : text) {
        // The bound drops digits past the 81st, such as those further down a log.
        if (character >= '0' && character <= '9' && cell < CellCount) {
            digits[cell++] = character - '0';
        }
    }
    return digits;
}

SolverState SolverWithRules(std::string_view rules) {
    const auto named = [&](char rule) { return rules.find(rule) != std::string_view::npos; };
    SolverState state;
    state.rule1Enabled = named('1');
    state.rule2Enabled = named('2');
    state.rule3Enabled = named('3');
    state.rule4Enabled = named('4');
    return state;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file;
    // Set before opening, so that a missing file throws instead of reading as empty text.
    file.exceptions(std::ios::failbit);
    file.open(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
