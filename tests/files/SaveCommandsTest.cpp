/*
 * Drives the Save and Save As commands through the main window with scripted dialogs, then checks
 * the file on disk, the document's path, caption and changed mark, and the messages shown. A test
 * queues the names the dialog will return before it triggers a command, and counts the recorded
 * requests to see whether the user was asked. The first tests cover saves that succeed, are
 * cancelled or have no document. FailedWriteTest starts from a saved and then changed document,
 * makes the next write fail in several ways, and checks that nothing but the message is new.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>

#include "FileFixtures.h"
#include "image/ImageSize.h"
#include "platform/PictureFiles.h"
#include "shell/commands/ImageResize.h"

namespace pm::test {
namespace {

// The order matters: the selected type is passed as a position in this list, 0 for the bitmap, 1
// for PNG and 2 for JPEG.
const char* const kQtSaveFilter =
    "Mapa de bits de 24 bits (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg)";

// Bitmap headers are little-endian, and some fields, such as the one at offset 2, are not aligned,
// which this way of reading allows. There is no bounds check, so the caller must check the size
// first.
std::uint32_t field32(const QByteArray& b, int at) {
  return qFromLittleEndian<std::uint32_t>(b.constData() + at);
}
std::uint16_t field16(const QByteArray& b, int at) {
  return qFromLittleEndian<std::uint16_t>(b.constData() + at);
}

// The second Save finds a path in the document and must not ask again, so the request count stays
// at 1. Reading the painted pixel back shows that the file really was rewritten.
TEST_F(FilesTest, SaveOfANewImageAsksOnceThenWritesToTheSamePath) {
  frmPaint* doc = newImage(5, 4);
  paint(doc, 1, 1, RGB(200, 10, 20));
  const QString file = path("first.bmp");
  dialogs.files.push_back(file);
  main->Save->trigger();

  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  const auto& asked = dialogs.fileRequests[0];
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.request.title, QStringLiteral("..."));
  EXPECT_EQ(asked.request.filter, QString::fromLatin1(kQtSaveFilter));
  EXPECT_EQ(asked.request.selectedFilter, 0);
  EXPECT_EQ(asked.request.directory, QDir::currentPath());
  EXPECT_FALSE(doc->model().Dirty);
  EXPECT_EQ(doc->model().Buffer.Tag, file);
  EXPECT_EQ(doc->model().Tag, file);
  EXPECT_EQ(doc->windowTitle(), file + QStringLiteral(" - 100%"));
  EXPECT_EQ(QImage(file).pixel(1, 1), qRgb(200, 10, 20));

  paint(doc, 2, 3, RGB(0, 0, 255));
  main->Save->trigger();
  EXPECT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_FALSE(doc->model().Dirty);
  EXPECT_EQ(QImage(file).pixel(2, 3), qRgb(0, 0, 255));
  EXPECT_TRUE(dialogs.messages.empty());
}

// No file name is queued, so the dialog ends without a choice. The empty folder at the end shows
// that neither a picture nor a leftover partial file was made.
TEST_F(FilesTest, CancelledSaveDialogChangesNothing) {
  struct Case {
    QAction* frmMain::*command;
    const char* title;
  };
  for (const Case& c : {Case{&frmMain::Save, "..."}, Case{&frmMain::SaveAs, "Guardar como..."}}) {
    SCOPED_TRACE(c.title);
    frmPaint* doc = newImage(5, 4);
    paint(doc, 0, 0, kBlack);
    // The request list lasts for the whole test, so it is emptied before each command to make the
    // count of 1 hold for both.
    dialogs.fileRequests.clear();
    (main.get()->*c.command)->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].request.title, QString::fromUtf8(c.title));
    EXPECT_TRUE(doc->model().Dirty);
    EXPECT_TRUE(doc->model().Buffer.Tag.isEmpty());
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("Untitled - 100%"));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
  }
}

TEST_F(FilesTest, SaveAsAlwaysAsksAndLaterSavesGoToTheNewName) {
  frmPaint* doc = newImage(5, 4);
  const QString first = path("a.bmp"), second = path("b.bmp");
  // Names are used up in order: the first Save of a new image asks as well and takes a.bmp, then
  // Save As takes b.bmp. That is why the Save As request is the one at index 1.
  dialogs.files = {first, second};
  main->Save->trigger();
  const QByteArray firstBytes = readBytes(first);

  paint(doc, 4, 3, RGB(1, 2, 3));
  main->SaveAs->trigger();
  ASSERT_EQ(dialogs.fileRequests.size(), 2u);
  EXPECT_EQ(dialogs.fileRequests[1].request.title, QStringLiteral("Guardar como..."));
  EXPECT_EQ(doc->model().Buffer.Tag, second);
  EXPECT_EQ(doc->windowTitle(), second + QStringLiteral(" - 100%"));
  EXPECT_FALSE(doc->model().Dirty);

  paint(doc, 0, 0, RGB(9, 8, 7));
  main->Save->trigger();
  EXPECT_EQ(dialogs.fileRequests.size(), 2u);
  EXPECT_EQ(QImage(second).pixel(0, 0), qRgb(9, 8, 7));
  // The last Save must have gone to b.bmp alone, so a.bmp still holds the bytes it had before Save
  // As.
  EXPECT_EQ(readBytes(first), firstBytes);
}

// With the bitmap type chosen, a name that is not that of a written type is
// used exactly as chosen, and the file is a 24-bit bitmap.
TEST_F(FilesTest, FileGetsABitmapUnderExactlyTheChosenName) {
  for (const char* name : {"Plan v1.2", "no-extension", "picture.gif"}) {
    SCOPED_TRACE(name);
    frmPaint* doc = newImage(5, 3);
    paint(doc, 4, 0, RGB(10, 20, 30));
    const QString file = path(QString::fromLatin1(name));
    dialogs.files.push_back(file);
    main->SaveAs->trigger();

    const QByteArray bytes = readBytes(file);
    // The headers take 14 + 40 = 54 bytes. A row of 5 pixels is 15 bytes, padded to 16 because
    // bitmap rows end on a multiple of four, so the file is 54 + 48 = 102 bytes. The assertion
    // also guards the fixed offsets read below.
    ASSERT_EQ(bytes.size(), 54 + 16 * 3);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(field32(bytes, 2), 54u + 48u);
    EXPECT_EQ(field32(bytes, 14), 40u);
    EXPECT_EQ(field32(bytes, 18), 5u);
    EXPECT_EQ(field32(bytes, 22), 3u);
    EXPECT_EQ(field16(bytes, 28), 24);
    EXPECT_EQ(field32(bytes, 30), 0u);
    // Top row, last pixel: the last of the three stored rows, blue first.
    EXPECT_EQ(bytes.mid(54 + 2 * 16 + 12, 3), QByteArray("\x1e\x14\x0a"));
  }
  // One file for each of the three names, so no extension was added anywhere.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(FilesTest, CaptionShowsThePathAfterSaveAndAfterALaterZoomStep) {
  frmPaint* doc = newImage(5, 4);
  const QString file = path("zoomed.bmp");
  dialogs.files.push_back(file);
  main->Save->trigger();
  // The zoom step builds the caption again, so it must take the path from the document and not
  // fall back to the untitled name.
  doc->changeZoom(true, 0, 0);
  EXPECT_EQ(doc->model().Tag, file);
  EXPECT_EQ(doc->windowTitle(), file + QStringLiteral(" - 200%"));
}

TEST_F(FilesTest, FileCommandsWithNoDocumentDoNothing) {
  for (QAction* command : {main->Save, main->SaveAs, main->Close}) command->trigger();
  EXPECT_TRUE(dialogs.fileRequests.empty());
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(windowCount(), 0);
}

// A failed write names the file and the reason, and leaves the document as
// it was: changed, with its old path and caption, and the old file intact.
class FailedWriteTest : public FilesTest {
 protected:
  // The order counts: the document is saved first, so that it has a path and a file to lose, and
  // painted afterwards, so that it is changed when the failing save starts.
  void SetUp() override {
    FilesTest::SetUp();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    oldFile = path(QStringLiteral("folder/old.bmp"));
    doc = newImage(5, 4);
    dialogs.files.push_back(oldFile);
    main->Save->trigger();
    oldBytes = readBytes(oldFile);
    ASSERT_FALSE(oldBytes.isEmpty());
    paint(doc, 2, 2, RGB(50, 60, 70));
  }

  // Expects exactly one message, so a test that calls this more than once must clear the messages
  // in between. The caption check assumes the zoom is still 100%.
  void expectReportedAndUnchanged(const QString& target, const QString& reason) {
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const auto& m = dialogs.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("Cannot save the image"));
    EXPECT_EQ(m.icon, MsgIcon::Warning);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_TRUE(m.text.contains(target)) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(reason, Qt::CaseInsensitive)) << m.text.toStdString();
    EXPECT_TRUE(doc->model().Dirty);
    EXPECT_EQ(doc->model().Buffer.Tag, oldFile);
    EXPECT_EQ(doc->model().Tag, oldFile);
    EXPECT_EQ(doc->windowTitle(), oldFile + QStringLiteral(" - 100%"));
    EXPECT_EQ(readBytes(oldFile), oldBytes);
  }

  frmPaint* doc = nullptr;
  QString oldFile;
  QByteArray oldBytes;
};

TEST_F(FailedWriteTest, SaveIntoAReadOnlyFolder) {
  const QString folder = path(QStringLiteral("folder"));
  // Without write permission on the folder no file can be created or replaced in it, though
  // old.bmp can still be read.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                    QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
  {
    OrdinaryUserFileAccess asUser;
    main->Save->trigger();
  }
  // Write permission comes back before the checks, so that the temporary folder can be removed at
  // the end.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  expectReportedAndUnchanged(oldFile, QStringLiteral("Permission denied"));
  // Hidden files are listed too, so a temporary file with a dot name would be noticed.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("old.bmp")});
}

// A device is never written in place, nor replaced by a plain file.
TEST_F(FailedWriteTest, SaveAsOntoADevice) {
  const QString device = QStringLiteral("/dev/full");
  struct stat info {};
  if (stat("/dev/full", &info) != 0 || !S_ISCHR(info.st_mode))
    GTEST_SKIP() << "no full device here";
  dialogs.files.push_back(device);
  main->SaveAs->trigger();
  expectReportedAndUnchanged(device, QStringLiteral("It is a character device, not a file."));
  // Looked up again after the save: the name must still lead to the device and not to a new plain
  // file.
  ASSERT_EQ(stat("/dev/full", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// The user's file-size limit, lowered for one test; the process keeps it
// otherwise.
class FileSizeLimit {
 public:
  // Only the soft limit is lowered, because a process without privileges may raise that again up
  // to the hard one. The minimum is needed because setrlimit refuses a soft limit above the hard
  // one. The limit holds for the whole process, so an object of this class should live only around
  // the save.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = std::min(bytes, saved_.rlim_max);
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  // A copy would put the old limit back when it is destroyed, while the first object is still
  // meant to hold it down.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

// A write past the file-size limit (or onto a full disk) stops part way:
// within the first bytes of a small image, or in the middle of a large one's
// rows. Either way, and from either command, the program lives on, names the
// reason, and leaves the old file and no half-written new one.
TEST_F(FailedWriteTest, SaveBeyondTheFileSizeLimit) {
  // By default the signal for passing the limit ends the process. Once it is ignored, the write
  // fails with an error that can be reported.
  ignoreFileSizeSignal();  // as the program does at start-up
  struct Case {
    QAction* frmMain::*command;
    int width, height;
  };
  // Both sizes exceed the limit of 100 bytes. 5 x 4 pixels make 54 + 4 x 16 = 118 bytes, and 300 x
  // 200 make 54 + 200 x 900 = 180054.
  const Case cases[] = {{&frmMain::Save, 5, 4},
                        {&frmMain::SaveAs, 5, 4},
                        {&frmMain::Save, 300, 200},
                        {&frmMain::SaveAs, 300, 200}};
  const QString other = path(QStringLiteral("folder/other.bmp"));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.command == &frmMain::Save ? "Save " : "Save As ")
                                    << c.width << " x " << c.height);
    ASSERT_TRUE(resizeImage(*doc, QSize(c.width, c.height)));
    dialogs.messages.clear();
    const bool saveAs = c.command == &frmMain::SaveAs;
    // Only Save As asks for a name. One queued for a plain Save would stay in the queue and be
    // used by a later case.
    if (saveAs) dialogs.files.push_back(other);
    {
      FileSizeLimit limit(100);
      (main.get()->*c.command)->trigger();
    }
    expectReportedAndUnchanged(saveAs ? other : oldFile, QStringLiteral("File too large."));
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(QDir(path(QStringLiteral("folder")))
                  .entryList(QDir::Files | QDir::Hidden)
                  .join(QLatin1Char(' '))
                  .toStdString(),
              "old.bmp");
  }
}

// PNG and JPEG writes stopped by the file-size limit name the cause, as
// bitmap writes do, and leave no half-written file.
TEST_F(FailedWriteTest, PngAndJpegSavesBeyondTheFileSizeLimitNameTheCause) {
  ignoreFileSizeSignal();  // as the program does at start-up
  constexpr int kPngType = 1, kJpegType = 2;
  for (const int type : {kPngType, kJpegType}) {
    SCOPED_TRACE(type == kPngType ? "PNG" : "JPEG");
    dialogs.messages.clear();
    // The extension agrees with the chosen type, so no question about the type adds a second
    // message.
    const QString other = path(type == kPngType ? QStringLiteral("folder/other.png")
                                                : QStringLiteral("folder/other.jpg"));
    dialogs.files.push_back(other);
    dialogs.saveTypes.push_back(type);
    {
      // A PNG needs 8 bytes of signature, 25 of header chunk and 12 of end chunk, 45 in all before
      // any pixels, so 40 stops even the smallest one.
      FileSizeLimit limit(40);
      main->SaveAs->trigger();
    }
    expectReportedAndUnchanged(other, QStringLiteral("File too large."));
    EXPECT_EQ(QDir(path(QStringLiteral("folder"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("old.bmp")});
  }
}

TEST_F(FailedWriteTest, SaveAsIntoAMissingFolderOrOntoAFolder) {
  const QString missing = path(QStringLiteral("missing/new.bmp"));
  const QString folder = path(QStringLiteral("folder"));
  // One name for each Save As, used in order. The second is the folder itself: a bitmap takes its
  // name as typed, so no extension turns it into another path.
  dialogs.files = {missing, folder};
  main->SaveAs->trigger();
  expectReportedAndUnchanged(missing, QStringLiteral("No such file or directory"));
  dialogs.messages.clear();
  main->SaveAs->trigger();
  expectReportedAndUnchanged(folder, QStringLiteral("It is a folder, not a file."));
}

}  // namespace
}  // namespace pm::test
