#pragma once
// The desktop entry's and the AppStream metadata's texts in every language
// Lumivane is translated to, taken from the program's own translations.
//
// A translated text may hold the same @MARKERS@ as its English source; they
// are filled afterwards like the rest of the file (see FillFromTables.cpp).

#include <memory>
#include <string>
#include <vector>

class QTranslator;

struct InstalledLanguage {
    std::string name; // "de", "pt_BR": as the desktop entry and AppStream write it
    std::shared_ptr<QTranslator> translator;
};

// Every lumivane_<language>.qm in `folder`, by name.
std::vector<InstalledLanguage> LoadInstalledLanguages(const std::string &folder);

// After each Name, GenericName, Comment and Keywords line, the same key in
// every language ("Comment[de]=...").
std::string AddDesktopEntryTranslations(const std::string &entry,
                                        const std::vector<InstalledLanguage> &languages);

// After each <name>, <summary>, <p>, <li>, <caption> and <keyword>, the same
// element in every language (xml:lang="de").
std::string AddMetainfoTranslations(const std::string &metainfo,
                                    const std::vector<InstalledLanguage> &languages);
