// lumivane-render in another language: its messages and help are
// translated, while what scripts read (its output, JSON and exit codes)
// stays the same.

#include "RenderRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// Sets the environment's language for the renderers started meanwhile.
class LanguageEnvironment {
public:
    explicit LanguageEnvironment(const char *locale)
    {
        for (const char *name : kNames) {
            const char *value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        // Under GNU gettext, a non-empty LANGUAGE outranks LC_ALL and LANG when choosing message
        // translations. Emptying it keeps an inherited list from overriding the locale chosen
        // below.
        setenv("LANGUAGE", "", 1);
        setenv("LC_ALL", locale, 1);
        setenv("LANG", locale, 1);
    }
    // Walks kNames in the order the constructor filled saved_. A variable that was unset before is
    // removed rather than set to an empty string.
    ~LanguageEnvironment()
    {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char *kNames[] = {"LANGUAGE", "LC_ALL", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

// The guard lives only for this call. RunRenderer passes environ to the spawned renderer, so the
// child sees the locale, and the test's own environment is back before the next run.
RenderOutcome RenderIn(const char *locale, const TempDir &dir, const std::vector<std::string> &args)
{
    LanguageEnvironment language(locale);
    return RunRenderer(dir, args);
}

TEST(RenderLanguage, MessagesAndHelpFollowTheLanguageButNotWhatScriptsRead)
{
    TempDir dir;
    // One 6 by 4 picture serves as the input for every case.
    MakeSurface(6, 4, [](int x, int y) { return Distinct(x, y); })->SaveBitmapFile(dir.file("in.bmp"));
    struct Case {
        const char *what;
        std::vector<std::string> args;
        // When true, the case must fail with a translated message. Otherwise the language must not
        // change what the case prints.
        bool messageTranslated; // else standard error is empty in both
    };
    const Case cases[] = {
        {"an unknown option", {"adjust", "--reddish", "9", dir.file("in.bmp"), dir.file("o.bmp")}, true},
        {"a missing file", {"adjust", dir.file("none.bmp"), dir.file("o.bmp")}, true},
        {"the help", {"--help"}, false},
        {"stats", {"stats", "--red", "40", dir.file("in.bmp")}, false},
        {"a picture on standard output", {"adjust", "--contrast", "300", "--format", "png", dir.file("in.bmp"), "-"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // "C" is the untranslated reference. Both runs get identical arguments, so any difference
        // comes from the locale alone.
        const RenderOutcome english = RenderIn("C", dir, c.args);
        const RenderOutcome french = RenderIn("fr_FR.UTF-8", dir, c.args);
        // Exit codes are for scripts, so they must match whether the case succeeds or fails.
        EXPECT_EQ(french.exitCode, english.exitCode);
        if (c.messageTranslated) {
            EXPECT_NE(english.exitCode, 0);
            EXPECT_NE(french.err, english.err) << "left in English: " << french.err;
            // rfind with position 0 returns 0 only when the text starts with the prefix. So the
            // program name stays untranslated at the head of the message.
            EXPECT_EQ(french.err.rfind("lumivane-render: ", 0), 0u) << french.err;
        } else if (c.args.front() == "--help") {
            EXPECT_NE(french.outText(), english.outText()) << "the help is left in English";
            for (const char *option : {"--format", "--quality", "--red", "--out-dir"})
                EXPECT_NE(french.outText().find(option), std::string::npos) << option;
        } else {
            // Covers the JSON lines of stats and the PNG bytes written to "-". Standard error must
            // match too.
            EXPECT_EQ(french.out, english.out) << "what a script reads changed with the language";
            EXPECT_EQ(french.err, english.err);
        }
    }
}

} // namespace
