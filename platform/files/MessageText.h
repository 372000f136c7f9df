#pragma once
// Messages that travel as std::string, in UTF-8: a translated sentence
// with its %1, %2, ... filled in. The arguments go in byte for byte, so
// that a file name that is not valid UTF-8 is told as it is, and in one
// pass, so that a "%1" inside a file name stays as it is.

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// `sentence`, as QCoreApplication::translate gives it, with each %N (N from
// 1 to 99) replaced by the Nth of `arguments`; a %N beyond them stays.
inline std::string fillIn(const QString &sentence,
                          std::initializer_list<std::string_view> arguments = {})
{
    const std::string text = sentence.toStdString();
    const auto digit = [&](size_t at) {
        return at < text.size() && text[at] >= '0' && text[at] <= '9';
    };
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && digit(i + 1)) {
            size_t n = size_t(text[i + 1] - '0'), end = i + 2;
            if (digit(end))
                n = n * 10 + size_t(text[end++] - '0');
            if (n >= 1 && n <= arguments.size()) {
                out += arguments.begin()[n - 1];
                i = end - 1;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// `items` as running text, "a, b or c": each item but the last joined by
// `between` ("%1, %2"), the last by `last` ("%1 or %2"), both translated.
inline std::string joinedList(const std::vector<std::string> &items, const QString &between,
                              const QString &last)
{
    std::string joined = items.empty() ? std::string() : items.front();
    for (size_t i = 1; i < items.size(); ++i)
        joined = fillIn(i + 1 == items.size() ? last : between, {joined, items[i]});
    return joined;
}

// "<name>: <what>", the way a message names the file it is about.
inline std::string namedMessage(std::string_view name, std::string_view what)
{
    //: a message about a file: %1 is the file's name, %2 what is wrong with it
    return fillIn(QCoreApplication::translate("PictureFiles", "%1: %2"), {name, what});
}

// "a, b and c", for the messages about picture files.
inline std::string andList(const std::vector<std::string> &items)
{
    return joinedList(items,
                      //: joins the items of a list but the last: "PNG, JPEG and TIFF"
                      QCoreApplication::translate("PictureFiles", "%1, %2"),
                      //: joins the last item of a list: "PNG, JPEG and TIFF"
                      QCoreApplication::translate("PictureFiles", "%1 and %2"));
}

} // namespace platform
