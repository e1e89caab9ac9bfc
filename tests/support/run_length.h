#pragma once

/// The length of a random run: `brief`, or `full` when AMBREVAST_FULL_RUNS is set in the environment.
int RunLength(int brief, int full);
