// Which translation the program takes from the desktop's list of languages,
// and that Qt's own comes with it.

#include "UserLanguage.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

class UserLanguage : public testing::Test {
protected:
    void TearDown() override { platform::RemoveInstalledLanguage(); }
};

TEST_F(UserLanguage, TheFirstLanguageSpokenIsTakenAndEnglishEndsTheSearch)
{
    struct Case {
        QStringList preferred;
        QString installed;
    };
    const Case cases[] = {
        {{"de-DE"}, "de"},
        {{"de-AT", "fr-FR"}, "de"},   // a country without its own file: the language's
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT", "fr-FR"}, "fr"},   // Brazilian is not European Portuguese
        {{"zh-TW", "ja-JP"}, "ja"},   // nor Simplified Chinese Traditional
        {{"sv-SE", "ko-KR"}, "ko"},   // one not spoken is passed over
        {{"en-US", "de-DE"}, ""},     // English first: no translation
        {{"en-GB"}, ""},
        {{"C"}, ""},
        {{}, ""},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China).uiLanguages(), "zh_CN"},
        {QLocale(QLocale::Japanese, QLocale::Japan).uiLanguages(), "ja"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.preferred.join(',').toStdString());
        EXPECT_EQ(platform::InstallLanguage(c.preferred), c.installed);
    }
}

TEST_F(UserLanguage, OursAndQtsOwnAreInstalledAndRemovedTogether)
{
    const char *ours = "Picture Colour Adjuster";
    const QString qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    ASSERT_EQ(platform::InstallLanguage({"de-DE"}), "de");
    EXPECT_NE(QCoreApplication::translate("InstalledFiles", ours), QLatin1String(ours));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel) << "Qt's own German is missing";
    // Another language replaces the first wholly.
    ASSERT_EQ(platform::InstallLanguage({"fr-FR"}), "fr");
    const QString french = QCoreApplication::translate("InstalledFiles", ours);
    EXPECT_NE(french, QLatin1String(ours));
    platform::RemoveInstalledLanguage();
    EXPECT_EQ(QCoreApplication::translate("InstalledFiles", ours), QLatin1String(ours));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
}

TEST_F(UserLanguage, TenLanguagesAreBuiltIn)
{
    EXPECT_EQ(platform::TranslatedLanguages(),
              QStringList({"de", "es", "fr", "it", "ja", "ko", "pl", "pt_BR", "ru", "zh_CN"}));
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
