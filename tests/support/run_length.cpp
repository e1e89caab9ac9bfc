/*
 * Whether the variable is set decides, not its value: "0" gives `full`.
 */
#include "support/run_length.h"

#include <cstdlib>

int RunLength(int brief, int full) { return std::getenv("AMBREVAST_FULL_RUNS") ? full : brief; }
