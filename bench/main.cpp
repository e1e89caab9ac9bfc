#include <benchmark/benchmark.h>

#include "base/allocation.h"

int main(int argc, char** argv) {
    // As the game's own programs do, so that what is timed here is what they spend.
    KeepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
