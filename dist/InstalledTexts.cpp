#include "InstalledTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTranslator>

#include <set>
#include <stdexcept>

namespace {

// Every text of the templates that a user reads, for lupdate to find. A
// template text missing here fails the build, so that none goes out
// untranslated. The metainfo's paragraphs are written with their line breaks
// and indents folded into single spaces.
const char *const kInstalledTexts[] = {
    QT_TRANSLATE_NOOP("InstalledFiles", "Lumivane"),
    QT_TRANSLATE_NOOP("InstalledFiles", "Picture Colour Adjuster"),
    QT_TRANSLATE_NOOP("InstalledFiles",
                      "Adjust the colours of a picture with @KNOB_COUNT@ television-style knobs"),
    //: The desktop's search words: keep the list form, each word followed by a semicolon.
    QT_TRANSLATE_NOOP("InstalledFiles",
                      "picture;photo;image;colour;color;tint;brightness;contrast;bitmap;BMP;"),
    QT_TRANSLATE_NOOP("InstalledFiles", "Adjust the colours of a picture with television-style knobs"),
    QT_TRANSLATE_NOOP("InstalledFiles",
                      "Lumivane adjusts the colours of one picture with @KNOB_COUNT@ slider knobs, the "
                      "way a television's controls do: red, green and blue tint, brightness, contrast, "
                      "intensity and a per-pixel effect. The picture is shown at actual size, pinned "
                      "to the top-left corner of the screen, and a small knob panel stays on top of "
                      "it."),
    QT_TRANSLATE_NOOP("InstalledFiles", "Features:"),
    QT_TRANSLATE_NOOP("InstalledFiles",
                      "Every knob movement renders the picture anew from an untouched copy, at once"),
    QT_TRANSLATE_NOOP("InstalledFiles",
                      "Nothing is permanent until you save; Reset and a second memory make it easy to "
                      "compare"),
    QT_TRANSLATE_NOOP("InstalledFiles",
                      "See the whole photo: zoom out to whole fractions (Ctrl+-, Ctrl+0, F to fit, "
                      "Ctrl+wheel), every level an exact average of the full-resolution picture, and "
                      "zoom in to 800 % (Ctrl++)"),
    QT_TRANSLATE_NOOP("InstalledFiles", "Hold the backslash key to see the original picture at the same place"),
    //: @READ_FORMATS@ is the list of picture types, e.g. "BMP, PNG, JPEG".
    QT_TRANSLATE_NOOP("InstalledFiles", "Opens @READ_FORMATS@ pictures"),
    QT_TRANSLATE_NOOP("InstalledFiles",
                      "A headless renderer, lumivane-render, applies the same knobs from the command "
                      "line"),
    QT_TRANSLATE_NOOP("InstalledFiles", "A picture with the knob panel above it"),
    QT_TRANSLATE_NOOP("InstalledFiles", "The about window with the terms of use"),
    //: A search word.
    QT_TRANSLATE_NOOP("InstalledFiles", "picture"),
    //: A search word.
    QT_TRANSLATE_NOOP("InstalledFiles", "photo"),
    //: A search word.
    QT_TRANSLATE_NOOP("InstalledFiles", "colour"),
    //: A search word.
    QT_TRANSLATE_NOOP("InstalledFiles", "brightness"),
    //: A search word.
    QT_TRANSLATE_NOOP("InstalledFiles", "contrast"),
    QT_TRANSLATE_NOOP("InstalledFiles", "First release for the Linux desktop."),
};

// Folds runs of white space into one space, and trims the ends.
std::string Folded(const std::string &text)
{
    return QString::fromStdString(text).simplified().toStdString();
}

// `english` in `language`. The translated text's markers are renamed to their
// forms for other languages: the count in digits, the formats as a plain list.
std::string Translated(const std::string &english, const InstalledLanguage &language)
{
    static const std::set<std::string> known(std::begin(kInstalledTexts), std::end(kInstalledTexts));
    if (!known.count(english))
        throw std::runtime_error("\"" + english + "\" is not among the installed texts: add it to kInstalledTexts in " __FILE__);
    const QString text = language.translator->translate("InstalledFiles", english.c_str());
    if (text.isEmpty())
        throw std::runtime_error("\"" + english + "\" has no translation to " + language.name);
    return QString(text)
        .replace(QStringLiteral("@KNOB_COUNT@"), QStringLiteral("@KNOB_COUNT_NUMBER@"))
        .replace(QStringLiteral("@READ_FORMATS@"), QStringLiteral("@READ_FORMAT_LIST@"))
        .toStdString();
}

std::string XmlEscaped(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

std::vector<InstalledLanguage> LoadInstalledLanguages(const std::string &folder)
{
    std::vector<InstalledLanguage> languages;
    const QDir dir(QString::fromStdString(folder));
    for (const QString &file : dir.entryList({QStringLiteral("lumivane_*.qm")}, QDir::Files, QDir::Name)) {
        auto translator = std::make_shared<QTranslator>();
        if (!translator->load(dir.filePath(file)))
            throw std::runtime_error("cannot read the translation " + dir.filePath(file).toStdString());
        languages.push_back({file.chopped(3).sliced(9).toStdString(), translator}); // lumivane_de.qm: de
    }
    return languages;
}

std::string AddDesktopEntryTranslations(const std::string &entry, const std::vector<InstalledLanguage> &languages)
{
    static const QRegularExpression translatable(
        QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    std::string out;
    size_t from = 0;
    while (from < entry.size()) {
        const size_t end = entry.find('\n', from);
        const std::string line = entry.substr(from, end == std::string::npos ? std::string::npos : end - from);
        from = end == std::string::npos ? entry.size() : end + 1;
        out += line + "\n";
        const QRegularExpressionMatch m = translatable.match(QString::fromStdString(line));
        if (m.hasMatch())
            for (const InstalledLanguage &language : languages)
                out += m.captured(1).toStdString() + "[" + language.name +
                       "]=" + Translated(m.captured(2).toStdString(), language) + "\n";
    }
    return out;
}

std::string AddMetainfoTranslations(const std::string &metainfo, const std::vector<InstalledLanguage> &languages)
{
    // An element on lines of its own, without attributes: its indent, name and text.
    static const QRegularExpression translatable(
        QStringLiteral("([ \\t]*)<(name|summary|p|li|caption|keyword)>([^<]*)</\\2>\\n"));
    const QString text = QString::fromStdString(metainfo);
    std::string out;
    qsizetype from = 0;
    for (auto it = translatable.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.sliced(from, m.capturedEnd(0) - from).toStdString();
        from = m.capturedEnd(0);
        const std::string indent = m.captured(1).toStdString(), tag = m.captured(2).toStdString(),
                          english = Folded(m.captured(3).toStdString());
        for (const InstalledLanguage &language : languages)
            out += indent + "<" + tag + " xml:lang=\"" + language.name + "\">" +
                   XmlEscaped(Translated(english, language)) + "</" + tag + ">\n";
    }
    out += text.sliced(from).toStdString();
    return out;
}
