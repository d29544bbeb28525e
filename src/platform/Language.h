#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace pm {

// The program's own text is Spanish captions with English messages; every
// other language comes from a translation file paint-morvane_XX.qm. The
// user's choice in Ayuda > Idioma is kept in the settings as one of these
// words, or as the code of another language the program ships.
inline constexpr char kLanguageSpanish[] = "es";
inline constexpr char kLanguageEnglish[] = "en";
inline constexpr char kLanguageFromDesktop[] = "desktop";

// The desktop's language as its environment names it: the first of
// LANGUAGE (the first entry of its colon list), LC_ALL, LC_MESSAGES and LANG
// that is set and not empty, such as "en_US.UTF-8"; empty when none is.
QString desktopLanguage(const QProcessEnvironment& environment);

// The one rule of which translation the program loads, given the user's
// choice (empty or "desktop" to follow the desktop), the environment and the
// language codes of the translations shipped. Spanish, "C" and "POSIX" speak
// the program's own text and load none (an empty result); a shipped language
// loads its own; any other language loads English.
QString translationToLoad(const QString& choice, const QProcessEnvironment& environment,
                          const QStringList& shipped);

// The user's choice as the settings keep it ("desktop" when none is kept),
// and keeping a new one: it takes effect at the next start.
QString keptLanguageChoice();
void keepLanguageChoice(const QString& choice);

}  // namespace pm
