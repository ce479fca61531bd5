#pragma once

#include <cstdint>
#include <istream>
#include <optional>

// Skips white space, then reads an optional sign and the digits behind it. A number beyond 32 bits
// saturates.
inline std::optional<std::int32_t> ReadNumber(std::istream& in) {
    std::int32_t number = 0;
    in >> number;
    // The stream fails on overflow too, but then it has stored the nearest limit.
    if (in.fail() && number == 0) {
        return std::nullopt;
    }
    in.clear(in.rdstate() & ~std::ios::failbit);
    return number;
}
