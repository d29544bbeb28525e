#pragma once

#include <QCursor>
#include <QWidget>
#include <vector>

#include "color/SwatchFile.h"
#include "platform/SameWhenDisabled.h"

namespace pm {

// The strip of the swatch panel: one widget that draws every swatch as a
// 13-pixel framed square in a grid of 12-pixel pitch (neighbours share their
// border lines) and finds the swatch under the pointer. Its cost stays that
// of one widget however many swatches there are; a repaint draws only the
// rows it exposes. With the keyboard focus (by Tab; a click leaves the focus
// where it was) the arrow keys walk the swatches and Space or Return picks
// one, as a click would.
class SwatchStrip : public SameWhenDisabled<QWidget> {
  Q_OBJECT
 public:
  static constexpr int kSwatchSize = 13;
  static constexpr int kPitch = kSwatchSize - 1;

  // The strip shows `swatches` as they are when it paints; whoever changes
  // them calls update().
  SwatchStrip(QWidget* parent, const std::vector<SwatchEntry>& swatches);

  // As many swatches as fit the strip's width make a row, at least one.
  int swatchesPerRow() const;
  // Where swatch `index` lies in the strip, frame included.
  QRect swatchRect(int index) const;
  // The swatch whose square holds `pos`, the later one where two share a
  // border; -1 over the empty strip.
  int swatchAt(QPoint pos) const;

  // The swatch the keyboard rests on (-1 before the first arrow key), which
  // Space or Return picks as a click does.
  int currentSwatch() const { return current_; }
  // The swatches as the strip shows them, for what describes it.
  const std::vector<SwatchEntry>& swatches() const { return swatches_; }

 signals:
  // A press and release on the same swatch, with any mouse button.
  void swatchClicked(int index);
  // A left click on the strip outside every swatch.
  void stripClicked();
  // The keyboard moved to swatch `index`: whoever scrolls the strip shows it.
  void currentSwatchChanged(int index);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int count() const { return static_cast<int>(swatches_.size()); }
  void followPointer(QPoint pos);
  void moveCurrent(int index);

  const std::vector<SwatchEntry>& swatches_;
  QCursor swatchCursor_;
  int pressedSwatch_ = -1;
  bool overSwatch_ = false;
  int current_ = -1;
  // The dotted mark shows from the first arrow key until the focus leaves.
  bool markShown_ = false;
};

}  // namespace pm
