// A translated sentence with its arguments filled in, byte for byte and in
// one pass, for the messages that travel as UTF-8 strings.

#include "MessageText.h"

#include <gtest/gtest.h>

namespace {

// Each case calls fillIn once. In "moved by a translation", %2 takes "kein Bild" and %1 takes
// "a.png", giving "kein Bild (a.png)". In the "x%2y.png" case, the inserted text is not scanned
// again for markers.
TEST(MessageText, ArgumentsGoInByteForByteInOnePass)
{
    struct Case {
        const char *what;
        QString sentence;
        // Arguments are raw bytes, so the name that is not UTF-8 is expected back unchanged rather
        // than replaced.
        std::initializer_list<std::string_view> arguments;
        std::string filled;
    };
    const Case cases[] = {
        {"in order", "%1: %2", {"a.png", "no picture"}, "a.png: no picture"},
        {"moved by a translation", "%2 (%1)", {"a.png", "kein Bild"}, "kein Bild (a.png)"},
        {"a name holding %1 stays as it is", "%1: %2", {"x%2y.png", "empty"}, "x%2y.png: empty"},
        {"a name that is not UTF-8", "%1: %2", {"\xff\xfe.png", "empty"}, "\xff\xfe.png: empty"},
        {"a number beyond the arguments stays", "%1 of %3", {"one"}, "one of %3"},
        {"two digits", "%10|%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten|1"},
        {"a percent sign of the text", "%1 %", {"12.5"}, "12.5 %"},
        {"non-Latin text", QStringLiteral("%1: 読めません"), {"a.png"}, "a.png: \u8aad\u3081\u307e\u305b\u3093"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::fillIn(c.sentence, c.arguments), c.filled) << c.what;
}

TEST(MessageText, ListsAreJoinedWithTheLastItemApart)
{
    EXPECT_EQ(platform::andList({}), "");
    EXPECT_EQ(platform::andList({"PNG"}), "PNG");
    EXPECT_EQ(platform::andList({"PNG", "JPEG"}), "PNG and JPEG");
    EXPECT_EQ(platform::andList({"PNG", "JPEG", "TIFF"}), "PNG, JPEG and TIFF");
    // "%1; %2" joins all but the last item into "a; b". "%2 or %1" then takes that as %1 and "c"
    // as %2, giving "c or a; b".
    EXPECT_EQ(platform::joinedList({"a", "b", "c"}, "%1; %2", "%2 or %1"), "c or a; b");
}

} // namespace
