/*
 * Finds the first --display-profile in argv, given either as "--display-profile FILE" or as
 * "--display-profile=FILE", removes it, and applies its value to the program state's display
 * colours. The value "none" selects raw values. Any other value is read as an ICC file. A file
 * that cannot be opened or parsed returns a translated error and leaves the monitor source
 * unchanged.
 */
#include "DisplayProfileOption.h"

#include "ProgramState.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>

namespace {

const char kOption[] = "--display-profile";

QString Apply(const QString &value)
{
    if (value == QStringLiteral("none")) {
        State.DisplayColours.SetMonitorSource(TDisplayColours::MonitorSource::RawValues);
        return {};
    }
    QFile file(value);
    if (!file.open(QIODevice::ReadOnly))
        //: a command-line error: %1 is the file given to --display-profile,
        //: %2 the system's reason
        return QCoreApplication::translate("CommandLine",
                                           "%1: cannot read the display profile: %2")
            .arg(value, file.errorString());
    // At most 64 << 20 bytes (64 MiB) are read from the file.
    const colour::Profile profile = colour::Profile::FromIcc(file.read(64 << 20));
    if (profile.isNull())
        //: a command-line error: %1 is the file given to --display-profile
        return QCoreApplication::translate("CommandLine",
                                           "%1: not a colour profile that a monitor can have")
            .arg(value);
    State.DisplayColours.SetMonitorSource(TDisplayColours::MonitorSource::Given, profile);
    return {};
}

} // namespace

QString TakeDisplayProfileOption(int &argc, char **argv)
{
    const size_t optionLength = std::strlen(kOption);
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        int taken = 0;
        QString value;
        if (std::strcmp(arg, kOption) == 0) {
            if (i + 1 >= argc)
                //: a command-line error: %1 is the option's name; "none" is
                //: what the user types, and stays as it is
                return QCoreApplication::translate("CommandLine",
                                                   "%1 needs a profile file or \"none\"")
                    .arg(QLatin1String(kOption));
            value = QString::fromLocal8Bit(argv[i + 1]);
            taken = 2;
        } else if (std::strncmp(arg, kOption, optionLength) == 0 && arg[optionLength] == '=') {
            value = QString::fromLocal8Bit(arg + optionLength + 1);
            taken = 1;
        } else {
            continue;
        }
        // Shifts the later arguments down by `taken` places and copies argv[argc] as well, so the
        // null entry that ends argv still follows the last argument. Example: with argc 4, the
        // option at 1 and its value at 2, argv[3] and argv[4] move to 1 and 2, and argc becomes 2.
        for (int j = i; j + taken <= argc; ++j)
            argv[j] = argv[j + taken];
        argc -= taken;
        return Apply(value);
    }
    return {};
}
