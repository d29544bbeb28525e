/*
 * Checks how the program's language is settled: translationToLoad weighs the user's choice, the
 * desktop's environment variables and the list of shipped languages, and names one translation or
 * none. The remaining tests cover what surrounds that rule: keeping the choice in the settings,
 * finding the translation folders, and reading the shipped languages from the file names in them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Language.h"
#include "platform/Translations.h"

namespace pm::test {
namespace {

// Starts from an empty environment, not the system's, so the locale of the machine running the
// tests cannot alter a result. A variable given as "" is set but empty, which is different from
// leaving it out.
QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> vars) {
  QProcessEnvironment env;
  for (const auto& [name, value] : vars)
    env.insert(QString::fromLatin1(name), QString::fromUtf8(value));
  return env;
}

struct RuleCase {
  const char* what;
  QProcessEnvironment env;
  // Either "desktop", a language code, or empty when no choice was kept.
  QString choice;
  QString loaded;  // empty: the program's own text
};

TEST(LanguageRule, DesktopAndUserChoiceGiveOneTranslation) {
  // Spanish is not in the list because it is the program's own text and needs no file. German and
  // Italian are missing too, and serve as the languages not shipped.
  const QStringList shipped = {QStringLiteral("en"), QStringLiteral("fr")};
  const QString own;
  const QString en = QStringLiteral("en");
  const QString desktop = QStringLiteral("desktop");
  // The variables rank LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and the first one that is not empty
  // decides. Spanish, C and POSIX give the program's own text, a shipped language gives itself,
  // and others give English: with LC_MESSAGES at de_DE and LANG at es_ES, German decides and the
  // result is "en". An explicit choice comes before all of them unless it is no longer shipped.
  const RuleCase cases[] = {
      {"nothing set is the C locale", environment({}), desktop, own},
      {"Spanish", environment({{"LANG", "es_ES.UTF-8"}}), desktop, own},
      {"Mexican Spanish", environment({{"LANG", "es_MX"}}), desktop, own},
      {"bare es", environment({{"LANG", "es"}}), desktop, own},
      {"C", environment({{"LANG", "C"}}), desktop, own},
      {"C.UTF-8", environment({{"LANG", "C.UTF-8"}}), desktop, own},
      {"POSIX", environment({{"LC_ALL", "POSIX"}}), desktop, own},
      {"English", environment({{"LANG", "en_US.UTF-8"}}), desktop, en},
      {"British English", environment({{"LANG", "en_GB"}}), desktop, en},
      {"a shipped language", environment({{"LANG", "fr_FR.UTF-8"}}), desktop, QStringLiteral("fr")},
      {"a language not shipped", environment({{"LANG", "de_DE.UTF-8"}}), desktop, en},
      {"a language with a modifier", environment({{"LANG", "sr_RS@latin"}}), desktop, en},
      {"LANGUAGE before LANG", environment({{"LANGUAGE", "en_US"}, {"LANG", "es_ES.UTF-8"}}),
       desktop, en},
      {"the first of LANGUAGE's list", environment({{"LANGUAGE", "es:en"}, {"LANG", "en_US"}}),
       desktop, own},
      {"an empty LANGUAGE is passed over", environment({{"LANGUAGE", ""}, {"LANG", "en_US"}}),
       desktop, en},
      {"LC_ALL before LC_MESSAGES",
       environment({{"LC_ALL", "es_ES"}, {"LC_MESSAGES", "en_US"}, {"LANG", "en_US"}}), desktop,
       own},
      {"LC_MESSAGES before LANG", environment({{"LC_MESSAGES", "de_DE"}, {"LANG", "es_ES"}}),
       desktop, en},
      {"no choice kept follows the desktop", environment({{"LANG", "en_US"}}), QString(), en},
      {"Spanish chosen on an English desktop", environment({{"LANG", "en_US"}}),
       QStringLiteral("es"), own},
      {"English chosen on a Spanish desktop", environment({{"LANG", "es_ES"}}), en, en},
      {"English chosen under C", environment({{"LANG", "C"}}), en, en},
      {"a shipped language chosen", environment({{"LANG", "es_ES"}}), QStringLiteral("fr"),
       QStringLiteral("fr")},
      {"a choice no longer shipped follows the desktop", environment({{"LANG", "es_ES"}}),
       QStringLiteral("it"), own},
  };
  for (const RuleCase& c : cases)
    EXPECT_EQ(translationToLoad(c.choice, c.env, shipped), c.loaded) << c.what;
}

TEST(LanguageRule, WithoutTranslationFilesTheProgramKeepsItsOwnText) {
  // The rule still asks for English; nothing is there to load it from.
  EXPECT_EQ(translationToLoad(QStringLiteral("desktop"), environment({{"LANG", "de_DE"}}), {}),
            QStringLiteral("en"));
  // With no folders to search, the call reports failure by its return value.
  EXPECT_FALSE(installTranslation(QStringLiteral("en"), {}));
}

TEST(LanguageRule, ChoiceIsKeptInTheUsersSettings) {
  // Holds only if no choice has been stored in the settings before this test runs.
  EXPECT_EQ(keptLanguageChoice(), QStringLiteral("desktop"));
  keepLanguageChoice(QStringLiteral("en"));
  EXPECT_EQ(keptLanguageChoice(), QStringLiteral("en"));
  // Puts the stored choice back to the default, so a later reader of the same settings does not
  // find English. The checks above are EXPECT, which lets this line run even when one of them
  // fails.
  keepLanguageChoice(QStringLiteral("desktop"));
  EXPECT_EQ(keptLanguageChoice(), QStringLiteral("desktop"));
}

TEST(LanguageRule, ShippedLanguagesAreTheTranslationFilesBesideTheProgram) {
  QTemporaryDir program;
  ASSERT_TRUE(program.isValid());
  ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("translations")));
  // The files stay empty, as only their names count here. One has another prefix and one another
  // suffix, so each must be passed over for a single reason.
  for (const char* name :
       {"paint-morvane_en.qm", "paint-morvane_pt_BR.qm", "other_fr.qm", "paint-morvane_de.ts"}) {
    QFile file(program.filePath(QStringLiteral("translations/") + QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QStringList folders = translationFolders(program.path());
  // first() on an empty list is undefined, so an empty result has to stop the test here.
  ASSERT_FALSE(folders.isEmpty());
  EXPECT_EQ(folders.first(), QDir::cleanPath(program.filePath(QStringLiteral("translations"))));
  // The code is everything between the prefix and the suffix, so pt_BR keeps its country part.
  EXPECT_EQ(shippedLanguages(folders),
            (QStringList{QStringLiteral("en"), QStringLiteral("pt_BR")}));
}

}  // namespace
}  // namespace pm::test
