/*
 * Finds the translation files, picks a language among those present and installs it in the
 * application. The folder list feeds both the search for codes and the loading, so its order
 * decides which copy of a language is used.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/Language.h"
#include "platform/ProgramFiles.h"

namespace pm {

namespace {

const QString kPrefix = QStringLiteral("paint-morvane_");

// The translators live as long as the application that uses them.
bool install(const QString& fileName, const QString& folder) {
  // Needs an existing application object, which becomes the owner.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(fileName, folder) && QCoreApplication::installTranslator(translator))
    return true;
  // A failed attempt is freed at once instead of staying with the application until it ends.
  delete translator;
  return false;
}

}  // namespace

QStringList translationFolders(const QString& programFolder) {
  QStringList folders;
  const QString beside = QDir(programFolder).filePath(QStringLiteral("translations"));
  // Cleaned so that the duplicate test below can compare paths as text.
  if (QDir(beside).exists()) folders.append(QDir::cleanPath(beside));
  for (const QString& folder : installedDataFolders(programFolder, QStringLiteral("translations")))
    if (!folders.contains(folder)) folders.append(folder);
  return folders;
}

QStringList shippedLanguages(const QStringList& folders) {
  QStringList codes;
  for (const QString& folder : folders)
    for (const QString& file :
         QDir(folder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
      // Cuts the prefix and the three characters of ".qm": "paint-morvane_en.qm" gives "en". A
      // code found in several folders is listed once.
      const QString code = file.mid(kPrefix.size()).chopped(3);
      if (!code.isEmpty() && !codes.contains(code)) codes.append(code);
    }
  return codes;
}

bool installTranslation(const QString& code, const QStringList& folders) {
  if (code.isEmpty()) return false;
  bool found = false;
  for (const QString& folder : folders)
    if (install(kPrefix + code, folder)) {
      found = true;
      break;
    }
  // Qt's own texts are added only after the program's, and their absence does not change the
  // result.
  if (found)
    install(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return found;
}

QString installChosenTranslation(const QString& programFolder) {
  const QStringList folders = translationFolders(programFolder);
  const QString code = translationToLoad(
      keptLanguageChoice(), QProcessEnvironment::systemEnvironment(), shippedLanguages(folders));
  return installTranslation(code, folders) ? code : QString();
}

}  // namespace pm
