#pragma once

#include <QWidget>

#include "platform/SameWhenDisabled.h"
#include "platform/Surface.h"

namespace pm {

// A visible picture box: a widget that owns a Surface and shows it inside its
// frame. Used for the colour chips, ramps, swatches and hand-drawn buttons.
class PictureBox : public SameWhenDisabled<QWidget> {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent, FrameKind frame = FrameKind::None);

  Surface& surface() { return surface_; }
  const Surface& surface() const { return surface_; }

  // Places the box by its outer geometry; the surface follows.
  void Move(int left, int top, int width, int height);
  Colour BackColor() const { return surface_.BackColor(); }
  void setBackColor(Colour c);

 signals:
  void pressed(Qt::MouseButton button, QPointF innerPos);
  void moved(Qt::MouseButtons buttons, QPointF innerPos);
  void released(Qt::MouseButton button, QPointF innerPos);
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPointF innerPosition(const QPointF& widgetPos) const;
  Surface surface_;
};

}  // namespace pm
