/*
 * Turns puzzle text into digits and back, with the file access kept apart from the parsing and
 * formatting.
 */
#include "ui/puzzle_file.h"

#include "ui/read_number.h"
#include "ui/safe_write.h"

#include <fstream>

#ifdef _WIN32
// Spelled out because WriteSafely is handed finished bytes.
constexpr std::string_view LineEnd = "\r\n";
#else
constexpr std::string_view LineEnd = "\n";
#endif

std::optional<PuzzleFile> ParsePuzzle(std::istream& in) {
    PuzzleFile puzzle;
    while (puzzle.numbersRead < CellCount) {
        const std::optional<std::int32_t> number = ReadNumber(in);
        if (!number) {
            break;
        }
        // The count doubles as the next cell's index: "3 0 x" fills cells 0 and 1 and stops with
        // numbersRead at 2.
        puzzle.digits[puzzle.numbersRead++] = *number;
    }
    // A file that did not open yields no number either, so it ends here too.
    if (puzzle.numbersRead == 0 || in.bad()) {
        return std::nullopt;
    }
    return puzzle;
}

std::string FormatPuzzle(const DigitMatrix& digits) {
    std::string text;
    for (int row = 0; row < BoardSide; ++row) {
        for (int column = 0; column < BoardSide; ++column) {
            text += std::to_string(digits[CellAt(row, column)]) + ' ';
        }
        text += LineEnd;
    }
    return text;
}

std::optional<PuzzleFile> LoadPuzzle(const std::filesystem::path& path) {
    std::ifstream file(path);
    return ParsePuzzle(file);
}

bool SavePuzzle(const std::filesystem::path& path, const DigitMatrix& digits) {
    return WriteSafely(path, FormatPuzzle(digits));
}
