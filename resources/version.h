#pragma once

// Macros, because the resource compiler reads them too.
#define KELVARO_VERSION "1.4"
#define KELVARO_VERSION_NUMBERS 1, 4, 0, 0
