#include <benchmark/benchmark.h>

// One benchmark program for every bench/*.cpp file.
BENCHMARK_MAIN();
