#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "platform/Colour.h"
#include "shell/AppState.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace pm {

class Dialogs;
class PictureBox;
class frmAbout;
class frmNew;
class frmPaint;
class frmSplash;

// The main window: menu bar, the four panels around the document workspace,
// and the shared program state.
class frmMain : public QMainWindow {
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

  Dialogs& dialogs() { return dialogs_; }
  AppState& state() { return state_; }

  // The document the menu commands act on, or null.
  frmPaint* activeDocument() const;
  QMdiArea* workspace() const { return mdiArea_; }
  // A new, empty document window in the workspace, not yet shown.
  frmPaint* createDocument();
  void showDocument(frmPaint* document);

  Colour foregroundColour() const;
  Colour backgroundColour() const;

  // Shows a zoom in the magnifier's option bar, where there is one.
  void showZoom(double zoomPercent);
  void setCoordinates(const QString& position, const QString& area);

  // The progress strip of long commands.
  void showProgress();
  void advanceProgress(double fraction);
  void hideProgress();

  // Modality: a blocking dialog disables the main window while it is open.
  void beginModal();
  void endModal();

  // Menu drop-down handlers: items are enabled to suit only when shown.
  void FileDropDown();
  void ImageDropDown();

  void NewImage();
  void AboutMorvane();

  // Panels and their controls.
  QWidget* TopBar = nullptr;
  QWidget* LeftBar = nullptr;
  QWidget* RightBar = nullptr;
  QWidget* ProcessBg = nullptr;
  QWidget* CoordsInfo = nullptr;
  QLabel* lblCoords = nullptr;
  QLabel* lblArea = nullptr;
  QWidget* Process = nullptr;
  QWidget* ProcessBar = nullptr;
  QWidget* ColorsBg = nullptr;
  std::array<PictureBox*, 2> SelColor{};
  QLabel* lblZoom = nullptr;  // the magnifier's option bar shows the zoom here

  // Menus.
  QMenu* File = nullptr;
  QAction* NewImageItem = nullptr;
  QAction* Open = nullptr;
  QAction* Save = nullptr;
  QAction* SaveAs = nullptr;
  QAction* Close = nullptr;
  QMenu* Edit = nullptr;
  QAction* Undo = nullptr;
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
  QAction* ImageSize = nullptr;
  QMenu* Window = nullptr;
  QAction* ArrHorizontal = nullptr;
  QAction* ArrVertival = nullptr;
  QAction* Cascade = nullptr;
  QMenu* Help = nullptr;
  QAction* AboutMorvaneItem = nullptr;

  frmNew* newImageDialog() const { return frmNew_.get(); }
  frmAbout* aboutBox() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildPanels();
  void buildMenus();
  void buildRightBar();
  void listWindows();
  void placeCoordsInfo();
  int optionBarRight() const;
  void unloadAuxiliaryForms();

  Dialogs& dialogs_;
  AppState state_;
  QMdiArea* mdiArea_ = nullptr;
  QWidget* central_ = nullptr;
  std::unique_ptr<frmNew> frmNew_;
  QPointer<frmAbout> frmAbout_;
  QList<QAction*> windowListActions_;
};

}  // namespace pm
