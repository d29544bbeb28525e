#pragma once

#include <QCursor>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <utility>

#include "options/FontNames.h"
#include "platform/Colour.h"
#include "shell/commands/EditCommands.h"
#include "shell/commands/FileMenu.h"
#include "shell/commands/ImageCommands.h"
#include "shell/commands/ViewMenu.h"
#include "shell/view/WindowHost.h"
#include "shell/window/WindowMenu.h"
#include "tools/AppState.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;

namespace pm {

class Dialogs;
class PictureBox;
class HandDrawnButton;
class frmAbout;
class frmControls;
class frmFonts;
class frmFontStyle;
class frmSelector;
class ColorPanel;
class SwatchPanel;
class frmNew;
class frmSize;
class frmCanvasSize;
class frmPaint;
class frmSplash;
class HistoryBudget;
class HistoryWindow;
class RecoveryKeeper;
class ShortcutWindow;

// The main window: menu bar, the four panels around the document workspace,
// and the shared program state. The menus' items are its own, by name; the
// rooms of their commands build them.
class frmMain : public QMainWindow,
                public WindowHost,
                public FileMenu,
                public EditMenu,
                public ImageMenu,
                public ViewMenu,
                public WindowMenu {
  Q_OBJECT
 public:
  explicit frmMain(Dialogs& dialogs);
  ~frmMain() override;

  // The load handler: one-time set-up of the panels and the other parts of
  // the interface, in their fixed order. Closes the splash when given one.
  void Load(frmSplash* splash = nullptr);

  QMainWindow& mainWidget() override { return *this; }

  // Every message box and file dialog goes through here; each hands the
  // keyboard back when it is answered.
  Dialogs& dialogs() override { return *dialogs_; }
  AppState& state() override { return state_; }

  // The document the menu commands act on, or null.
  frmPaint* activeDocument() const override;
  QMdiArea* workspace() const override { return mdiArea_; }
  // A new, empty document window in the workspace, not yet shown.
  frmPaint* createDocument() override;
  // Shows a document whose image is ready; its history starts there.
  void showDocument(frmPaint* document, ImageSource source = ImageSource::NewOrFile) override;

  Colour foregroundColour() const override;
  Colour backgroundColour() const override;

  // Shows a zoom in the magnifier's option bar, where there is one.
  void showZoom(double zoomPercent) override;
  void setCoordinates(const QString& position, const QString& area) override;

  // The progress strip of long commands.
  void showProgress() override;
  void advanceProgress(double fraction) override;
  void hideProgress() override;
  // A sentence in the progress strip for a while, for what must not stop
  // the user with a message box (src/shell/recovery/RecoveryKeeper.h).
  void showStripMessage(const QString& text) override;

  // The recovery files of the documents with unsaved changes; null once the
  // window has begun to go.
  RecoveryKeeper* recoveryKeeper() const override { return recovery_.get(); }
  void documentChanged(frmPaint& document) override;
  void documentSaved(frmPaint& document) override;
  void documentClosed(frmPaint& document) override;
  bool mayCloseDocument(frmPaint& document) override;

  // Modality: a blocking dialog disables the main window while it is open.
  // When it ends, the main window takes the keyboard focus back.
  void beginModal() override;
  void endModal() override;
  // After a dialog or message box: the main window is the active window
  // again, and the keys go to the active document (its text box while one is
  // open, else its canvas), or to the tool column when no image is open.
  void takeFocusBack() override;

  void NewImage() override;
  void AboutMorvane();
  // Opens the image size dialog on the active document (src/image/frmSize.cpp).
  void ImageSize_Click() override;
  // Opens the canvas size dialog on the active document
  // (src/image/frmCanvasSize.cpp).
  void CanvasSize_Click() override;

  // Colours and swatches (src/color): the colour panel with the RGB bars, and
  // the swatch panel. The colours themselves are the chips SelColor[0..1].
  void SetColorBars() override;
  int GetSelectedColor() const override;
  void ApplyColors() override;
  void colourActiveDocument(Colour pen, std::optional<Colour> textBackground) override;
  // The active document's text box (src/shell/window/TextCommands.cpp). Applying
  // prints the pending text into the image (printText, src/tools/TextTool.h)
  // and empties and hides the box; nothing happens without a document or
  // with the box hidden.
  void applyText() override;
  void cancelText() override;
  void setTextFontName(const QString& name) override;
  void setTextStyle(bool bold, bool italic) override;
  void setTextSize(double points) override;
  QWidget* popupParent() override { return centralWidget(); }
  ColorPanel& colors() const { return *colors_; }
  SwatchPanel& swatches() const { return *swatches_; }

  // Makes a tool current: button looks, canvas cursor, coordinates panel.
  void SelectTool(int tool) override;
  // The one-time set-up of the interface, run by the load handler.
  void InitInterface();
  // The option bars' form and the value selector pop-up (src/options); both
  // exist once InitInterface has run.
  frmControls* controls() const override { return controls_; }
  frmSelector* selector() const override { return selector_; }
  // The text tool's font list and font-style list, made by InitInterface.
  frmFonts* fonts() const override { return fonts_; }
  frmFontStyle* fontStyles() const override { return fontStyles_; }
  // "&Ayuda".
  QMenu* Help = nullptr;
  QAction* AboutMorvaneItem = nullptr;
  // "Atajos de teclado" (Ctrl+F1): the window listing every key, made when
  // first opened (src/shell/window/ShortcutWindow.h).
  QAction* ShortcutsItem = nullptr;
  void openShortcutWindow();
  ShortcutWindow* shortcutWindow() const;
  // Where the font list finds its names; the screen fonts unless set before
  // the load handler runs.
  void setFontSource(FontSource source) { fontSource_ = std::move(source); }
  // The memory all documents' states share (src/document/History.h).
  const std::shared_ptr<HistoryBudget>& historyBudget() const override { return historyBudget_; }
  // The History window, made when first opened (src/shell/commands/HistoryWindow.h).
  HistoryWindow* historyWindow() const override;
  void openHistoryWindow() override;
  // A document's states changed, or another document became active: the
  // step commands and the History window follow.
  void historyChanged(frmPaint* document = nullptr) override;

  frmNew* newImageDialog() const override { return frmNew_.get(); }
  frmSize* imageSizeDialog() const { return frmSize_.get(); }
  frmCanvasSize* canvasSizeDialog() const { return frmCanvasSize_.get(); }
  frmAbout* aboutBox() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildPanels();
  void buildMenus();
  void buildRightBar();
  void buildToolColumn();
  void placeCoordsInfo();
  int optionBarRight() const;
  void unloadAuxiliaryForms();

  std::unique_ptr<Dialogs> dialogs_;
  AppState state_;
  QMdiArea* mdiArea_ = nullptr;
  QWidget* central_ = nullptr;
  std::unique_ptr<frmNew> frmNew_;
  std::unique_ptr<frmSize> frmSize_;
  std::unique_ptr<frmCanvasSize> frmCanvasSize_;
  QPointer<frmAbout> frmAbout_;
  ColorPanel* colors_ = nullptr;
  SwatchPanel* swatches_ = nullptr;
  frmControls* controls_ = nullptr;
  frmSelector* selector_ = nullptr;
  frmFonts* fonts_ = nullptr;
  frmFontStyle* fontStyles_ = nullptr;
  FontSource fontSource_ = screenFontFamilies;
  std::shared_ptr<HistoryBudget> historyBudget_;
  QPointer<HistoryWindow> historyWindow_;
  QPointer<ShortcutWindow> shortcutWindow_;
  QTimer* stripMessageTimer_ = nullptr;
  std::unique_ptr<RecoveryKeeper> recovery_;
};

}  // namespace pm
