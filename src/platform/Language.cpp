/*
 * Turns the kept choice, the process environment and the shipped codes into the one translation to
 * load. Settings are read and written separately, so the caller passes the kept choice in. An
 * empty result means that no translation is needed, not that something failed.
 */
#include "platform/Language.h"

#include <QRegularExpression>
#include <QSettings>

#include "platform/ProgramFiles.h"

namespace pm {

namespace {

const QString kKey = QStringLiteral("Language");

// "en_US.UTF-8", "en@latin" and "pt-BR" all speak "en" or "pt".
QString languageCode(const QString& localeName) {
  QString code = localeName;
  const qsizetype end = code.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
  if (end >= 0) code.truncate(end);
  return code.toLower();
}

bool speaksOwnText(const QString& localeName) {
  if (localeName.isEmpty()) return true;  // no locale at all is the C locale
  const QString code = languageCode(localeName);
  return code == QLatin1String(kLanguageSpanish) || code == QLatin1String("c") ||
         code == QLatin1String("posix");
}

QString fromDesktop(const QProcessEnvironment& environment, const QStringList& shipped) {
  const QString desktop = desktopLanguage(environment);
  if (speaksOwnText(desktop)) return {};
  const QString code = languageCode(desktop);
  // With "fr_CA.UTF-8" the code is "fr", returned only if shipped; the English fallback is not
  // looked up in the list.
  return shipped.contains(code) ? code : QString::fromLatin1(kLanguageEnglish);
}

}  // namespace

QString desktopLanguage(const QProcessEnvironment& environment) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    QString value = environment.value(QString::fromLatin1(name));
    // Cut before the empty test, so a list such as ":en" counts as unset and the next variable
    // decides.
    if (QLatin1String(name) == QLatin1String("LANGUAGE"))
      value = value.section(QLatin1Char(':'), 0, 0);
    if (!value.isEmpty()) return value;
  }
  return {};
}

QString translationToLoad(const QString& choice, const QProcessEnvironment& environment,
                          const QStringList& shipped) {
  if (choice == QLatin1String(kLanguageSpanish)) return {};
  // A kept code that is no longer shipped falls through to the desktop's language.
  if (!choice.isEmpty() && choice != QLatin1String(kLanguageFromDesktop) &&
      shipped.contains(choice))
    return choice;
  return fromDesktop(environment, shipped);
}

QString keptLanguageChoice() {
  const QString choice = QSettings(userSettingsFile(), QSettings::IniFormat).value(kKey).toString();
  return choice.isEmpty() ? QString::fromLatin1(kLanguageFromDesktop) : choice;
}

void keepLanguageChoice(const QString& choice) {
  // The temporary QSettings writes its change out when destroyed at the end of this statement.
  QSettings(userSettingsFile(), QSettings::IniFormat).setValue(kKey, choice);
}

}  // namespace pm
