#pragma once

#include <QCursor>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <utility>

#include "options/FontNames.h"
#include "platform/Colour.h"
#include "tools/AppState.h"
#include "tools/PanelHost.h"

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

// The main window: menu bar, the four panels around the document workspace,
// and the shared program state.
class frmMain : public QMainWindow, public PanelHost {
  Q_OBJECT
 public:
  static constexpr int kInnerWidth = 732;
  static constexpr int kInnerHeight = 612;
  static constexpr int kTopBarHeight = 33;
  static constexpr int kLeftBarWidth = 65;
  static constexpr int kRightBarWidth = 187;
  static constexpr int kProcessBgHeight = 21;

  explicit frmMain(Dialogs& dialogs);
  ~frmMain() override;

  // The load handler: one-time set-up of the panels and the other parts of
  // the interface, in their fixed order. Closes the splash when given one.
  void Load(frmSplash* splash = nullptr);

  // Every message box and file dialog goes through here; each hands the
  // keyboard back when it is answered.
  Dialogs& dialogs() override { return *dialogs_; }
  AppState& state() override { return state_; }

  // The document the menu commands act on, or null.
  frmPaint* activeDocument() const;
  QMdiArea* workspace() const { return mdiArea_; }
  // A new, empty document window in the workspace, not yet shown.
  frmPaint* createDocument();
  // Where a document's image came from, which says whether its first state
  // counts as saved: a new or opened image is unchanged; a recovered one,
  // or a picture dropped as data, is in no file yet.
  enum class ImageSource { NewOrFile, Recovery, NoFile };
  // Shows a document whose image is ready; its history starts there.
  void showDocument(frmPaint* document, ImageSource source = ImageSource::NewOrFile);

  Colour foregroundColour() const override;
  Colour backgroundColour() const override;

  // Shows a zoom in the magnifier's option bar, where there is one.
  void showZoom(double zoomPercent);
  void setCoordinates(const QString& position, const QString& area);

  // The progress strip of long commands.
  void showProgress();
  void advanceProgress(double fraction);
  void hideProgress();
  // A sentence in the progress strip for a while, for what must not stop
  // the user with a message box (src/shell/RecoveryKeeper.h).
  void showStripMessage(const QString& text);
  QLabel* StripMessage = nullptr;

  // The recovery files of the documents with unsaved changes; null once the
  // window has begun to go.
  RecoveryKeeper* recoveryKeeper() const { return recovery_.get(); }

  // Modality: a blocking dialog disables the main window while it is open.
  // When it ends, the main window takes the keyboard focus back.
  void beginModal() override;
  void endModal() override;
  // After a dialog or message box: the main window is the active window
  // again, and the keys go to the active document (its text box while one is
  // open, else its canvas), or to the tool column when no image is open.
  void takeFocusBack();

  // Menu drop-down handlers: items look enabled to suit while their menu
  // shows, and are enabled again when it closes (src/shell/MenuLooks.h).
  void FileDropDown();
  void ImageDropDown();

  void NewImage();
  void AboutMorvane();
  // Opens the image size dialog on the active document (src/image/frmSize.cpp).
  void ImageSize_Click();
  // Opens the canvas size dialog on the active document
  // (src/image/frmCanvasSize.cpp).
  void CanvasSize_Click();

  // Colours and swatches (src/color): the colour panel with the RGB bars, and
  // the swatch panel. The colours themselves are the chips SelColor[0..1].
  void SetColorBars();
  int GetSelectedColor() const override;
  void ApplyColors() override;
  void colourActiveDocument(Colour pen, std::optional<Colour> textBackground) override;
  // The active document's text box (src/shell/TextCommands.cpp). Applying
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

  // Panels and their controls (with those the panels fill in, PanelHost).
  QWidget* ProcessBg = nullptr;
  QWidget* CoordsInfo = nullptr;
  QLabel* lblCoords = nullptr;
  QLabel* lblArea = nullptr;
  QWidget* Process = nullptr;
  QWidget* ProcessBar = nullptr;

  // The tool column (src/options): one button per tool, the separators
  // between its groups and the tools' canvas cursors (tool 0 uses the
  // default arrow).
  std::array<HandDrawnButton*, 14> Cmd{};
  std::array<PictureBox*, 3> SplitH{};
  std::array<QCursor, 14> MyCursor;
  // Makes a tool current: button looks, canvas cursor, coordinates panel.
  void SelectTool(int tool);
  // The one-time set-up of the interface, run by the load handler.
  void InitInterface();
  // The option bars' form and the value selector pop-up (src/options); both
  // exist once InitInterface has run.
  frmControls* controls() const { return controls_; }
  frmSelector* selector() const { return selector_; }
  // The text tool's font list and font-style list, made by InitInterface.
  frmFonts* fonts() const { return fonts_; }
  frmFontStyle* fontStyles() const { return fontStyles_; }
  // Where the font list finds its names; the screen fonts unless set before
  // the load handler runs.
  void setFontSource(FontSource source) { fontSource_ = std::move(source); }
  // The Undo command: exchanges the active document's pixels with its undo
  // copy, or steps back where the copy does not match (src/shell/UndoCommand.cpp).
  void Undo_Click();
  // The memory all documents' states share (src/document/History.h).
  const std::shared_ptr<HistoryBudget>& historyBudget() const { return historyBudget_; }
  // The History window, made when first opened (src/shell/HistoryWindow.h).
  HistoryWindow* historyWindow() const;
  void openHistoryWindow();
  // A document's states changed, or another document became active: the
  // step commands and the History window follow.
  void historyChanged(frmPaint* document = nullptr);

  // Menus.
  QMenu* File = nullptr;
  QAction* NewImageItem = nullptr;
  QAction* Open = nullptr;
  QAction* Save = nullptr;
  QAction* SaveAs = nullptr;
  QAction* Close = nullptr;
  QAction* Quit = nullptr;  // closes the main window, asking about each changed image
  QMenu* Edit = nullptr;
  QAction* Undo = nullptr;
  QAction* StepBack = nullptr;     // "Paso &atrás"
  QAction* StepForward = nullptr;  // "Paso ade&lante"
  QAction* HistoryItem = nullptr;  // "&Historial..."
  QAction* Cut = nullptr;
  QAction* Copy = nullptr;
  QAction* Paste = nullptr;
  QAction* PasteSpecial = nullptr;
  QAction* SelectAll = nullptr;
  QAction* ClearSelection = nullptr;
  QMenu* Image = nullptr;
  QAction* InvertImage = nullptr;
  QMenu* GreyScalemenu = nullptr;
  std::array<QAction*, 10> Greyscale{};
  QMenu* TurnMenu = nullptr;  // "&Girar"
  QAction* TurnRight = nullptr;
  QAction* TurnLeft = nullptr;
  QAction* TurnHalf = nullptr;
  QMenu* FlipMenu = nullptr;  // "&Voltear"
  QAction* FlipHorizontal = nullptr;
  QAction* FlipVertical = nullptr;
  QAction* ImageSize = nullptr;
  QAction* CanvasSize = nullptr;
  QMenu* View = nullptr;  // "&Ver"
  QAction* ZoomInItem = nullptr;
  QAction* ZoomOutItem = nullptr;
  QAction* FitItem = nullptr;
  QAction* ActualSizeItem = nullptr;
  enum class ViewZoom { In, Out, Fit, ActualSize };
  // The Ver menu's zoom commands on the active document.
  void ViewZoom_Click(ViewZoom command);
  QMenu* Window = nullptr;
  QAction* ArrHorizontal = nullptr;
  QAction* ArrVertival = nullptr;
  QAction* Cascade = nullptr;
  QMenu* Help = nullptr;
  QAction* AboutMorvaneItem = nullptr;

  frmNew* newImageDialog() const { return frmNew_.get(); }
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
  void listWindows();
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
  QList<QAction*> windowListActions_;
  std::shared_ptr<HistoryBudget> historyBudget_;
  QPointer<HistoryWindow> historyWindow_;
  QTimer* stripMessageTimer_ = nullptr;
  std::unique_ptr<RecoveryKeeper> recovery_;
};

}  // namespace pm
