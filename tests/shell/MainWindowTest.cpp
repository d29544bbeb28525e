/*
 * Exercises the main window from the outside: its starting state, menus, progress strip, splash
 * and About box, then the dialog that makes a new image. Opening a box or the dialog returns at
 * once and leaves the main window disabled until it closes, so the tests act on the open window
 * and then check that the main one is enabled again. The dialog tests fill in its fields, press a
 * button or a key, and read the outcome from the active document, the workspace's list of windows
 * and the recorded messages.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/PictureBox.h"
#include "shell/files/frmNew.h"
#include "shell/view/CanvasView.h"
#include "shell/window/frmAbout.h"
#include "shell/window/frmSplash.h"
#include "support/KeyInput.h"
#include "support/MainWindowFixture.h"
#include "support/ShortMemory.h"

namespace pm::test {
namespace {

using MainWindow = MainWindowTest;

TEST_F(MainWindow, StartsWithCaptionPanelsChipsAndNoDocument) {
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Paint - Morvane  "));
  EXPECT_EQ(main->centralWidget()->width(), frmMain::kInnerWidth);
  EXPECT_EQ(main->centralWidget()->height(), frmMain::kInnerHeight);
  EXPECT_EQ(main->TopBar->height(), 33);
  EXPECT_EQ(main->LeftBar->width(), 65);
  EXPECT_EQ(main->RightBar->width(), 187);
  EXPECT_FALSE(main->ProcessBg->isVisible());
  EXPECT_EQ(main->foregroundColour(), kBlack);
  EXPECT_EQ(main->backgroundColour(), kWhite);
  EXPECT_EQ(main->activeDocument(), nullptr);
  EXPECT_EQ(main->lblCoords->text(), QStringLiteral("0, 0"));
  EXPECT_EQ(main->lblArea->text(), QStringLiteral("0 x 0"));
}

// An idle program does nothing: with an image open, nothing ticks while the
// user does nothing (the buttons' hover feedback follows the pointer's own
// events instead of polling it).
TEST_F(MainWindow, AnIdleProgramRunsNoTimers) {
  newImage(20, 20);
  // Work left over from opening the image runs here, before counting begins, so that it is not
  // taken for idle activity.
  QApplication::processEvents();
  class TimerEvents : public QObject {
   public:
    int count = 0;

   protected:
    // Returning false passes each event on to its receiver, so counting does not change what the
    // program does.
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Timer) ++count;
      return false;
    }
  } timers;
  // A filter on the application object sees the events of every object in the main thread, so a
  // timer is caught whichever widget owns it.
  qApp->installEventFilter(&timers);
  QTest::qWait(400);
  qApp->removeEventFilter(&timers);
  EXPECT_EQ(timers.count, 0);
}

TEST_F(MainWindow, DropDownsEnableDocumentItemsOnlyWithADocument) {
  // The drop-down handlers are called directly: they set the items' enabled state, and no menu has
  // to open on screen.
  FileDropDown(*main, *main);
  ImageDropDown(*main, *main);
  for (QAction* a : {main->Save, main->SaveAs, main->Close, main->InvertImage,
                     main->GreyScalemenu->menuAction(), main->ImageSize})
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  // These two need no document, so they stay enabled while the others are not.
  EXPECT_TRUE(main->NewImageItem->isEnabled());
  EXPECT_TRUE(main->Open->isEnabled());

  newImage();
  // Items change only when their menu drops down.
  EXPECT_FALSE(main->Save->isEnabled());
  // Running the handlers again, now with a document open, is what turns the items on.
  FileDropDown(*main, *main);
  ImageDropDown(*main, *main);
  for (QAction* a : {main->Save, main->SaveAs, main->Close, main->InvertImage,
                     main->GreyScalemenu->menuAction(), main->ImageSize})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
}

// Captions are compared with their & marks, which set the access letters. toString() gives the
// portable form of a shortcut, so the names do not vary with the system's language, and an empty
// string stands for an item with no shortcut.
TEST_F(MainWindow, MenuCaptionsAndShortcuts) {
  struct Case {
    QAction* action;
    const char* caption;
    const char* shortcut;
  };
  const Case cases[] = {
      {main->NewImageItem, "&Nuevo...", "Ctrl+N"},
      {main->Open, "&Abrir ...", "Ctrl+O"},
      {main->Save, "&Guardar ...", "Ctrl+S"},
      {main->SaveAs, "Guardar como ...", "Ctrl+D"},
      {main->Close, "&Cerrar Foto", "Ctrl+W"},
      {main->Quit, "&Salir", "Ctrl+Q"},
      {main->Undo, "&Deshacer", "Ctrl+Z"},
      {main->Cut, "&Cortar", "Ctrl+X"},
      {main->Copy, "C&opiar", "Ctrl+C"},
      {main->Paste, "&Pegar", "Ctrl+V"},
      {main->PasteSpecial, "Pe&gado especial", "Ctrl+B"},
      {main->SelectAll, "Selecci&onar Todo", "Ctrl+A"},
      {main->ClearSelection, "Bor&rar selección", "Del"},
      {main->InvertImage, "&Invertir imagen", "Ctrl+I"},
      {main->ImageSize, "&Imagen y Tamaño", ""},
      {main->AboutMorvaneItem, "&Acerca de Paint Morvane...", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(c.action->shortcut().toString(), QString::fromUtf8(c.shortcut)) << c.caption;
  }
  EXPECT_EQ(main->File->actions().last(), main->Quit) << "Salir stands at the foot";
  // A doubled && shows as one plain ampersand; a single one would mark an access letter instead.
  EXPECT_EQ(main->Greyscale[3]->text(), QStringLiteral("Rojo && Negro"));
  // The separator takes up an index of its own, so code that walks Greyscale meets an action there
  // that is not a tone.
  EXPECT_TRUE(main->Greyscale[4]->isSeparator());
}

TEST_F(MainWindow, ProgressStripShowsAdvancesAndHides) {
  main->showProgress();
  EXPECT_TRUE(main->ProcessBg->isVisible());
  // Pending layout work is done before positions are read.
  QApplication::processEvents();
  EXPECT_EQ(main->Process->x() + main->Process->width(), main->ProcessBg->width());
  // The bar starts one pixel wide, not at zero.
  EXPECT_EQ(main->ProcessBar->width(), 1);
  main->advanceProgress(0.5);
  // The fraction is taken of the width of Process, not of the wider strip around it.
  EXPECT_EQ(main->ProcessBar->width(), main->Process->width() / 2);
  main->hideProgress();
  EXPECT_FALSE(main->ProcessBg->isVisible());
}

TEST_F(MainWindow, CoordinatesPanelFollowsTheRightEdge) {
  main->resize(1000, 700);
  // The resize has to reach the panels before their geometry is compared.
  QApplication::processEvents();
  EXPECT_EQ(main->CoordsInfo->x() + main->CoordsInfo->width(), main->TopBar->width());
}

TEST_F(MainWindow, SplashIsCentredAtItsFinalSize) {
  frmSplash splash;
  splash.placeCentred(QSize(1600, 1200));
  // (1600 - 401) / 2 = 599.5 and (1200 - 301) / 2 = 449.5 both go up to an even number, so cutting
  // off the fraction would fail here. Always rounding halves up would pass, which is why the
  // second size has 482.5, which goes down to 482.
  EXPECT_EQ(splash.geometry(), QRect(600, 450, 401, 301));
  splash.placeCentred(QSize(1366, 768));
  EXPECT_EQ(splash.geometry(), QRect(482, 234, 401, 301));  // 482.5 and 233.5 to even
}

TEST_F(MainWindow, AboutBoxBlocksTheMainWindowUntilClosed) {
  main->AboutMorvane();
  ASSERT_NE(main->aboutBox(), nullptr);
  EXPECT_EQ(main->aboutBox()->windowTitle(), QStringLiteral("Acerca Sobre..."));
  EXPECT_FALSE(main->isEnabled());
  main->aboutBox()->okButton()->click();
  QApplication::processEvents();
  EXPECT_TRUE(main->isEnabled());
}

TEST_F(MainWindow, AboutBoxClosesWithReturnOrEscape) {
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    main->AboutMorvane();
    // The guarded pointer turns null if closing deletes the box, so the check below holds whether
    // the box is hidden or destroyed.
    QPointer<frmAbout> box = main->aboutBox();
    ASSERT_NE(box, nullptr);
    typeKey(box, key);
    QApplication::processEvents();
    EXPECT_FALSE(box && box->isVisible()) << key;
    EXPECT_TRUE(main->isEnabled()) << key;
  }
}

// Adds nothing to its base; a class of its own gives the dialog's tests a suite name of their own.
class NewImageDialog : public MainWindowTest {};

TEST_F(NewImageDialog, CreatesAWhiteImageOfTheTypedSize) {
  main->NewImage();
  frmNew* dialog = main->newImageDialog();
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Nueva imagen"));
  EXPECT_EQ(dialog->txtName->text(), QStringLiteral("Untitled"));
  EXPECT_EQ(dialog->txtWidth->text(), QStringLiteral("400"));
  EXPECT_EQ(dialog->txtHeight->text(), QStringLiteral("300"));
  EXPECT_TRUE(dialog->Option1[0]->isChecked());
  // Button 1 makes the image; button 0 leaves without one.
  dialog->Command1_Click(1);

  frmPaint* doc = main->activeDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(main->isEnabled());
  EXPECT_FALSE(dialog->isVisible());
  // The buffer is two pixels larger each way than the image, for a border of one pixel on every
  // side: 400 + 2 = 402. ScaleWidth() leaves the border out, and the canvas widget has the full
  // size.
  EXPECT_EQ(doc->model().Buffer.Width(), 402);
  EXPECT_EQ(doc->model().Buffer.Height(), 302);
  EXPECT_EQ(doc->model().Buffer.ScaleWidth(), 400);
  EXPECT_EQ(doc->PaintArea->width(), 402);
  EXPECT_EQ(doc->PaintArea->height(), 302);
  EXPECT_EQ(doc->windowTitle(), QStringLiteral("Untitled - 100%"));
  EXPECT_EQ(doc->model().Tag, QStringLiteral("Untitled"));
  // The typed name is kept in the model's Tag, while the buffer's own Tag stays empty for a new
  // image.
  EXPECT_TRUE(doc->model().Buffer.Tag.isEmpty());
  EXPECT_EQ(doc->model().ZoomPercent, 100);
  EXPECT_FALSE(doc->model().Dirty);
  EXPECT_EQ(doc->model().Buffer.Point(0, 0), kWhite);
  // Point() counts from the image's corner, border excluded, so (399, 299) is the last pixel and
  // shows that the fill reaches the far edge.
  EXPECT_EQ(doc->model().Buffer.Point(399, 299), kWhite);
}

TEST_F(NewImageDialog, ReturnMakesTheImageAndEscapeLeaves) {
  main->NewImage();
  frmNew* dialog = main->newImageDialog();
  dialog->txtWidth->setText(QStringLiteral("7"));
  // The focus is in a text field, not on a button, so Return has to act for the whole dialog.
  dialog->txtWidth->setFocus();
  typeKey(dialog, Qt::Key_Return);
  ASSERT_NE(main->activeDocument(), nullptr);
  EXPECT_EQ(main->activeDocument()->model().Buffer.ScaleWidth(), 7);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(main->isEnabled());

  // Escape wherever the focus is, and Return on "Salir", leave as "Salir" does.
  const std::pair<QWidget*, int> leaving[] = {{dialog->Option1[1], Qt::Key_Escape},
                                              {dialog->txtName, Qt::Key_Escape},
                                              {dialog->Command1[0], Qt::Key_Return}};
  // The same dialog pointer serves every round, since leaving hides the dialog and does not
  // destroy it.
  for (const auto& [focus, key] : leaving) {
    main->NewImage();
    focus->setFocus();
    typeKey(dialog, key);
    EXPECT_FALSE(dialog->isVisible()) << key;
    EXPECT_TRUE(main->isEnabled()) << key;
    // The one window is the image made above; a second would mean that the key had created
    // another.
    EXPECT_EQ(main->workspace()->subWindowList().size(), 1) << key;
  }
}

TEST_F(NewImageDialog, BackgroundComesFromTheChosenColour) {
  main->SelColor[0]->setBackColor(RGB(255, 0, 0));
  main->SelColor[1]->setBackColor(RGB(0, 0, 255));
  // Option 0 is white whatever the colours chosen; options 1 and 2 take SelColor[0] and
  // SelColor[1].
  const Colour expected[] = {kWhite, RGB(255, 0, 0), RGB(0, 0, 255)};
  for (int option = 0; option < 3; ++option) {
    frmPaint* doc = newImage(5, 4, option);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->model().Buffer.Point(0, 0), expected[option]) << option;
    // In a 5 x 4 image this is the corner opposite (0, 0).
    EXPECT_EQ(doc->model().Buffer.Point(4, 3), expected[option]) << option;
  }
}

TEST_F(NewImageDialog, RemembersSizeAndBackgroundButNotTheName) {
  main->NewImage();
  frmNew* dialog = main->newImageDialog();
  dialog->txtName->setText(QStringLiteral("Foto"));
  dialog->txtWidth->setText(QStringLiteral("640"));
  dialog->Option1[2]->setChecked(true);
  // Leaving without an image still keeps the typed width and the background option for the next
  // time, while the name goes back to its default.
  dialog->Command1_Click(0);
  EXPECT_EQ(main->activeDocument(), nullptr);
  EXPECT_TRUE(main->isEnabled());

  main->NewImage();
  EXPECT_EQ(dialog->txtName->text(), QStringLiteral("Untitled"));
  EXPECT_EQ(dialog->txtWidth->text(), QStringLiteral("640"));
  EXPECT_TRUE(dialog->Option1[2]->isChecked());
}

TEST_F(NewImageDialog, CloseBoxActsLikeSalir) {
  main->NewImage();
  frmNew* dialog = main->newImageDialog();
  dialog->close();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(main->activeDocument(), nullptr);
  // The same object comes back after closing, so pointers to the dialog stay good and its fields
  // can carry over.
  EXPECT_EQ(main->newImageDialog(), dialog);
}

TEST_F(NewImageDialog, RefusesSizesThatMakeNoSenseOrDoNotFitInMemory) {
  // The program finds 100 MB free while this object lives, which makes the memory refusal the same
  // on any machine.
  const ShortMemory free(100'000'000);
  const QString rule = QStringLiteral("from 1 to 65535");
  // 20000 x 20000 is 400,000,000 pixels, so 3.3 GB means a little over 8 bytes a pixel.
  const QString memory = QStringLiteral(
      "A picture of 20000 x 20000 pixels needs about 3.3 GB of memory; only 100 "
      "MB are free.");
  // says refers to one of the two strings above, which outlive the table. The rows sit at the
  // edges of the rule: 0 and 65536 are just outside it, and 99999999999 is too large for a 32-bit
  // integer and must still be refused by range. 20000 is a valid side, so only memory stops the
  // last row.
  const struct {
    const char *w, *h;
    const QString& says;
  } bad[] = {
      {"", "300", rule},    {"abc", "300", rule},         {"0", "300", rule},
      {"-5", "300", rule},  {"400", "0", rule},           {"12.5", "300", rule},
      {"65536", "1", rule}, {"400", "99999999999", rule}, {"20000", "20000", memory},
  };
  main->NewImage();
  frmNew* dialog = main->newImageDialog();
  for (const auto& [w, h, says] : bad) {
    // Emptying the record first makes the count of one belong to this attempt alone.
    dialogs.messages.clear();
    dialog->txtWidth->setText(QString::fromUtf8(w));
    dialog->txtHeight->setText(QString::fromUtf8(h));
    dialog->Command1_Click(1);
    ASSERT_EQ(dialogs.messages.size(), 1u) << w << " x " << h;
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(dialogs.messages[0].text.contains(says)) << dialogs.messages[0].text.toStdString();
    // A refusal leaves the dialog open with the typed text in place and the main window still
    // disabled, so the user can correct the size; the next row relies on the same open dialog.
    EXPECT_TRUE(dialog->isVisible()) << w << " x " << h;
    EXPECT_EQ(dialog->txtWidth->text(), QString::fromUtf8(w));
    EXPECT_FALSE(main->isEnabled());
    EXPECT_TRUE(main->workspace()->subWindowList().isEmpty());
  }
  // The largest sides are accepted when the memory holds them.
  dialog->txtWidth->setText(QStringLiteral("65535"));
  // A single row of 65535 pixels needs far less than 100 MB, so this tries the limit on a side
  // without meeting the one on memory.
  dialog->txtHeight->setText(QStringLiteral("1"));
  dialogs.messages.clear();
  dialog->Command1_Click(1);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_NE(main->activeDocument(), nullptr);
  EXPECT_EQ(main->activeDocument()->model().Buffer.ScaleWidth(), 65535);
}

}  // namespace
}  // namespace pm::test
