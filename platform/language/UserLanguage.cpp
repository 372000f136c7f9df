#include "UserLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace platform {

namespace {

// Where the build embeds lumivane_<language>.qm.
const QString kOwnTranslations = QStringLiteral(":/translations");

// What InstallLanguage put on the application, so that it can be taken off.
std::unique_ptr<QTranslator> &installedOwn()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
std::unique_ptr<QTranslator> &installedQt()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// "pt-BR" gives "pt_BR" then "pt"; "zh-Hans-CN" gives "zh_Hans_CN",
// "zh_Hans", "zh": the most particular name first.
QStringList fileNamesFor(const QString &uiLanguage)
{
    QStringList names;
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    while (!name.isEmpty()) {
        names << name;
        name.truncate(qMax(0, int(name.lastIndexOf(QLatin1Char('_')))));
    }
    return names;
}

bool isEnglish(const QString &uiLanguage)
{
    return uiLanguage == QLatin1String("C") || uiLanguage.section(QLatin1Char('-'), 0, 0) == QLatin1String("en");
}

} // namespace

QStringList TranslatedLanguages()
{
    QStringList languages;
    for (const QString &file : QDir(kOwnTranslations).entryList({QStringLiteral("lumivane_*.qm")}, QDir::Files, QDir::Name))
        languages << file.chopped(3).sliced(9); // lumivane_de.qm: de
    return languages;
}

void RemoveInstalledLanguage()
{
    for (std::unique_ptr<QTranslator> *t : {&installedOwn(), &installedQt()}) {
        if (*t)
            QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
}

QString InstallLanguage(const QStringList &preferred)
{
    RemoveInstalledLanguage();
    for (const QString &uiLanguage : preferred) {
        if (isEnglish(uiLanguage))
            return {};
        for (const QString &language : fileNamesFor(uiLanguage)) {
            // The exact file: QTranslator's own fallbacks would find
            // lumivane_de.qm for "de_DE" too and hide which one it took.
            const QString file = kOwnTranslations + QStringLiteral("/lumivane_") + language + QStringLiteral(".qm");
            auto own = std::make_unique<QTranslator>();
            if (!QFile::exists(file) || !own->load(file))
                continue;
            QCoreApplication::installTranslator(own.get());
            installedOwn() = std::move(own);
            // Qt's own may be missing (Debian's qt6-translations-l10n not
            // installed): Qt's buttons then stay English, nothing worse.
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(qt.get());
                installedQt() = std::move(qt);
            }
            return language;
        }
    }
    return {};
}

QString InstallUserLanguage() { return InstallLanguage(QLocale::system().uiLanguages()); }

} // namespace platform
