// The canvas's mouse handlers: every pointer action on a document passes
// through here on its way to the current tool.

#include <QLabel>
#include <cmath>
#include <utility>

#include "document/FloatingSelection.h"
#include "document/UndoCopy.h"
#include "platform/Rounding.h"
#include "shell/view/CanvasView.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"
#include "tools/DispatchTool.h"
#include "tools/DragConstraint.h"
#include "tools/EraserCursor.h"
#include "tools/ToolNames.h"
#include "tools/ToolTable.h"

namespace pm {

namespace {

bool showsCursor(const QWidget& canvas, const QCursor& cursor) {
  const QCursor shown = canvas.cursor();
  if (shown.shape() != cursor.shape()) return false;
  return cursor.shape() != Qt::BitmapCursor ||
         shown.pixmap().cacheKey() == cursor.pixmap().cacheKey();
}

// A canvas that has not shown the current tool's cursor yet (the tool was
// chosen while another document was active) takes it now.
void followToolCursor(QWidget& canvas, WindowHost& main, double zoom) {
  const int tool = main.state().CurrentTool;
  if (tool != kCursorTool) {
    // The eraser's cursor is its tip at the view's zoom.
    const QCursor& cursor =
        tool == kEraserTool ? eraserTipCursor(eraserTip(main.state()), zoom) : main.MyCursor[tool];
    if (!canvas.testAttribute(Qt::WA_SetCursor) || !showsCursor(canvas, cursor))
      canvas.setCursor(cursor);
  } else if (canvas.testAttribute(Qt::WA_SetCursor)) {
    canvas.unsetCursor();
  }
}

const ToolDefinition* currentTool(WindowHost& main) {
  const int tool = main.state().CurrentTool;
  return tool >= 0 && tool < kToolCount ? &toolTable()[tool] : nullptr;
}

}  // namespace

void frmPaint::PaintArea_MouseDown(Qt::MouseButton button, double x, double y) {
  if (button != Qt::LeftButton) {
    Drawing = false;
    return;
  }
  // A press that ends the floating selection leaves the image to be undone;
  // a copy of the selection's pixels would be pasted into its corner.
  const ToolDefinition* tool = currentTool(main_);
  const bool ontoSelection = model_.SelectArea.Visible && !(tool && tool->pressDropsSelection);
  model_.TakeUndoSnapshot(ontoSelection ? model_.BufferSelected : model_.Buffer);
  Drawing = true;
  dragEnded_ = false;
  const ImagePosition p = imagePosition(x, y, model_.ZoomPercent);
  // The tools find the start of a drag in the current points; the
  // selection's is measured from its whole-pixel origin, where the tools
  // paint into it.
  model_.Buffer.CurrentX = p.u;
  model_.Buffer.CurrentY = p.v;
  const QPoint origin = selectionOrigin(model_);
  model_.BufferSelected.CurrentX = static_cast<float>(p.u - origin.x());
  model_.BufferSelected.CurrentY = static_cast<float>(p.v - origin.y());
  StartX = roundToInt(p.u);
  StartY = roundToInt(p.v);
  dragU_ = p.u;
  dragV_ = p.v;
  dragX_ = x;
  dragY_ = y;
  DispatchTool(*this, model_.Buffer, p.X, p.Y, model_.ZoomPercent, Drawing);
}

void frmPaint::showPointerLabels(double x, double y) {
  const ImagePosition p = imagePosition(x, y, model_.ZoomPercent);
  // At 100 % the labels show canvas positions, which are image pixels there.
  const bool actualSize = model_.ZoomPercent == 100;
  int shownX = actualSize ? toInt16(x) : p.X;
  int shownY = actualSize ? toInt16(y) : p.Y;
  if (Drawing) {
    double a = actualSize ? std::abs(StartX - x) : std::abs(StartX - p.u);
    double b = actualSize ? std::abs(StartY - y) : std::abs(StartY - p.v);
    // A drag the keys shape shows the shaped box or line: its size, and
    // the corner or end the pointer holds. Nothing is drawn during such a
    // drag, so Buffer's current point is still the press.
    const Surface& buffer = model_.Buffer;
    if (const auto shaped =
            shapedDrag(main_.state(), dragKeys_, buffer.CurrentX, buffer.CurrentY, p.X, p.Y)) {
      a = std::abs(shaped->to.x() - shaped->from.x());
      b = std::abs(shaped->to.y() - shaped->from.y());
      shownX = toInt16(shaped->to.x());
      shownY = toInt16(shaped->to.y());
    }
    main_.lblArea->setText(QString::number(toInt16(a)) + QStringLiteral(" x ") +
                           QString::number(toInt16(b)));
  }
  main_.lblCoords->setText(QString::number(shownX) + QStringLiteral(", ") +
                           QString::number(shownY));
}

void frmPaint::PaintArea_MouseMove(Qt::MouseButtons, double x, double y) {
  const ImagePosition p = imagePosition(x, y, model_.ZoomPercent);
  if (Drawing) {
    // Holding still must not lay dab upon dab, whatever moves the window
    // system reports; the slightest real move is a step.
    if (p.u != dragU_ || p.v != dragV_) {
      dragU_ = p.u;
      dragV_ = p.v;
      dragX_ = x;
      dragY_ = y;
      DispatchTool(*this, model_.Buffer, p.X, p.Y, model_.ZoomPercent, Drawing);
    }
  }
  showPointerLabels(x, y);
  followToolCursor(*PaintArea, main_, model_.ZoomPercent);
  if (const ToolDefinition* tool = currentTool(main_); tool && tool->hover)
    tool->hover(*this, p.u, p.v);
}

void frmPaint::PaintArea_MouseUp(Qt::MouseButton button, double x, double y) {
  // A drag that a tool change has ended had its finish then; its release
  // belongs to no tool, least of all the one chosen meanwhile.
  if (button == Qt::LeftButton && std::exchange(dragEnded_, false)) return;
  Drawing = false;
  if (button == Qt::LeftButton) {
    const ImagePosition p = imagePosition(x, y, model_.ZoomPercent);
    DispatchTool(*this, model_.Buffer, p.X, p.Y, model_.ZoomPercent, Drawing);
  }
  if (const ToolDefinition* tool = currentTool(main_); tool && tool->release)
    tool->release(*this, button, x, y);
  main_.showZoom(model_.ZoomPercent);
  // The change is complete: a state is recorded if it changed anything.
  model_.recordState(toolChangeName(main_.state().CurrentTool, main_.state()));
}

void frmPaint::endDrag() {
  if (!Drawing) return;
  Drawing = false;
  dragEnded_ = true;
  const int tool = main_.state().CurrentTool;
  if (const ToolDefinition* definition = currentTool(main_); definition && definition->endDrag)
    definition->endDrag(*this);
  model_.recordState(toolChangeName(tool, main_.state()));
}

}  // namespace pm
