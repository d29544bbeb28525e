#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "color/SwatchHome.h"
#include "support/OrdinaryUserFileAccess.h"

namespace pm::test {
namespace {

// A program folder ("bin") beside an install's data folder
// ("share/paint-morvane"), and a config folder of the test's own.
class SwatchHome : public ::testing::Test {
 protected:
  // The ordinary user of the checks keeps root's group, so the group is
  // opened too.
  static constexpr QFile::Permissions kOpen =
      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
      QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
    // Open to all, so an ordinary user may make the config folder in it;
    // only the owner may write the program folder.
    QFile::setPermissions(root.path(), kOpen);
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", savedConfig); }

  QString programFolder() const { return root.filePath(QStringLiteral("bin")); }
  QString userFolder() const { return root.filePath(QStringLiteral("config/paint-morvane")); }
  QString userFile() const { return userFolder() + QStringLiteral("/swatches/Default.swt"); }

  void write(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // A file beside the program, which anyone may rewrite.
  void besideTheProgram(const QByteArray& bytes) {
    const QString file = programFolder() + QStringLiteral("/swatches/Default.swt");
    write(file, bytes);
    for (const QString& path : {programFolder(), QFileInfo(file).absolutePath(), file})
      QFile::setPermissions(path, kOpen);
  }
  QString installedFile() const {
    return root.filePath(QStringLiteral("share/paint-morvane/Default.swt"));
  }
  void installed(const QByteArray& bytes) { write(installedFile(), bytes); }

  QTemporaryDir root;
  QByteArray savedConfig;
};

TEST_F(SwatchHome, ABuildFolderRunKeepsTheWritableFileBesideTheProgram) {
  besideTheProgram("255 Red\r\n");
  installed("1 Installed\r\n");
  OrdinaryUserFileAccess asUser;
  EXPECT_EQ(swatchHome(programFolder()).folder, programFolder());
  EXPECT_FALSE(QFile::exists(userFile()));
}

// An installed program writes nothing beside itself: the user's copy starts
// from the installed default, and may be written even when that is not.
TEST_F(SwatchHome, AnInstalledProgramUsesTheUsersCopyOfTheInstalledDefault) {
  installed("1 Installed\r\n");
  QFile::setPermissions(installedFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  {
    OrdinaryUserFileAccess asUser;
    EXPECT_EQ(swatchHome(programFolder()).folder, userFolder());
  }
  EXPECT_EQ(read(userFile()), QByteArray("1 Installed\r\n"));
  EXPECT_TRUE(QFileInfo(userFile()).permissions() & QFile::WriteOwner);
  EXPECT_EQ(QDir(programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList());

  // The user's own swatches are never replaced by the default again.
  write(userFile(), "2 Mine\r\n");
  EXPECT_EQ(swatchHome(programFolder()).folder, userFolder());
  EXPECT_EQ(read(userFile()), QByteArray("2 Mine\r\n"));
}

// A build folder that may not be written: the user's copy starts from the
// program's own file, which stays as it was.
TEST_F(SwatchHome, AReadOnlyFileBesideTheProgramIsCopiedToTheUsersFolder) {
  besideTheProgram("3 Beside\r\n");
  QFile::setPermissions(programFolder() + QStringLiteral("/swatches"),
                        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                            QFile::ReadOther | QFile::ExeOther);
  {
    OrdinaryUserFileAccess asUser;
    EXPECT_EQ(swatchHome(programFolder()).folder, userFolder());
  }
  EXPECT_EQ(read(userFile()), QByteArray("3 Beside\r\n"));
}

// A config folder that may not be written: no copy can be made, and the
// installed default is what the panel reads.
TEST_F(SwatchHome, WithAnUnwritableConfigFolderTheDefaultIsRead) {
  installed("1 Installed\r\n");
  const QString config = root.filePath(QStringLiteral("config"));
  ASSERT_TRUE(QDir().mkpath(config));
  QFile::setPermissions(config, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  pm::SwatchHome home;
  {
    OrdinaryUserFileAccess asUser;
    home = swatchHome(programFolder());
  }
  EXPECT_EQ(home.folder, userFolder());
  EXPECT_EQ(home.defaultFile, installedFile());
  EXPECT_FALSE(QFileInfo::exists(userFolder()));
}

}  // namespace
}  // namespace pm::test
