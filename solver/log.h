#pragma once

#include <array>
#include <string>
#include <string_view>

// Gathers the pieces of a report as UTF-8 text, for its owner to show in one go.
class Log {
public:
    void Append(std::string_view piece) { text += piece; }

    // Appends by the rules of printf; a piece that overflows the buffer is cut short.
    [[gnu::format(printf, 2, 3)]] void Format(const char* format, ...);

    const std::string& Text() const { return text; }
    void Clear() { text.clear(); }

private:
    std::string text;
    std::array<char, 1024> formatBuffer{};
};
