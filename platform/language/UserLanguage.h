#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Installs, on the running application, the translation of the first of the
// user's languages that Lumivane speaks, and Qt's own in that language, so
// that Qt's dialogs and buttons match. English, the language the program is
// written in, needs none: it ends the search where it stands in the list, so
// a desktop that prefers English to German stays English.
//
// Returns the language installed ("de", "pt_BR"), empty for English.
QString InstallUserLanguage();

// The same, for a given list of languages in the form of
// QLocale::uiLanguages() ("de-DE", "fr"), for tests.
QString InstallLanguage(const QStringList &preferred);

// Removes what InstallUserLanguage installed, back to English.
void RemoveInstalledLanguage();

// The languages Lumivane has translations for ("de", ..., "zh_CN").
QStringList TranslatedLanguages();

} // namespace platform
