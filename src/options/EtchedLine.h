#pragma once

#include <QWidget>

#include "platform/SameWhenDisabled.h"

namespace pm {

// A two-pixel etched line, shadow then highlight, along the top edge or down
// the left edge of a panel. It follows the panel's size and lets the mouse
// through.
class EtchedLine : public SameWhenDisabled<QWidget> {
  Q_OBJECT
 public:
  EtchedLine(QWidget* panel, Qt::Orientation orientation);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void followPanel();
  Qt::Orientation orientation_;
};

}  // namespace pm
