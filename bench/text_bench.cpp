#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "shell/view/TextBox.h"
#include "shell/view/frmPaint.h"
#include "tools/ToolTable.h"

// Typing into the text tool's box on a 6000 x 4000 image in a maximised
// document: each key goes through the window and the box, which is measured,
// resized and repainted before the next key. The box holds three lines of
// forty characters; the keys alternate between a letter and Backspace at the
// end of the last line (out of view at 1000 %) or at its start (in view, the
// whole line moving), so the text stays the same length.
namespace {

using pm::bench::canvasWindow;

pm::TextBox& openTextBox(int zoom, QTextCursor::MoveOperation caret = QTextCursor::End) {
  const auto& window = canvasWindow();
  window.showMiddleAt(zoom);
  window.main->SelectTool(pm::kTextTool);
  const QPointF at = window.visibleCanvas().topLeft() + QPointF(20, 20);
  window.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  window.mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  pm::TextBox& box = *window.document->TextInput;
  const QString line(40, QLatin1Char('x'));
  box.setText(line + QStringLiteral("\r\n") + line + QStringLiteral("\r\n") + line);
  box.moveCursor(QTextCursor::End);
  box.moveCursor(caret);
  QApplication::processEvents();
  return box;
}

void key(QWidget& box, int code, const QString& text) {
  QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, text);
  QApplication::sendEvent(&box, &down);
  QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, text);
  QApplication::sendEvent(&box, &up);
  QApplication::processEvents();
}

std::size_t boxBytes(int zoom) {
  if (!canvasWindow().document) return 0;
  const QSize size = openTextBox(zoom).size();
  return static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) * 4;
}

void BM_Memcpy_TextBox(benchmark::State& state) {
  pm::bench::memcpyBytes(state, boxBytes(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Memcpy_TextBox)->Arg(100)->Arg(1000);

void BM_TypeIntoTextBox(benchmark::State& state) {
  const auto& window = canvasWindow();
  if (!pm::bench::hasImage(window, state)) return;
  const int zoom = static_cast<int>(state.range(0));
  const bool lineStart = state.range(1) != 0;
  pm::TextBox& box = openTextBox(zoom, lineStart ? QTextCursor::StartOfLine : QTextCursor::End);
  const std::size_t bytes = boxBytes(zoom);
  pm::bench::PaintCounter painted(box.viewport());
  bool letter = true;
  for (auto _ : state) {
    if (letter)
      key(box, Qt::Key_W, QStringLiteral("W"));
    else
      key(box, Qt::Key_Backspace, QString());
    letter = !letter;
  }
  if (painted.paints < state.iterations()) state.SkipWithError("the box did not repaint");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["paints"] = painted.paints;
  box.clear();
  box.hide();
}
// Second argument: 0 types at the end of the last line, 1 at its start.
BENCHMARK(BM_TypeIntoTextBox)->Args({100, 0})->Args({1000, 0})->Args({100, 1})->Args({1000, 1});

}  // namespace
