/*
 * Checks what closing a picture or the whole program asks, saves and keeps. Each test queues its
 * replies in the scripted dialogs before it closes anything, since the questions are put while the
 * close is still running; the dialogs record messages and file requests for checking afterwards. A
 * file dialog with no name queued counts as cancelled. A changed picture leads to the first
 * question, Yes leads to a save, and a save that yields no file leads to a second question. The
 * outcome is read from the windows left open and the files on disk.
 */
#include <QDir>
#include <QMdiArea>
#include <QTest>
#include <functional>

#include "FileFixtures.h"

namespace pm::test {
namespace {

const QString kChangedText =
    QStringLiteral("The image has been changed.\r\n\r\nDo you wish to save the changes?");
const QString kCloseAnywayText = QStringLiteral("Save failed.\r\n\r\nClose anyway?");

void expectChangedQuestion(const ScriptedDialogs::Message& m) {
  EXPECT_EQ(m.text, kChangedText);
  EXPECT_EQ(m.title, QStringLiteral("The image has been changed"));
  EXPECT_EQ(m.icon, MsgIcon::Warning);
  EXPECT_EQ(m.buttons, MsgButtons::YesNoCancel);
}

// Offers no Cancel: No already keeps the window open.
void expectCloseAnywayQuestion(const ScriptedDialogs::Message& m) {
  EXPECT_EQ(m.text, kCloseAnywayText);
  EXPECT_EQ(m.title, QStringLiteral("Save failed."));
  EXPECT_EQ(m.icon, MsgIcon::Critical);
  EXPECT_EQ(m.buttons, MsgButtons::YesNo);
}

TEST_F(FilesTest, ClosingUnchangedImagesAsksNothing) {
  newImage(5, 4);
  const QString file = path("opened.bmp");
  QImage(3, 3, QImage::Format_RGB32).save(file, "BMP");
  dialogs.files.push_back(file);
  main->Open->trigger();
  ASSERT_EQ(windowCount(), 2);
  // Each trigger closes the active picture, so two are needed for the new one and the opened one.
  main->Close->trigger();
  main->Close->trigger();
  EXPECT_EQ(windowCount(), 0);
  EXPECT_TRUE(dialogs.messages.empty());
}

// A second owner of Ctrl+W (the document frame's own menu) would make the
// key ambiguous, and then it closes nothing.
TEST_F(FilesTest, CtrlWBelongsToTheCloseCommandAlone) {
  newImage(5, 4);
  newImage(5, 4);
  const QKeySequence ctrlW(QStringLiteral("Ctrl+W"));
  QList<QAction*> owners;
  // The search goes through all descendants, so it also finds actions that belong to the two
  // document windows.
  for (QAction* action : main->findChildren<QAction*>())
    if (action->shortcuts().contains(ctrlW)) owners.append(action);
  EXPECT_EQ(owners, QList<QAction*>{main->Close});
}

TEST_F(FilesTest, AnsweringNoClosesAndDiscardsTheChanges) {
  frmPaint* doc = newImage(5, 4);
  paint(doc, 1, 1, kBlack);
  dialogs.answers = {MsgAnswer::No};
  main->Close->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  expectChangedQuestion(dialogs.messages[0]);
  EXPECT_EQ(windowCount(), 0);
  EXPECT_TRUE(dialogs.fileRequests.empty());
  // The folder is still empty, so nothing was written on the way out either.
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(FilesTest, YesSavesANewImageUnderTheChosenNameAndCloses) {
  frmPaint* doc = newImage(5, 4);
  paint(doc, 3, 2, RGB(90, 80, 70));
  const QString file = path("chosen.bmp");
  dialogs.answers = {MsgAnswer::Yes};
  dialogs.files.push_back(file);
  main->Close->trigger();
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs.fileRequests[0].request.title, QStringLiteral("Save As..."));
  // Just the first question: a save that worked must not lead on to the one about closing anyway.
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(windowCount(), 0);
  EXPECT_EQ(QImage(file).pixel(3, 2), qRgb(90, 80, 70));
}

TEST_F(FilesTest, YesWritesAnImageWithAPathThereWithoutADialog) {
  frmPaint* doc = newImage(5, 4);
  const QString file = path("kept.bmp");
  dialogs.files.push_back(file);
  // This save uses up the only queued name and gives the picture its path. The stroke after it
  // makes the picture changed again, so closing has something to ask about.
  main->Save->trigger();
  paint(doc, 0, 3, RGB(5, 6, 7));
  dialogs.answers = {MsgAnswer::Yes};
  main->Close->trigger();
  // Still the one request from the first save; a second would mean the close had opened a dialog.
  EXPECT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(windowCount(), 0);
  EXPECT_EQ(QImage(file).pixel(0, 3), qRgb(5, 6, 7));
}

// Yes, then no file: a cancelled dialog and a failed write both ask whether
// to close anyway; No keeps the window open and changed.
TEST_F(FilesTest, YesWithoutASavedFileAsksCloseAnyway) {
  struct Case {
    const char* name;
    bool failWrite;
    MsgAnswer closeAnyway;
  };
  for (const Case& c : {Case{"cancelled, keep", false, MsgAnswer::No},
                        Case{"cancelled, close", false, MsgAnswer::Yes},
                        Case{"failed write, keep", true, MsgAnswer::No}}) {
    SCOPED_TRACE(c.name);
    dialogs.messages.clear();
    frmPaint* doc = newImage(5, 4);
    paint(doc, 1, 1, kBlack);
    // The folder does not exist, so the write fails. Without a queued name the dialog is cancelled
    // instead.
    if (c.failWrite) dialogs.files.push_back(path("missing/folder.bmp"));
    dialogs.answers = {MsgAnswer::Yes, c.closeAnyway};
    main->Close->trigger();

    // A failed write adds its own error message between the two questions; a cancelled dialog adds
    // none.
    ASSERT_EQ(dialogs.messages.size(), c.failWrite ? 3u : 2u);
    expectChangedQuestion(dialogs.messages.front());
    if (c.failWrite) {
      EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Cannot save the image"));
    }
    expectCloseAnywayQuestion(dialogs.messages.back());
    const bool kept = c.closeAnyway == MsgAnswer::No;
    EXPECT_EQ(windowCount(), kept ? 1 : 0);
    if (kept) {
      EXPECT_EQ(main->activeDocument(), doc);
      EXPECT_TRUE(doc->model().Dirty);
      EXPECT_EQ(doc->windowTitle(), QStringLiteral("Untitled - 100%"));
      dialogs.answers = {MsgAnswer::No};  // discard, so the next case starts alone
      main->workspace()->closeAllSubWindows();
    }
  }
}

TEST_F(FilesTest, ClosingTheMainWindowSavesEachChangedImageToItsOwnFile) {
  // The sides differ so that a saved file's width tells which picture it holds.
  const int sides[] = {3, 4, 5};
  const Colour colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
  for (int i = 0; i < 3; ++i) {
    paint(newImage(sides[i], sides[i]), 0, 0, colours[i]);
    dialogs.answers.push_back(MsgAnswer::Yes);
    dialogs.files.push_back(path(QStringLiteral("image%1.bmp").arg(i)));
  }
  EXPECT_TRUE(main->close());
  EXPECT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(windowCount(), 0);
  // Each file holds the image whose prompt chose it: its size and its colour.
  for (int i = 0; i < 3; ++i) {
    const QImage saved(path(QStringLiteral("image%1.bmp").arg(i)));
    ASSERT_FALSE(saved.isNull());
    // Looks the picture up by its width, 3 to 5 giving 0 to 2, so the test does not depend on the
    // order in which the pictures are asked about.
    const int k = saved.width() - 3;
    ASSERT_TRUE(k >= 0 && k < 3);
    EXPECT_EQ(saved.height(), sides[k]);
    EXPECT_EQ(saved.pixel(0, 0), toQRgb(colours[k]));
  }
}

TEST_F(FilesTest, AnImageKeptOpenKeepsTheProgramRunning) {
  newImage(5, 4);
  frmPaint* changed = newImage(6, 4);
  paint(changed, 0, 0, kBlack);
  dialogs.answers = {MsgAnswer::Yes, MsgAnswer::No};  // save, cancel the dialog, keep
  EXPECT_FALSE(main->close());
  EXPECT_TRUE(main->isVisible());
  // The unchanged picture may close without a question; only the changed one stays.
  EXPECT_EQ(windowCount(), 1);
  EXPECT_EQ(main->activeDocument(), changed);
  EXPECT_TRUE(changed->model().Dirty);
}

TEST_F(FilesTest, ShutdownStopsAtTheFirstImageKeptOpen) {
  paint(newImage(5, 4), 0, 0, kBlack);
  paint(newImage(6, 4), 0, 0, kBlack);
  dialogs.answers = {MsgAnswer::Yes, MsgAnswer::No};  // save, cancel the dialog, keep
  EXPECT_FALSE(main->close());
  EXPECT_EQ(windowCount(), 2);
  // Two messages are both questions about the one picture: save the changes, then close anyway.
  EXPECT_EQ(dialogs.messages.size(), 2u) << "the second image must not be asked about";
}

// Cancel calls the close off, however it was asked for: the image stays open
// and changed, nothing is written, and the program keeps running.
TEST_F(FilesTest, CancelKeepsTheImageOpenAndChanged) {
  struct Case {
    const char* name;
    // Run only when its case comes up, so the active document is looked up at that moment.
    std::function<void()> close;
  };
  const Case cases[] = {
      {"Cerrar Foto", [&] { main->Close->trigger(); }},
      {"the frame's close", [&] { main->activeDocument()->frameWindow()->close(); }},
      {"Salir", [&] { main->Quit->trigger(); }},
      {"the main window's close", [&] { main->close(); }},
  };
  // One picture serves all the cases: each Cancel has to leave it just as it was for the next way
  // of closing.
  frmPaint* doc = newImage(5, 4);
  paint(doc, 1, 1, kBlack);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.messages.clear();
    dialogs.answers = {MsgAnswer::Cancel};
    c.close();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    expectChangedQuestion(dialogs.messages[0]);
    EXPECT_EQ(windowCount(), 1);
    EXPECT_EQ(main->activeDocument(), doc);
    EXPECT_TRUE(doc->model().Dirty);
    // The stroke itself must survive, not just the mark that says the picture is changed.
    EXPECT_EQ(GetPixel(doc->model().Buffer, 1, 1), kBlack);
    EXPECT_TRUE(main->isVisible());
  }
  EXPECT_TRUE(dialogs.fileRequests.empty());
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Salir asks about each changed image in turn; a Cancel stops the exit there,
// and the images already answered with No are gone.
TEST_F(FilesTest, SalirAsksAboutEachChangedImageUntilACancel) {
  paint(newImage(5, 4), 0, 0, kBlack);
  newImage(6, 4);  // unchanged: not asked about
  paint(newImage(7, 4), 0, 0, kBlack);
  paint(newImage(8, 4), 0, 0, kBlack);
  dialogs.answers = {MsgAnswer::No, MsgAnswer::Cancel};
  QTest::keyClick(main.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(main->isVisible());
  // No closes the 5-wide picture, the unchanged 6-wide one goes without a question, and Cancel at
  // the 7-wide one keeps it and the 8-wide one.
  EXPECT_EQ(windowCount(), 2) << "the image cancelled and the one after it stay";

  dialogs.answers = {MsgAnswer::No, MsgAnswer::No};
  QTest::keyClick(main.get(), Qt::Key_Q, Qt::ControlModifier);
  // The messages were not cleared, so this is the earlier two plus one for each picture left. The
  // pictures answered with No are not asked about again.
  EXPECT_EQ(dialogs.messages.size(), 4u);
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(windowCount(), 0);
}

}  // namespace
}  // namespace pm::test
