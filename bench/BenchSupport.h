#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace pm::bench {

// The machine's own limit for a pass over `bytes` bytes: one memcpy of them,
// measured in the same run as the case it is set beside, so a case's figure
// can be read as a ratio (SetBytesProcessed makes both show bytes/second).
// Call it from a benchmark function:
//   void BM_Memcpy_Image(benchmark::State& s) { pm::bench::memcpyBytes(s, kImageBytes); }
inline void memcpyBytes(benchmark::State& state, std::size_t bytes) {
  std::vector<char> from(bytes, 1);
  std::vector<char> to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes));
}

// The cases that drive windows need an application object; the offscreen
// platform stands in for a screen. Made once, on first use, and kept until
// the program ends: windows made by the cases may outlive any one of them.
inline void ensureApplication() {
  if (QApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "paint-morvane-bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  // The offscreen platform says, for every window, which window calls it
  // does not support; that would bury the figures.
  static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support"))) standard(type, context, text);
  });
}

}  // namespace pm::bench
