// Recovery files inside the program: written for a changed image, gone once
// it is saved or closed, offered back at start (damaged ones reported and
// kept aside, those of a program still running left alone), and a state
// folder that cannot be written warns once without stopping the editing.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "document/RecoveryFile.h"
#include "document/RecoverySnapshot.h"
#include "platform/RecoveryFolder.h"
#include "shell/recovery/RecoveryKeeper.h"
#include "shell/recovery/RecoveryOffer.h"
#include "shell/recovery/frmRecover.h"
#include "support/CanvasFixture.h"
#include "support/OrdinaryUserFileAccess.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

constexpr PictureLimits kLimits{32767, 100'000'000};

// Each test has a state folder of its own.
class RecoveryTest : public CanvasTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(state.isValid());
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    CanvasTest::SetUp();
    main->SelectTool(kPenTool);
  }
  RecoveryKeeper& keeper() { return *main->recoveryKeeper(); }
  QString root() const { return recoveryRoot(); }
  // What a stroke of the user leaves: a line of pixels, a recorded state.
  void stroke(int y) { drag({{1, double(y)}, {8, double(y)}}); }
  // The session folders now in the recovery folder.
  QStringList sessions() const {
    return QDir(root()).entryList({QStringLiteral("session-*")}, QDir::Dirs);
  }
  // A folder as a program that has died leaves it: its lock held by no one.
  QString leftFolder(const QString& name) {
    const QString folder = root() + QStringLiteral("/session-") + name;
    EXPECT_TRUE(QDir().mkpath(folder));
    QFile(folder + QStringLiteral("/lock")).open(QIODevice::WriteOnly);
    return folder;
  }
  int windowCount() const { return int(main->workspace()->subWindowList().size()); }

  QTemporaryDir state;
};

TEST_F(RecoveryTest, AChangedImageIsWrittenAndItsFileGoesOnSaveOrClose) {
  struct Case {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"saved",
       [this] {
         dialogs.files.push_back(state.filePath(QStringLiteral("saved.bmp")));
         main->Save->trigger();
       }},
      {"closed with No",
       [this] {
         dialogs.answers = {MsgAnswer::No};
         main->Close->trigger();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(20, 10);
    stroke(4);
    keeper().settle();
    const QString file = keeper().fileOf(*doc);
    const RecoveredImage written = readRecoveryFile(file, kLimits);
    ASSERT_TRUE(written.ok()) << written.error.toStdString();
    EXPECT_EQ(written.image, doc->model().Buffer.image());
    EXPECT_EQ(written.title, doc->model().Tag);

    c.act();
    keeper().settle();
    EXPECT_FALSE(QFile::exists(file));
    if (windowCount()) main->Close->trigger();
  }
  // The program's own folder goes with it.
  ASSERT_EQ(sessions().size(), 1);
  main.reset();
  EXPECT_TRUE(sessions().isEmpty());
}

// The images come back as they were: pixels, title, path (Save writes
// there), save type and a floating selection; a damaged file is reported,
// moved aside, and does not keep the others from being offered.
TEST_F(RecoveryTest, LeftImagesComeBackAsTheyWereAndADamagedFileIsKeptAside) {
  const QString folder = leftFolder(QStringLiteral("1-dead"));
  RecoverySnapshot s;
  s.title = QStringLiteral("playa.png");
  s.path = state.filePath(QStringLiteral("playa.png"));
  s.saveType = PictureType::Png;
  s.time = QDateTime::currentDateTime();
  QImage image(70, 5, QImage::Format_RGB32);
  image.fill(qRgb(10, 200, 30));
  image.setPixel(69, 4, qRgb(1, 2, 3));
  s.image = TileGrid::of(image, nullptr);
  FloatingState f;
  f.pixels = QImage(3, 2, QImage::Format_RGB32);
  f.pixels.fill(qRgb(200, 0, 0));
  f.under = QImage(3, 2, QImage::Format_RGB32);
  f.under.fill(kWhite);
  f.left = 2;
  f.top = 1;
  f.outline = QRectF(2, 1, 3, 2);
  s.selection = f;
  ASSERT_EQ(writeRecoveryFile(s, folder + QStringLiteral("/1.pmrecovery")), QString());
  QFile::copy(folder + QStringLiteral("/1.pmrecovery"), folder + QStringLiteral("/2.pmrecovery"));
  QFile::resize(folder + QStringLiteral("/2.pmrecovery"), 100);

  frmRecover* dialog = offerRecovery(*main);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("2.pmrecovery")));
  EXPECT_TRUE(QFile::exists(root() + QStringLiteral("/damaged/session-1-dead-2.pmrecovery")));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Recuperar imágenes"));
  EXPECT_EQ(dialog->List->count(), 1);
  EXPECT_TRUE(dialog->Recover->isDefault());

  dialog->Recover_Click();
  ASSERT_EQ(windowCount(), 1);
  frmPaint* back = main->activeDocument();
  const Document& model = back->model();
  EXPECT_EQ(model.Buffer.image(), image);
  EXPECT_EQ(model.Tag, s.title);
  EXPECT_EQ(model.path(), s.path);
  EXPECT_EQ(model.SaveType, PictureType::Png);
  EXPECT_TRUE(model.Dirty);
  ASSERT_TRUE(model.floating());
  EXPECT_EQ(model.BufferSelected.image(), f.pixels);
  EXPECT_EQ(model.SelectedBack.image(), f.under);
  EXPECT_EQ(model.history().states().size(), 1u);
  EXPECT_NE(model.history().savedId(), model.history().currentId());
  // Safe again in this program's own file before the old one went.
  EXPECT_TRUE(readRecoveryFile(keeper().fileOf(*back), kLimits).ok());
  EXPECT_FALSE(QDir(folder).exists());

  main->Save->trigger();
  EXPECT_TRUE(dialogs.fileRequests.empty());
  EXPECT_EQ(QImage(s.path).convertToFormat(QImage::Format_RGB32), image);
}

TEST_F(RecoveryTest, LaterKeepsThemDiscardAsksThenDeletes) {
  const QString folder = leftFolder(QStringLiteral("2-dead"));
  const QString file = folder + QStringLiteral("/1.pmrecovery");
  RecoverySnapshot s;
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(kWhite);
  s.image = TileGrid::of(image, nullptr);
  ASSERT_EQ(writeRecoveryFile(s, file), QString());

  frmRecover* dialog = offerRecovery(*main);
  ASSERT_NE(dialog, nullptr);
  dialog->Later_Click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(windowCount(), 0);

  dialog = offerRecovery(*main);
  ASSERT_NE(dialog, nullptr);
  dialogs.answers = {MsgAnswer::No};
  dialog->Discard_Click();
  EXPECT_TRUE(QFile::exists(file));
  dialogs.answers = {MsgAnswer::Yes};
  dialog->Discard_Click();
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_FALSE(QDir(folder).exists());
  EXPECT_EQ(windowCount(), 0);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(offerRecovery(*main), nullptr);
}

// The lock of a program still running cannot be taken, whoever asks: its
// files are not offered, and stay.
TEST_F(RecoveryTest, TheFilesOfAProgramStillRunningAreNotOffered) {
  open(20, 10);
  stroke(3);
  keeper().settle();
  const QString file = keeper().fileOf(*doc);
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(offerRecovery(*main), nullptr);
  EXPECT_TRUE(QFile::exists(file));
}

// A state folder the user may not write: one warning naming the cause, the
// editing goes on, and once the folder takes files again the image is
// written without another change of the user's.
TEST_F(RecoveryTest, AFolderThatCannotBeWrittenWarnsOnceAndTheFileComesOnceItCan) {
  open(20, 10);
  QFile::setPermissions(state.path(), QFile::ReadOwner | QFile::ExeOwner);
  int warnings = 0;
  for (int y = 2; y <= 8; y += 2) {
    {
      OrdinaryUserFileAccess ordinaryUser;
      stroke(y);
      keeper().settle();
    }
    warnings += main->StripMessage->isVisible();
    main->StripMessage->hide();
  }
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(main->StripMessage->text().startsWith(
      QStringLiteral("Unsaved changes cannot be kept for recovery.")));
  EXPECT_TRUE(main->StripMessage->text().contains(QStringLiteral("Permission denied")))
      << main->StripMessage->text().toStdString();
  // Every stroke is in the image, and it is still a changed image.
  EXPECT_EQ(doc->model().history().states().size(), 5u);
  EXPECT_TRUE(doc->model().Dirty);
  EXPECT_TRUE(keeper().failing());

  QFile::setPermissions(state.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  keeper().settle();  // the try again that was due
  EXPECT_FALSE(keeper().failing());
  const RecoveredImage written = readRecoveryFile(keeper().fileOf(*doc), kLimits);
  ASSERT_TRUE(written.ok()) << written.error.toStdString();
  EXPECT_EQ(written.image, doc->model().Buffer.image());
}

// The whole state folder deleted while the program runs: the next write
// makes it again, and every changed image's file comes back, not only the
// one changed next.
TEST_F(RecoveryTest, AFolderDeletedWhileRunningIsMadeAgainAtTheNextWrite) {
  frmPaint* first = open(20, 10);
  stroke(3);
  frmPaint* second = open(20, 10);
  stroke(5);
  keeper().settle();
  ASSERT_TRUE(QFile::exists(keeper().fileOf(*first)));
  ASSERT_TRUE(QDir(state.filePath(QStringLiteral("paint-morvane"))).removeRecursively());

  stroke(7);
  keeper().settle();
  keeper().settle();  // the other image's write, due once the folder was back
  EXPECT_FALSE(main->StripMessage->isVisible()) << main->StripMessage->text().toStdString();
  for (frmPaint* document : {first, second}) {
    const RecoveredImage written = readRecoveryFile(keeper().fileOf(*document), kLimits);
    ASSERT_TRUE(written.ok()) << written.error.toStdString();
    EXPECT_EQ(written.image, document->model().Buffer.image());
  }
}

// An image changed by a menu command alone, never drawn on, is kept too.
TEST_F(RecoveryTest, AnImageChangedOnlyByACommandIsWritten) {
  open(20, 10);
  main->InvertImage->trigger();
  main->InvertImage->trigger();
  keeper().settle();
  const RecoveredImage written = readRecoveryFile(keeper().fileOf(*doc), kLimits);
  ASSERT_TRUE(written.ok()) << written.error.toStdString();
  EXPECT_EQ(written.image, doc->model().Buffer.image());
}

// A dead program's files in a state folder the user may only read are
// still offered and recovered; deleting them says why it cannot.
TEST_F(RecoveryTest, FilesInAReadOnlyFolderAreOfferedAndTheirDeletionFailsAloud) {
  const QString folder = leftFolder(QStringLiteral("3-dead"));
  RecoverySnapshot s;
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(qRgb(9, 8, 7));
  s.image = TileGrid::of(image, nullptr);
  ASSERT_EQ(writeRecoveryFile(s, folder + QStringLiteral("/1.pmrecovery")), QString());
  // Readable by anyone, writable by no one but root, whom the test is not.
  const QStringList folders = {state.path(), state.filePath(QStringLiteral("paint-morvane")),
                               root(), folder};
  const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
  const auto enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
  for (const QString& path : folders) QFile::setPermissions(path, readable | enterable);
  for (const QString& file : {QStringLiteral("/lock"), QStringLiteral("/1.pmrecovery")})
    QFile::setPermissions(folder + file, readable);
  {
    OrdinaryUserFileAccess ordinaryUser;
    frmRecover* dialog = offerRecovery(*main);
    ASSERT_NE(dialog, nullptr);
    dialogs.answers = {MsgAnswer::Yes};
    dialog->Discard_Click();
  }
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(dialogs.messages[1].text.contains(QStringLiteral("Permission denied")))
      << dialogs.messages[1].text.toStdString();
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/1.pmrecovery")));
  for (const QString& path : folders)
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace pm::test
