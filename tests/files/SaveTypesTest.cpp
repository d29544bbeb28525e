#include <QDir>
#include <QImageReader>
#include <cstdlib>

#include "FileFixtures.h"
#include "platform/PictureTypes.h"
#include "shell/files/DocumentFiles.h"

namespace pm::test {
namespace {

// Entries of the save dialog's type list, in order.
constexpr int kBitmapType = 0, kPngType = 1, kJpegType = 2;

QByteArray formatOf(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  return reader.format();
}

// A smooth 16 x 16 picture: JPEG's loss on it stays small (a channel in the
// wrong place is off by far more).
void paintBlend(frmPaint* doc) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) SetPixelV(doc->model().Buffer, x, y, RGB(16 * x, 16 * y, 128));
  doc->model().Dirty = true;
}

int largestChannelError(const QImage& read, const frmPaint* doc) {
  int worst = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const QRgb a = read.pixel(x, y);
      const QRgb b = toQRgb(GetPixel(doc->model().Buffer, x, y));
      worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                        std::abs(qBlue(a) - qBlue(b))});
    }
  return worst;
}

// Each type writes its format, a name without an extension gets the type's
// one, and the pixels come back: exactly from PNG, within its loss from JPEG.
// The document remembers the type, so a later Save writes it again.
TEST_F(FilesTest, PngAndJpegRoundTripAndSaveKeepsTheType) {
  struct Case {
    int type;
    const char* typed;
    const char* written;
    QByteArray format;
    int tolerance;
  };
  const Case cases[] = {
      {kPngType, "plain", "plain.png", "png", 0},
      {kPngType, "named.PNG", "named.PNG", "png", 0},
      {kJpegType, "photo", "photo.jpg", "jpeg", 24},
      {kJpegType, "photo.jpeg", "photo.jpeg", "jpeg", 24},
      {kBitmapType, "bare", "bare", "bmp", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    frmPaint* doc = newImage(16, 16);
    paintBlend(doc);
    const QString file = path(QString::fromLatin1(c.written));
    dialogs.files.push_back(path(QString::fromLatin1(c.typed)));
    dialogs.saveTypes.push_back(c.type);
    main->SaveAs->trigger();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(doc->model().Dirty);
    EXPECT_EQ(doc->model().Buffer.Tag, file);
    EXPECT_EQ(formatOf(file), c.format);
    EXPECT_LE(largestChannelError(QImage(file), doc), c.tolerance);

    SetPixelV(doc->model().Buffer, 0, 0, RGB(255, 255, 255));
    doc->model().Dirty = true;
    const size_t asked = dialogs.fileRequests.size();
    main->Save->trigger();
    EXPECT_EQ(dialogs.fileRequests.size(), asked);
    EXPECT_FALSE(doc->model().Dirty);
    EXPECT_EQ(formatOf(file), c.format);
    EXPECT_LE(largestChannelError(QImage(file), doc), c.tolerance);
  }
}

// The extension is added after the dialog asked about the typed name, so a
// file of the longer name is only replaced when the user says so.
TEST_F(FilesTest, AddedExtensionAsksBeforeReplacingAFile) {
  const QString existing = path("kept.png");
  writeBytes(existing, "not yet replaced");
  for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    SCOPED_TRACE(answer == MsgAnswer::Yes ? "replace" : "keep");
    frmPaint* doc = newImage(4, 4);
    doc->model().Dirty = true;
    dialogs.messages.clear();
    dialogs.files.push_back(path("kept"));
    dialogs.saveTypes.push_back(kPngType);
    dialogs.answers.push_back(answer);
    main->SaveAs->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(existing));
    EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::YesNo);
    const bool replaced = answer == MsgAnswer::Yes;
    EXPECT_EQ(formatOf(existing), replaced ? QByteArray("png") : QByteArray());
    EXPECT_EQ(doc->model().Dirty, !replaced);
    EXPECT_EQ(doc->model().Buffer.Tag, replaced ? existing : QString());
  }
  EXPECT_FALSE(QFile::exists(path("kept")));
}

// A failed PNG or JPEG write is reported and keeps the old file byte for
// byte and the document changed.
TEST_F(FilesTest, FailedPngOrJpegWriteKeepsTheOldFile) {
  for (int type : {kPngType, kJpegType}) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("locked")));
    const QString file = path(QStringLiteral("locked/picture"));
    frmPaint* doc = newImage(6, 6);
    dialogs.files.push_back(file);
    dialogs.saveTypes.push_back(type);
    main->SaveAs->trigger();
    const QString written = doc->model().Buffer.Tag;
    const QByteArray before = readBytes(written);
    ASSERT_FALSE(before.isEmpty());

    SetPixelV(doc->model().Buffer, 1, 1, RGB(1, 200, 3));
    doc->model().Dirty = true;
    dialogs.messages.clear();
    const QString folder = path(QStringLiteral("locked"));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    {
      OrdinaryUserFileAccess asUser;
      main->Save->trigger();
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Cannot save the image"));
    EXPECT_TRUE(doc->model().Dirty);
    EXPECT_EQ(readBytes(written), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QDir(folder).removeRecursively();
  }
}

// A name with the extension of a written type is saved in that type; any
// other gets the chosen type's extension, except a bitmap's, which takes the
// name as typed.
TEST(PictureTypes, TheNameOrTheChosenTypeDecides) {
  struct Case {
    const char* typed;
    PictureType chosen;
    const char* path;
    PictureType type;
  };
  const Case cases[] = {
      {"/a/b", PictureType::Png, "/a/b.png", PictureType::Png},
      {"/a.d/b", PictureType::Jpeg, "/a.d/b.jpg", PictureType::Jpeg},
      {"/a/b.jpeg", PictureType::Png, "/a/b.jpeg", PictureType::Jpeg},
      {"/a/b", PictureType::Bitmap, "/a/b", PictureType::Bitmap},
      {"/a/rt3.png", PictureType::Jpeg, "/a/rt3.png", PictureType::Png},
      {"/a/old.BMP", PictureType::Png, "/a/old.BMP", PictureType::Bitmap},
      {"/a/Plan v1.2", PictureType::Png, "/a/Plan v1.2.png", PictureType::Png},
      {"/a/dot.", PictureType::Jpeg, "/a/dot.jpg", PictureType::Jpeg},
      {"/a/anim.gif", PictureType::Png, "/a/anim.gif.png", PictureType::Png},
      {"/a/Plan v1.2", PictureType::Bitmap, "/a/Plan v1.2", PictureType::Bitmap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const SaveName name = savedAs(QString::fromUtf8(c.typed), c.chosen);
    EXPECT_EQ(name.path, QString::fromUtf8(c.path));
    EXPECT_EQ(name.type, c.type);
  }
}

// Where the name's extension overrides the type chosen, the program says so
// before writing; Cancel writes nothing.
TEST_F(FilesTest, TheNameDecidesTheTypeAndTheProgramSaysSo) {
  struct Case {
    const char* typed;
    int chosen;
    MsgAnswer answer;
    QByteArray format;
    const char* says;
  };
  const Case cases[] = {
      {"rt3.png", kJpegType, MsgAnswer::Ok, "png", "saved as PNG, not as JPEG"},
      {"photo.JPG", kBitmapType, MsgAnswer::Ok, "jpeg", "saved as JPEG, not as a 24-bit bitmap"},
      {"kept.png", kBitmapType, MsgAnswer::Cancel, QByteArray(), "saved as PNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    frmPaint* doc = newImage(4, 4);
    paint(doc, 1, 1, RGB(1, 2, 3));
    dialogs.messages.clear();
    const QString file = path(QString::fromLatin1(c.typed));
    dialogs.files.push_back(file);
    dialogs.saveTypes.push_back(c.chosen);
    dialogs.answers.push_back(c.answer);
    main->SaveAs->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const auto& m = dialogs.messages[0];
    EXPECT_EQ(m.buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(m.text.contains(QString::fromLatin1(c.typed))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QString::fromLatin1(c.says))) << m.text.toStdString();
    EXPECT_EQ(formatOf(file), c.format);
    EXPECT_EQ(doc->model().Dirty, c.format.isEmpty());
  }
}

// A name with a dot but no picture extension is no picture's name yet: it
// gets the type's extension.
TEST_F(FilesTest, ANameWithADotButNoPictureExtensionGetsTheTypes) {
  struct Case {
    const char* typed;
    int chosen;
    const char* written;
    QByteArray format;
  };
  const Case cases[] = {
      {"Plan v1.2", kPngType, "Plan v1.2.png", "png"},
      {"dot.", kJpegType, "dot.jpg", "jpeg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    frmPaint* doc = newImage(4, 4);
    paint(doc, 1, 1, RGB(1, 2, 3));
    dialogs.files.push_back(path(QString::fromLatin1(c.typed)));
    dialogs.saveTypes.push_back(c.chosen);
    main->SaveAs->trigger();
    const QString written = path(QString::fromLatin1(c.written));
    EXPECT_EQ(doc->model().path(), written);
    EXPECT_EQ(formatOf(written), c.format);
    EXPECT_FALSE(QFile::exists(path(QString::fromLatin1(c.typed))));
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace pm::test
