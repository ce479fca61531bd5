#pragma once

#include "solver/geometry.h"

#include <cstdint>

// A puzzle row by row, 0 for an empty cell. One read from a file may hold any number.
using DigitMatrix = PerCell<std::int32_t>;
