#pragma once

#include <QCursor>
#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

#include "tools/PanelHost.h"
#include "tools/ToolTable.h"

class QLabel;
class QMdiArea;

namespace pm {

class HandDrawnButton;
class HistoryBudget;
class HistoryWindow;
class RecoveryKeeper;
class frmControls;
class frmFonts;
class frmFontStyle;
class frmNew;
class frmPaint;
class frmSelector;

// All the rooms of the shell (the document view, files, recovery and the
// menus' commands) see of the main window: the panels' host, the workspace
// and its documents, the status strips, and the few windows the main window
// owns. The menus' items belong to the rooms that build them
// (src/shell/commands/MenuItems.h). The main window fills it in; nothing below
// it includes the main window's header, so a command is written against
// this and the window only registers it.
class WindowHost : public PanelHost {
 public:
  static constexpr int kInnerWidth = 732;
  static constexpr int kInnerHeight = 612;
  static constexpr int kTopBarHeight = 33;
  static constexpr int kLeftBarWidth = 65;
  static constexpr int kRightBarWidth = 187;
  static constexpr int kProcessBgHeight = 21;

  // The main window as a widget: the parent of its tool windows and
  // dialogs, and what watches its events.
  virtual QMainWindow& mainWidget() = 0;

  // The document the menu commands act on, or null.
  virtual frmPaint* activeDocument() const = 0;
  virtual QMdiArea* workspace() const = 0;
  // A new, empty document window in the workspace, not yet shown.
  virtual frmPaint* createDocument() = 0;
  // Where a document's image came from, which says whether its first state
  // counts as saved: a new or opened image is unchanged; a recovered one,
  // or a picture dropped as data, is in no file yet.
  enum class ImageSource { NewOrFile, Recovery, NoFile };
  // Shows a document whose image is ready; its history starts there.
  virtual void showDocument(frmPaint* document, ImageSource source = ImageSource::NewOrFile) = 0;

  // Shows a zoom in the magnifier's option bar, where there is one.
  virtual void showZoom(double zoomPercent) = 0;
  virtual void setCoordinates(const QString& position, const QString& area) = 0;

  // The progress strip of long commands.
  virtual void showProgress() = 0;
  virtual void advanceProgress(double fraction) = 0;
  virtual void hideProgress() = 0;
  // A sentence in the progress strip for a while, for what must not stop
  // the user with a message box (src/shell/recovery/RecoveryKeeper.h).
  virtual void showStripMessage(const QString& text) = 0;

  // The recovery files of the documents with unsaved changes; null once the
  // window has begun to go.
  virtual RecoveryKeeper* recoveryKeeper() const = 0;
  // A document's recovery file follows each completed change, its saving
  // and its closing (src/shell/recovery/RecoveryKeeper.h).
  virtual void documentChanged(frmPaint& document) = 0;
  virtual void documentSaved(frmPaint& document) = 0;
  virtual void documentClosed(frmPaint& document) = 0;
  // Before a document with unsaved changes closes: asks whether to save
  // them (src/shell/files/DocumentFiles.h); false keeps it open.
  virtual bool mayCloseDocument(frmPaint& document) = 0;

  // After a dialog or message box: the main window is the active window
  // again, and the keys go to the active document (its text box while one is
  // open, else its canvas), or to the tool column when no image is open.
  virtual void takeFocusBack() = 0;

  // Makes a tool current: button looks, canvas cursor, coordinates panel.
  virtual void SelectTool(int tool) = 0;
  // Re-reads the colour bars from the chip they edit.
  virtual void SetColorBars() = 0;

  // The option bars' form and the value selector pop-up (src/options); both
  // exist once the interface is set up.
  virtual frmControls* controls() const = 0;
  virtual frmSelector* selector() const = 0;
  // The text tool's font list and font-style list.
  virtual frmFonts* fonts() const = 0;
  virtual frmFontStyle* fontStyles() const = 0;
  // The "Nueva imagen" dialog, made when first opened.
  virtual frmNew* newImageDialog() const = 0;
  virtual void NewImage() = 0;
  // The image size and canvas size dialogs on the active document; nothing
  // happens without one.
  virtual void ImageSize_Click() = 0;
  virtual void CanvasSize_Click() = 0;

  // The memory all documents' states share (src/document/History.h).
  virtual const std::shared_ptr<HistoryBudget>& historyBudget() const = 0;
  // The History window, made when first opened
  // (src/shell/commands/HistoryWindow.h).
  virtual HistoryWindow* historyWindow() const = 0;
  virtual void openHistoryWindow() = 0;
  // A document's states changed, or another document became active: the
  // step commands and the History window follow.
  virtual void historyChanged(frmPaint* document = nullptr) = 0;

  // The status strip along the bottom and the coordinates panel.
  QWidget* ProcessBg = nullptr;
  QWidget* CoordsInfo = nullptr;
  QLabel* lblCoords = nullptr;
  QLabel* lblArea = nullptr;
  QWidget* Process = nullptr;
  QWidget* ProcessBar = nullptr;
  QLabel* StripMessage = nullptr;

  // The tool column (src/options): one button per tool, the separators
  // between its groups and the tools' canvas cursors (tool 0 uses the
  // default arrow).
  std::array<HandDrawnButton*, kToolCount> Cmd{};
  std::array<PictureBox*, 3> SplitH{};
  std::array<QCursor, kToolCount> MyCursor;

 protected:
  ~WindowHost() = default;
};

}  // namespace pm
