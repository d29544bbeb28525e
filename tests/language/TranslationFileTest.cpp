/*
 * Checks the committed English translation file twice: on its own, for leftover marks and empty
 * translations, and against a new lupdate run over the sources. Both tests load it with readAll
 * and reduce it with entries to a set of context and source pairs, so order and repeats play no
 * part. lupdate works on a copy in a temporary folder, so the committed file stays as it is.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace pm::test {
namespace {

const QString kEnglish = QStringLiteral(PM_SOURCE_DIR "/translations/paint-morvane_en.ts");

// A file that can't be opened reads as empty text, which would pass every check for an absent
// mark; the first test therefore asserts that the text isn't empty before it looks for marks.
QString readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each entry as "context | source", the source as the file writes it.
QSet<QString> entries(const QString& ts) {
  QSet<QString> found;
  static const QRegularExpression context(
      QStringLiteral("<context>\\s*<name>(.*?)</name>(.*?)</context>"),
      QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression source(QStringLiteral("<source>(.*?)</source>"),
                                         QRegularExpression::DotMatchesEverythingOption);
  for (auto c = context.globalMatch(ts); c.hasNext();) {
    const auto cm = c.next();
    // Searches only this context's body, so a text used in two contexts gives two entries.
    for (auto s = source.globalMatch(cm.captured(2)); s.hasNext();)
      found.insert(cm.captured(1) + QStringLiteral(" | ") + s.next().captured(1));
  }
  return found;
}

TEST(EnglishTranslation, EveryEntryIsFinished) {
  const QString ts = readAll(kEnglish);
  ASSERT_FALSE(ts.isEmpty()) << kEnglish.toStdString();
  EXPECT_FALSE(ts.contains(QStringLiteral("type=\"unfinished\"")));
  EXPECT_FALSE(ts.contains(QStringLiteral("type=\"vanished\"")));
  EXPECT_FALSE(ts.contains(QStringLiteral("type=\"obsolete\"")));
  // A finished but empty translation would show an empty caption.
  EXPECT_FALSE(ts.contains(QStringLiteral("<translation></translation>")));
  EXPECT_FALSE(ts.contains(QStringLiteral("<translation/>")));
  EXPECT_GT(entries(ts).size(), 300);
}

// The file holds exactly the texts the sources show, so a new text without a
// translation, or a changed one, fails here until the update script is run
// and the text translated.
TEST(EnglishTranslation, IsUpToDateWithTheSources) {
  const QString lupdate = QStringLiteral(PM_LUPDATE);
  if (!QFileInfo(lupdate).isExecutable()) GTEST_SKIP() << "lupdate is missing";
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const QString copy = work.filePath(QStringLiteral("paint-morvane_en.ts"));
  ASSERT_TRUE(QFile::copy(kEnglish, copy));
  QProcess run;
  run.setProcessChannelMode(QProcess::MergedChannels);
  // With -no-obsolete, texts gone from the sources leave the copy and so turn up in committed -
  // fromSources below.
  run.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                      QStringLiteral("-locations"), QStringLiteral("none"),
                      QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                      QStringLiteral(PM_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy});
  ASSERT_TRUE(run.waitForFinished(120'000));
  ASSERT_EQ(run.exitCode(), 0) << run.readAll().toStdString();

  const QSet<QString> committed = entries(readAll(kEnglish));
  const QSet<QString> fromSources = entries(readAll(copy));
  // A reworded text fails in both loops: its new wording here, its old one in the next.
  for (const QString& e : fromSources - committed)
    ADD_FAILURE() << "not in the .ts (run scripts/update-translations.sh): " << e.toStdString();
  for (const QString& e : committed - fromSources)
    ADD_FAILURE() << "no longer in the sources: " << e.toStdString();
  // lupdate marks what it adds as unfinished. This also catches additions the sets can't tell
  // apart, such as the same source with another disambiguation comment.
  EXPECT_FALSE(readAll(copy).contains(QStringLiteral("type=\"unfinished\"")));
}

}  // namespace
}  // namespace pm::test
