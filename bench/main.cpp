#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

// One benchmark program for every bench/*.cpp file. The main windows it
// builds live until the program ends without closing, so they would leave
// recovery files (and settings) behind: the config and state folders are
// temporary ones of its own, gone when it ends.
int main(int argc, char** argv) {
  QTemporaryDir config;
  QTemporaryDir state;
  if (!config.isValid() || !state.isValid()) return 1;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
