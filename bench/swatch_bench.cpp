#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "color/SwatchPanel.h"
#include "platform/Dialogs.h"

// The swatch panel at start-up: reading a long swatch file into the panel,
// and the whole start of the main window with it (load handler, first show
// and paint). Each beside a memcpy of the file's bytes; the start-up with an
// empty file gives the part that does not depend on the swatches.
namespace {

using namespace pm;

// A folder holding swatches/Default.swt with `count` swatches.
struct SwatchFolder {
  explicit SwatchFolder(int count) {
    QDir(dir.path()).mkpath(QStringLiteral("swatches"));
    QByteArray text;
    for (int i = 0; i < count; ++i)
      text += QByteArray::number(i * 167 % 16777216) + " Swatch number " + QByteArray::number(i) +
              "\r\n";
    text += "\r\n";
    QFile file(dir.filePath(QStringLiteral("swatches/Default.swt")));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    bytes = static_cast<std::size_t>(text.size());
  }
  QTemporaryDir dir;
  std::size_t bytes = 0;
};

void BM_LoadSwatches(benchmark::State& state) {
  bench::ensureApplication();
  SwatchFolder folder(static_cast<int>(state.range(0)));
  QtDialogs dialogs;
  frmMain main(dialogs);
  main.swatches().setSwatchFolder(folder.dir.path());
  for (auto _ : state) {
    main.swatches().LoadSwatches(QStringLiteral("Default.swt"));
    benchmark::DoNotOptimize(main.swatches().entries().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(folder.bytes));
}
BENCHMARK(BM_LoadSwatches)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the user waits for behind the splash: the main window is made, loads
// (swatches included), shows and paints.
void BM_StartUpWithSwatches(benchmark::State& state) {
  bench::ensureApplication();
  SwatchFolder folder(static_cast<int>(state.range(0)));
  QtDialogs dialogs;
  for (auto _ : state) {
    frmMain main(dialogs);
    main.swatches().setSwatchFolder(folder.dir.path());
    main.Load();
    main.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(main.swatches().entries().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(folder.bytes));
}
BENCHMARK(BM_StartUpWithSwatches)
    ->Arg(0)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Memcpy_SwatchFile100000(benchmark::State& state) {
  pm::bench::memcpyBytes(state, SwatchFolder(100'000).bytes);
}
BENCHMARK(BM_Memcpy_SwatchFile100000)->Unit(benchmark::kMillisecond);

}  // namespace
