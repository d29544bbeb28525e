#pragma once

#include <QWidget>

namespace pm {

// The borderless start-up picture, shown topmost while the main window loads.
class frmSplash : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 401;
  static constexpr int kHeight = 301;

  frmSplash();
  // Topmost, 401 x 301, centred on a screen of the given size.
  void placeCentred(const QSize& screen);
};

}  // namespace pm
