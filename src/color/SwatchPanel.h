#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "color/SwatchFile.h"
#include "color/SwatchHome.h"
#include "color/frmNewSwatch.h"

class QScrollBar;
class QWidget;

namespace pm {

class PictureBox;
class SwatchStrip;
class PanelHost;

// The swatch panel "Muestras:" at the top of the right-hand column: named
// colours in a 12-pixel grid on a strip that scrolls inside its viewport,
// loaded from the swatch file at start-up and grown by the "New Swatch..."
// dialog, which rewrites the file.
class SwatchPanel : public QObject {
  Q_OBJECT
 public:
  SwatchPanel(PanelHost& main, QObject* parent);
  ~SwatchPanel() override;

  // The folder that holds "swatches/<file>", and the default file read
  // while it has none: swatchHome() unless set otherwise (tests keep their
  // files apart this way).
  QString swatchFolder() const { return home_.folder; }
  void setSwatchHome(const SwatchHome& home) { home_ = home; }
  void setSwatchFolder(const QString& folder) { home_ = {folder, QString()}; }
  QString swatchPath(const QString& fileName) const;

  QWidget* SwatchesPanel = nullptr;     // the borderless container
  PictureBox* SwatchBg = nullptr;       // the framed viewport
  SwatchStrip* SwatchScroll = nullptr;  // the strip that shows the swatches
  QScrollBar* ScrollSwatch = nullptr;

  // Replaces the panel's swatches with those of the file, or of the default
  // file while there is none; a file that cannot be read leaves the panel
  // empty.
  void LoadSwatches(const QString& fileName);
  // Rewrites the file from the panel; false (with the reason) on failure.
  bool SaveSwatches(const QString& fileName, QString* error = nullptr);

  // The swatches the panel shows, in panel order.
  const std::vector<SwatchEntry>& entries() const { return swatches_; }

  // The name dialog, or null while it is closed.
  frmNewSwatch* newSwatchDialog() const { return frmNewSwatch_; }
  // The dialog's button action: 0 "OK" (or Enter), 1 "Cancel".
  void NewSwatchAction(int index);

  void Swatch_Click(int index);
  void SwatchScroll_Click();

 private:
  // The strip is kept three swatches taller than the row `lastRowTop`.
  void fitStripBelow(int lastRowTop);
  void setStripHeight(int height);
  void updateScrollBar();
  void scrollTo(int value);
  // Scrolls the strip the least that shows swatch `index` whole.
  void scrollIntoView(int index);

  PanelHost& main_;
  SwatchHome home_;
  // A save failed and none has worked since: the user has been told that
  // new swatches are not kept, once.
  bool toldNotKept_ = false;
  std::vector<SwatchEntry> swatches_;
  QPointer<frmNewSwatch> frmNewSwatch_;
};

}  // namespace pm
