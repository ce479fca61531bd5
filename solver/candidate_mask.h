#pragma once

#include <bit>
#include <cstdint>

// The digits that a cell can still hold: bit d - 1 stands for digit d.
using CandidateMask = std::int32_t;

constexpr CandidateMask NoCandidates = 0;
constexpr CandidateMask AllCandidates = 0x1FF;

constexpr bool IsDigit(std::int32_t number) {
    return number >= 1 && number <= 9;
}

// A puzzle file can hold any number, so this gives some one-bit mask for every one of them.
constexpr CandidateMask DigitMask(std::int32_t digit) {
    return static_cast<CandidateMask>(1U << ((static_cast<std::uint32_t>(digit) - 1U) % 32U));
}

// The largest digit of the mask, which for a single mask is its digit; 0 for no candidates.
constexpr std::int32_t MaskDigit(CandidateMask mask) {
    return static_cast<std::int32_t>(std::bit_width(static_cast<std::uint32_t>(mask)));
}

// Whether the mask holds exactly one of the digits 1 to 9, and nothing else.
constexpr bool IsSingle(CandidateMask mask) {
    return mask > 0 && mask <= AllCandidates && (mask & (mask - 1)) == 0;
}

constexpr bool HasCandidate(CandidateMask mask, std::int32_t digit) {
    return IsDigit(digit) && (mask & DigitMask(digit)) != 0;
}

constexpr CandidateMask Without(CandidateMask mask, CandidateMask digits) {
    return mask & ~digits;
}

// Finds the digits that occur in more than one of the masks added.
struct DigitTally {
    CandidateMask seen = NoCandidates;
    CandidateMask repeated = NoCandidates;

    constexpr void Add(CandidateMask mask) {
        repeated |= seen & mask;
        seen |= mask;
    }
};
