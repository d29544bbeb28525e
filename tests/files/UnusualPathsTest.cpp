#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <cstring>

#include "FileFixtures.h"
#include "platform/PictureFiles.h"

namespace pm::test {
namespace {

// A socket bound to `path`; its descriptor is closed when the test ends, the
// name stays until the folder goes.
class BoundSocket {
 public:
  explicit BoundSocket(const QString& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray local = QFile::encodeName(path);
    std::strncpy(address.sun_path, local.constData(), sizeof address.sun_path - 1);
    bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  ~BoundSocket() { close(fd_); }
  BoundSocket(const BoundSocket&) = delete;
  BoundSocket& operator=(const BoundSocket&) = delete;

 private:
  int fd_;
};

struct NotAFile {
  const char* name;  // in the scratch folder, or an absolute path
  const char* reason;
};
const NotAFile kNotFiles[] = {
    {"pipe", "It is a named pipe (FIFO), not a file."},
    {"socket", "It is a socket, not a file."},
    {"/dev/null", "It is a character device, not a file."},
    {"folder", "It is a folder, not a file."},
};

class NotAFileTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    socket_ = std::make_unique<BoundSocket>(path("socket"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  }
  QString where(const NotAFile& c) const {
    const QString name = QString::fromLatin1(c.name);
    return name.startsWith(QLatin1Char('/')) ? name : path(name);
  }
  std::unique_ptr<BoundSocket> socket_;
};

// Opening a pipe for reading would wait for a writer for ever.
TEST_F(NotAFileTest, OpenSaysWhatThePathIsInsteadOfWaiting) {
  for (const NotAFile& c : kNotFiles) {
    SCOPED_TRACE(c.name);
    dialogs.messages.clear();
    dialogs.files.push_back(where(c));
    main->Open->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromLatin1(c.reason)))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(windowCount(), 0);
  }
}

// Writing into a pipe would wait for a reader for ever; the thing that is
// there stays what it was.
TEST_F(NotAFileTest, SaveAsSaysWhatThePathIsAndLeavesItAlone) {
  frmPaint* doc = newImage(5, 4);
  paint(doc, 1, 1, RGB(1, 2, 3));
  for (const NotAFile& c : kNotFiles) {
    SCOPED_TRACE(c.name);
    dialogs.messages.clear();
    const QString target = where(c);
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(target).constData(), &before), 0);
    dialogs.files.push_back(target);
    main->SaveAs->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromLatin1(c.reason)))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(doc->model().Dirty);
    EXPECT_TRUE(doc->model().Buffer.Tag.isEmpty());
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(target).constData(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
  }
}

// A link is followed to the file it names, for reading and for writing.
TEST_F(FilesTest, SymbolicLinkToAFileOpensAndSaves) {
  const QString file = path("picture.bmp"), link = path("link.bmp");
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(qRgb(10, 20, 30));
  ASSERT_EQ(writeBitmap(picture, file), QString());
  ASSERT_TRUE(QFile::link(file, link));
  dialogs.files = {link, link};
  main->Open->trigger();
  frmPaint* doc = main->activeDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(GetPixel(doc->model().Buffer, 2, 1), RGB(10, 20, 30));
  paint(doc, 2, 1, RGB(40, 50, 60));
  dialogs.answers = {MsgAnswer::Yes};  // replace the file
  main->SaveAs->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Replace the file?"));
  EXPECT_FALSE(doc->model().Dirty);
  EXPECT_EQ(QImage(link).pixel(2, 1), qRgb(40, 50, 60));
}

// A name the system cannot take gets that reason, not a permission or a
// missing-file message.
TEST_F(FilesTest, OverLongNamesAreSaidToBeTooLong) {
  const QString longName = path(QString(300, QLatin1Char('n')) + QStringLiteral(".bmp"));
  QString longPath = dir.path();
  while (longPath.size() < 5000) longPath += QStringLiteral("/folder");
  for (const QString& file : {longName, longPath + QStringLiteral("/a.bmp")}) {
    SCOPED_TRACE(file.size());
    dialogs.messages.clear();
    dialogs.files.push_back(file);
    main->Open->trigger();
    frmPaint* doc = newImage(5, 4);
    dialogs.files.push_back(file);
    main->SaveAs->trigger();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const auto& m : dialogs.messages)
      EXPECT_TRUE(m.text.contains(QStringLiteral("is too long: a "))) << m.text.toStdString();
    EXPECT_TRUE(doc->model().Buffer.Tag.isEmpty());
  }
}

TEST(PictureFiles, EmptyFileNameIsSaidToBeMissing) {
  const std::string reason = "No file name was given.";
  EXPECT_EQ(readPicture(QString(), {100, 10000}).error.toStdString(), reason);
  EXPECT_EQ(writeBitmap(QImage(2, 2, QImage::Format_RGB32), QString()).toStdString(), reason);
}

}  // namespace
}  // namespace pm::test
