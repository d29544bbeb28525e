#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include "document/Document.h"
#include "overlay/CanvasOverlays.h"
#include "tools/ToolContext.h"

class QKeyEvent;
class QLabel;
class QScrollBar;
class QWheelEvent;

namespace pm {

class CanvasView;
class TextBox;
class WindowHost;

// The window of one open image: a view of its Document, whose Buffer the
// canvas inside the viewport Back shows zoomed, with two scroll bars. It is
// what the tools see of the program (ToolContext), and the view the document
// tells of its changes (DocumentView).
class frmPaint : public QWidget, public DocumentView, public ToolContext {
  Q_OBJECT
 public:
  static constexpr int kScrollBarSize = 17;
  static constexpr int kMinZoom = Document::kMinZoom;
  static constexpr int kMaxZoom = Document::kMaxZoom;

  explicit frmPaint(WindowHost& main, QWidget* parent = nullptr);
  ~frmPaint() override;

  WindowHost& main() { return main_; }

  // The image this window shows, with everything a document is.
  Document& model() { return model_; }
  const Document& model() const { return model_; }

  // Visible parts.
  QWidget* Back = nullptr;
  CanvasView* PaintArea = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* VScroll1 = nullptr;

  // The text tool's box on the canvas, hidden at rest, and the hidden label
  // that measures the text to size it (src/shell/view/TextSurfaces.h).
  TextBox* TextInput = nullptr;
  QLabel* lblTextSize = nullptr;

  // The drag under way: whether the button is held and where it was
  // pressed, in whole image pixels.
  bool Drawing = false;
  int StartX = 0;
  int StartY = 0;
  bool CtrlDown = false;

  double GetZoomFactor() const { return model_.ZoomPercent; }
  // Saved: unchanged, and the current state is the one last saved.
  // Its recovery file goes.
  void SetDirtyFalse();
  // Moves the view to fractions of the scroll ranges (a negative fraction
  // leaves that bar alone) and redraws.
  void RealignZoom(double fx, double fy);

  // Sizes a new image: Buffer and canvas become (width + 2) x (height + 2)
  // outer. Returns false when the pixels could not be allocated.
  bool setImageSize(int width, int height);
  // Title, " - ", zoom, "%", and the note, if any, after another " - ".
  void updateCaption();
  // A note the caption shows while work on the window's image goes on (a
  // save: "Guardando… 40 %"); empty for none.
  void setCaptionNote(const QString& note);
  // The frame shows the caption with the desktop's usual mark of unsaved
  // changes (the "[*]" Qt replaces with a star while the frame is
  // modified); the caption itself stays as the menus and the title name it.
  void showChangedMark();
  // The magnifier's zoom step about the canvas point (x, y): 100 % steps
  // within 100..1000, and from a level below 100 straight to 100 when
  // zooming in (zooming out there does nothing).
  void changeZoom(bool zoomIn, double x, double y);
  // Shows the image at `percent`, the canvas point (x, y) staying at the
  // same fraction of the view.
  void setZoom(double percent, double x, double y);
  // One step through every level (ZoomSteps.h) about a point of the
  // viewport (the pointer's place), which stays where it is as far as the scroll range
  // allows. False when already at the end.
  bool stepZoomAt(bool zoomIn, QPointF pointer);
  // The same for any level: Ctrl+1 keeps the point under the pointer too.
  bool zoomAt(double percent, QPointF pointer);
  // The viewport's size for a window of the current size.
  QSize viewRoom() const;
  // The largest level that shows the whole image in the viewport.
  void fitToWindow();

  QSize sizeHint() const override;

  // Places scroll bars, viewport and canvas for the window's current size.
  void layoutPass();

  // Called by the canvas when it takes the keyboard focus.
  void canvasGotFocus();
  // The mouse wheel turned over the document, the pointer at a canvas
  // position (inner canvas pixels): it scrolls, or with Control zooms
  // (src/shell/view/DocumentWheel.cpp).
  void turnWheel(const QWheelEvent& event, QPointF canvasPosition);

  // The canvas mouse handlers (src/shell/view/CanvasMouse.cpp); positions are in
  // inner canvas pixels.
  void PaintArea_MouseDown(Qt::MouseButton button, double x, double y);
  void PaintArea_MouseMove(Qt::MouseButtons buttons, double x, double y);
  void PaintArea_MouseUp(Qt::MouseButton button, double x, double y);
  // Ends a drag under way because the tool is about to change: the current
  // tool finishes or withdraws it, and its release does nothing at all.
  void endDrag();
  // Keys seen by the window before its controls: the Control key state and
  // the tools' shortcut letters (src/shell/view/DocumentKeys.cpp).
  void Form_KeyDown(int keyCode);
  void Form_KeyUp(int keyCode);
  // The key events behind them, wherever the window meets them (its canvas,
  // its text box, the tool column).
  void keyPressed(const QKeyEvent& key);
  void keyReleased(const QKeyEvent& key);
  // The drag keys held now, as a key or mouse event tells them: a change in
  // the middle of a drag shows the drag again at once, shaped the new way.
  void followDragKeys(DragKeys keys);

  // The window frame around this widget inside the workspace (null in tests
  // that build a document on its own).
  QWidget* frameWindow();

  // What the tools see (src/shell/view/DocumentToolContext.cpp).
  Document& document() override { return model_; }
  Colour foregroundColour() const override;
  Colour backgroundColour() const override;
  const AppState& settings() const override;
  CanvasOverlays& overlays() override { return overlays_; }
  OverlayCanvas& canvas() override;
  QPoint dragStart() const override { return {StartX, StartY}; }
  DragKeys dragKeys() const override { return dragKeys_; }
  void pickColour(Colour colour) override;
  void previewColour(Colour colour) override;
  void showAngle(const QString& caption, Qt::Alignment alignment) override;
  void zoomStep(bool zoomIn, double x, double y) override { changeZoom(zoomIn, x, y); }
  void resizeCanvas() override;
  void realignView(double fx, double fy) override { RealignZoom(fx, fy); }
  MsgAnswer ask(const QString& text, MsgButtons buttons, MsgIcon icon,
                const QString& title) override;
  QString chosenFontName() const override;
  void openTextBox(QPoint canvasPosition, const QString& fontName, double size, Colour foreground,
                   Colour background) override;

  // What the document tells its view.
  void pixelsChanged(const QRect& imagePixels) override;
  void outlineChanged(const ShapeOverlay& before) override;
  void imageResized() override;
  void historyChanged() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A new caption, however it was set, reaches the frame with the mark.
  void changeEvent(QEvent* event) override;
  // A changed image asks before the window goes, and may keep it open.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The wheel over the grey around a small canvas.
  void wheelEvent(QWheelEvent* event) override;

 private:
  void layoutAxis(QScrollBar* bar, double canvasOuter, int viewport, bool horizontal);
  // The position and drag-size labels for the pointer at a canvas position.
  void showPointerLabels(double x, double y);
  void scrollBarMoved();

  WindowHost& main_;
  Document model_;
  QString captionNote_;
  CanvasOverlays overlays_;
  bool inLayout_ = false;
  // The drag under way was ended by a tool change.
  bool dragEnded_ = false;
  // The exact image position the drag last reached the tool at: a move event
  // that brings the pointer nowhere new is no step of the drag.
  float dragU_ = 0;
  float dragV_ = 0;
  // Where the drag last reached the tool, canvas pixels: a drag key pressed
  // or released shows the drag there again.
  double dragX_ = 0;
  double dragY_ = 0;
  DragKeys dragKeys_;
  // Control + wheel turns not yet worth a whole zoom step (fine-stepped wheels).
  int zoomWheelAngle_ = 0;
};

}  // namespace pm
