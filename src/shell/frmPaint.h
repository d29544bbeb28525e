#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/Overlay.h"
#include "platform/PictureTypes.h"
#include "platform/Surface.h"

class QKeyEvent;
class QLabel;
class QScrollBar;
class QWheelEvent;

namespace pm {

class CanvasView;
class TextBox;
class frmMain;

// One open image: the full-size image in the hidden Buffer, shown zoomed by
// the canvas inside the viewport Back, with two scroll bars.
class frmPaint : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kScrollBarSize = 17;
  static constexpr int kMinZoom = 100;
  static constexpr int kMaxZoom = 1000;

  explicit frmPaint(frmMain& main, QWidget* parent = nullptr);
  ~frmPaint() override;

  frmMain& main() { return main_; }

  // Hidden surfaces.
  Surface Buffer{FrameKind::Flat};
  Surface Undo{FrameKind::Flat};
  Surface BufferSelected{FrameKind::None};
  Surface SelectedBack{FrameKind::None};

  // Visible parts.
  QWidget* Back = nullptr;
  CanvasView* PaintArea = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* VScroll1 = nullptr;

  // Overlays on the canvas, in canvas pixels.
  ShapeOverlay SelectArea;
  ShapeOverlay CropArea;
  ShapeOverlay DrawBox{ShapeOverlay::Kind::Rectangle, false};
  ShapeOverlay DrawCircle{ShapeOverlay::Kind::Ellipse, false};
  LineOverlay FollowLine;

  // The text tool's box on the canvas, hidden at rest, and the hidden label
  // that measures the text to size it (src/shell/TextSurfaces.h).
  TextBox* TextInput = nullptr;
  QLabel* lblTextSize = nullptr;

  // Members.
  double ZoomPercent = 100;
  bool Dirty = false;
  bool Drawing = false;
  int StartX = 0;
  int StartY = 0;
  bool CtrlDown = false;
  // The selection outline's corner in canvas pixels, rounded, as the last
  // lift, move or zoom left it: the Cursor tool measures a move from here.
  // Each document keeps its own, so a move in one image never jumps because
  // of another.
  int SelectionX = 0;
  int SelectionY = 0;

  // The title (the name of a new image or the path of an opened one); the
  // file path is Buffer.Tag.
  QString Tag;
  // The type Save writes: the one last chosen in the save dialog, a bitmap
  // until then (whatever type the picture was opened from).
  PictureType SaveType = PictureType::Bitmap;

  double GetZoomFactor() const { return ZoomPercent; }
  void SetDirtyFalse() { Dirty = false; }
  // Moves the view to fractions of the scroll ranges (a negative fraction
  // leaves that bar alone) and redraws.
  void RealignZoom(double fx, double fy);

  // Sizes a new image: Buffer and canvas become (width + 2) x (height + 2)
  // outer. Returns false when the pixels could not be allocated.
  bool setImageSize(int width, int height);
  // Title, " - ", zoom, "%".
  void updateCaption();
  // The magnifier's zoom step about the canvas point (x, y): 100 % steps
  // within 100..1000, and from a level below 100 straight to 100 when
  // zooming in (zooming out there does nothing).
  void changeZoom(bool zoomIn, double x, double y);
  // One step through every level (ZoomSteps.h) about the canvas point.
  void stepZoom(bool zoomIn, double x, double y);
  // Shows the image at `percent`, the canvas point (x, y) staying at the
  // same fraction of the view.
  void setZoom(double percent, double x, double y);
  // One step through every level about a point of the viewport (the
  // pointer's place), which stays where it is as far as the scroll range
  // allows. False when already at the end.
  bool stepZoomAt(bool zoomIn, QPointF pointer);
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
  // (src/shell/DocumentWheel.cpp).
  void turnWheel(const QWheelEvent& event, QPointF canvasPosition);

  // The canvas mouse handlers (src/shell/CanvasMouse.cpp); positions are in
  // inner canvas pixels.
  void PaintArea_MouseDown(Qt::MouseButton button, double x, double y);
  void PaintArea_MouseMove(Qt::MouseButtons buttons, double x, double y);
  void PaintArea_MouseUp(Qt::MouseButton button, double x, double y);
  // Ends a drag under way because the tool is about to change: the current
  // tool finishes or withdraws it, and its release does nothing at all.
  void endDrag();
  // The eyedropper's preview of the colour at an exact image position.
  void PreviewPixelColor(float u, float v);
  // Keys seen by the window before its controls: the Control key state and
  // the tools' shortcut letters (src/shell/DocumentKeys.cpp).
  void Form_KeyDown(int keyCode);
  void Form_KeyUp(int keyCode);
  // The key events behind them, wherever the window meets them (its canvas,
  // its text box, the tool column).
  void keyPressed(const QKeyEvent& key);
  void keyReleased(const QKeyEvent& key);

  // The window frame around this widget inside the workspace (null in tests
  // that build a document on its own).
  QWidget* frameWindow();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A changed image asks before the window goes, and may keep it open.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The wheel over the grey around a small canvas.
  void wheelEvent(QWheelEvent* event) override;

 private:
  void layoutAxis(QScrollBar* bar, double canvasOuter, int viewport, bool horizontal);
  void scrollBarMoved();

  frmMain& main_;
  bool inLayout_ = false;
  // The drag under way was ended by a tool change.
  bool dragEnded_ = false;
  // The exact image position the drag last reached the tool at: a move event
  // that brings the pointer nowhere new is no step of the drag.
  float dragU_ = 0;
  float dragV_ = 0;
  // Control + wheel turns not yet worth a whole zoom step (fine-stepped wheels).
  int zoomWheelAngle_ = 0;
};

// After a change of pixels: writes the changed part (image pixels) of the
// floating selection (if any) into the surface at its position and has the
// canvas repaint what shows that part. Tools pass what they touched, so a
// stroke never costs a pass over the whole image or the whole view.
void RefreshView(frmPaint& document, Surface& surface, int x, int y, double zoom,
                 const QRect& changed);
// The same for the whole image, for commands that change all of it.
void RefreshView(frmPaint& document, Surface& surface, int x, int y, double zoom);

}  // namespace pm
