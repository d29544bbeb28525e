#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <cstdint>
#include <random>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "options/FontNames.h"
#include "options/FontRows.h"
#include "options/HandDrawnButton.h"
#include "options/frmControls.h"
#include "options/frmFonts.h"
#include "platform/Dialogs.h"
#include "tools/ToolTable.h"

// The font list with many fonts installed: the start of the main window,
// where the names are only sorted and the first one named, and the first
// opening of the list, where every entry is measured and the visible ones
// painted. Range 0 takes the machine's own fonts; a count simulates that
// many installed families, given in shuffled order.
namespace {

using namespace pm;

QStringList fontNames(int simulated) {
  if (simulated == 0) return screenFontFamilies();
  QStringList names;
  for (int i = 0; i < simulated; ++i) names.append(QStringLiteral("Family %1 Sans").arg(i));
  std::shuffle(names.begin(), names.end(), std::mt19937(7));
  return names;
}

std::size_t nameBytes(const QStringList& names) {
  std::size_t bytes = 0;
  for (const QString& name : names) bytes += static_cast<std::size_t>(name.size()) * sizeof(QChar);
  return bytes;
}

// The list's pixels, which the first opening paints.
constexpr std::size_t kListBytes = std::size_t{frmFonts::kWidth} * frmFonts::kHeight * 4;

void clickFontButton(frmMain& main) {
  QWidget* button = main.controls()->CmdFont;
  const QPointF centre(button->width() / 2.0, button->height() / 2.0);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, centre, button->mapToGlobal(centre), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &event);
  }
}

void BM_SortFontNames(benchmark::State& state) {
  bench::ensureApplication();
  const QStringList names = fontNames(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(sortedFontNames(names).size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(nameBytes(names)));
  state.counters["fonts"] = static_cast<double>(names.size());
}
BENCHMARK(BM_SortFontNames)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_Memcpy_FontNames2000(benchmark::State& state) {
  bench::ensureApplication();
  bench::memcpyBytes(state, nameBytes(fontNames(2000)));
}
BENCHMARK(BM_Memcpy_FontNames2000)->Unit(benchmark::kMicrosecond);

// What the user waits for behind the splash: the main window is made,
// loads (the font names read from the system and sorted), shows and paints.
void BM_StartUpWithFonts(benchmark::State& state) {
  bench::ensureApplication();
  const QStringList names = fontNames(static_cast<int>(state.range(0)));
  QtDialogs dialogs;
  for (auto _ : state) {
    frmMain main(dialogs);
    main.setFontSource([&names] { return names; });
    main.Load();
    main.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(main.fonts()->names().size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(nameBytes(names)));
  state.counters["fonts"] = static_cast<double>(names.size());
}
BENCHMARK(BM_StartUpWithFonts)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The click on the font button of a freshly started window, up to the list
// painted on the screen.
void BM_OpenFontListFirstTime(benchmark::State& state) {
  bench::ensureApplication();
  const QStringList names = fontNames(static_cast<int>(state.range(0)));
  QtDialogs dialogs;
  for (auto _ : state) {
    state.PauseTiming();
    auto main = std::make_unique<frmMain>(dialogs);
    main->setFontSource([&names] { return names; });
    main->Load();
    main->show();
    main->SelectTool(kTextTool);
    QApplication::processEvents();
    bench::PaintCounter painted(main->fonts()->FontScroll);
    state.ResumeTiming();

    clickFontButton(*main);
    QApplication::processEvents();

    state.PauseTiming();
    if (painted.paints == 0 || !main->fonts()->isVisible()) state.SkipWithError("list not shown");
    main.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kListBytes));
  state.counters["fonts"] = static_cast<double>(names.size());
}
BENCHMARK(BM_OpenFontListFirstTime)
    ->Arg(0)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_Memcpy_FontList(benchmark::State& state) { bench::memcpyBytes(state, kListBytes); }
BENCHMARK(BM_Memcpy_FontList);

}  // namespace
