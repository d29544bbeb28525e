#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "color/SwatchFile.h"
#include "color/frmNewSwatch.h"

class QLabel;
class QScrollBar;
class QWidget;

namespace pm {

class PictureBox;
class frmMain;

// The swatch panel "Muestras:" at the top of the right-hand column: named
// colours in a 12-pixel grid on a strip that scrolls inside its viewport,
// loaded from the swatch file at start-up and grown by the "New Swatch..."
// dialog, which rewrites the file.
class SwatchPanel : public QObject {
  Q_OBJECT
 public:
  static constexpr int kSwatchSize = 13;

  explicit SwatchPanel(frmMain& main);
  ~SwatchPanel() override;

  // The folder that holds "swatches/<file>"; the program's own folder unless
  // set otherwise (tests keep their files apart this way).
  QString swatchFolder() const { return folder_; }
  void setSwatchFolder(const QString& folder) { folder_ = folder; }
  QString swatchPath(const QString& fileName) const;

  QWidget* SwatchesPanel = nullptr;    // the borderless container
  PictureBox* SwatchBg = nullptr;      // the framed viewport
  PictureBox* SwatchScroll = nullptr;  // the strip that holds the swatches
  QScrollBar* ScrollSwatch = nullptr;
  // Swatch(0) exists from the start, hidden until it shows a swatch.
  std::vector<PictureBox*> Swatch;

  // Replaces the panel's swatches with those of the file; a file that is
  // missing or cannot be read leaves the panel empty.
  void LoadSwatches(const QString& fileName);
  // Rewrites the file from the panel; false (with the reason) on failure.
  bool SaveSwatches(const QString& fileName, QString* error = nullptr);

  // The swatches the panel shows, in panel order.
  std::vector<SwatchEntry> entries() const;

  // The name dialog, or null while it is closed.
  frmNewSwatch* newSwatchDialog() const { return frmNewSwatch_; }
  // The dialog's button action: 0 "OK" (or Enter), 1 "Cancel".
  void NewSwatchAction(int index);

  void Swatch_Click(int index);
  void SwatchScroll_Click();

 private:
  PictureBox* createSwatch();
  void showSwatch(PictureBox* swatch, const SwatchEntry& entry, int x, int y);
  void clearSwatches();
  void setStripHeight(int height);
  void updateScrollBar();
  void scrollTo(int value);
  int stripWidth() const;

  frmMain& main_;
  QString folder_;
  // False while Swatch(0) is only the hidden holder of an empty panel.
  bool holderShown_ = false;
  QPointer<frmNewSwatch> frmNewSwatch_;
};

}  // namespace pm
