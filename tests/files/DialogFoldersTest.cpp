#include <QDir>
#include <QFileInfo>

#include "FileFixtures.h"

namespace pm::test {
namespace {

constexpr int kBitmapType = 0, kPngType = 1, kJpegType = 2;

class DialogFolders : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("photos")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("drawings")));
  }
  QString picture(const QString& name, const char* format) {
    const QString file = path(name);
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    image.save(file, format);
    return file;
  }
  const FileDialogRequest& lastRequest() const { return dialogs.fileRequests.back().request; }
};

// With a picture active, both dialogs start in its folder, and Save As
// offers its name and its type.
TEST_F(DialogFolders, DialogsStartAtTheActivePicture) {
  struct Case {
    const char* name;
    const char* format;
    int type;
  };
  const Case cases[] = {
      {"photos/logo.png", "png", kPngType},
      {"photos/beach.jpeg", "jpeg", kJpegType},
      {"drawings/plan.bmp", "bmp", kBitmapType},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = picture(QString::fromLatin1(c.name), c.format);
    const QString folder = QFileInfo(file).absolutePath();
    dialogs.files.push_back(file);
    main->Open->trigger();
    ASSERT_EQ(main->activeDocument()->model().path(), file);

    main->SaveAs->trigger();  // cancelled
    EXPECT_EQ(lastRequest().directory, folder);
    EXPECT_EQ(lastRequest().fileName, QFileInfo(file).fileName());
    EXPECT_EQ(lastRequest().selectedFilter, c.type);
    main->Open->trigger();  // cancelled
    EXPECT_EQ(lastRequest().directory, folder);
  }
}

// With no picture active, or a new one, a dialog starts in the folder a
// dialog was last used in, kept for the user across starts.
TEST_F(DialogFolders, WithoutAPictureDialogsStartWhereOneWasLastUsed) {
  const QString drawings = path(QStringLiteral("drawings"));
  frmPaint* doc = newImage(4, 4);
  paint(doc, 0, 0, kBlack);
  dialogs.files.push_back(path(QStringLiteral("drawings/new.bmp")));
  main->SaveAs->trigger();
  main->Close->trigger();
  ASSERT_EQ(windowCount(), 0);

  main->Open->trigger();  // cancelled
  EXPECT_EQ(lastRequest().directory, drawings);

  main.reset();  // a new start of the program
  main = std::make_unique<frmMain>(dialogs);
  main->Load();
  main->show();
  newImage(4, 4);
  main->Save->trigger();  // cancelled
  EXPECT_EQ(lastRequest().directory, drawings);
  EXPECT_TRUE(lastRequest().fileName.isEmpty());
  EXPECT_EQ(lastRequest().selectedFilter, kBitmapType);
  main->Open->trigger();
  EXPECT_EQ(lastRequest().directory, drawings) << "a new image has no folder of its own";
}

}  // namespace
}  // namespace pm::test
