/*
 * Formats into a fixed member buffer, then appends what precedes the terminating null.
 */
#include "solver/log.h"

#include <cstdarg>
#include <cstdio>

void Log::Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(formatBuffer.data(), formatBuffer.size(), format, arguments);
    va_end(arguments);
    Append(formatBuffer.data());
}
