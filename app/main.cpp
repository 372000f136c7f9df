// Lumivane: start-up, the event loop, and shut-down.

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "ProgramState.h"
#include "FastComposite.h"
#include "HelperThread.h"
#include "Application.h"
#include "DisplayPlatform.h"
#include "PixelRows.h"
#include "LargePages.h"
#include "DisplayProfileOption.h"
#include "UserLanguage.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // The command line's messages speak the user's language too, and
    // translations need an application object: a plain one serves until the
    // program's own exists.
    QString optionError;
    {
        QCoreApplication commandLine(argc, argv);
        platform::InstallUserLanguage();
        optionError = TakeDisplayProfileOption(argc, argv);
    }
    if (!optionError.isEmpty()) {
        //: a command-line error as the terminal shows it: the command's name,
        //: which stays as it is, then the message
        const QString line = QCoreApplication::translate("CommandLine", "lumivane: %1")
                                 .arg(optionError);
        std::fprintf(stderr, "%s\n", qPrintable(line));
        return 2;
    }
    platform::PreferX11WhenAvailable();
    platform::TApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(platform::kApplicationId));
    platform::InstallUserLanguage();
    app.Initialize();
    // A paint's conversion into the window shares the render's second
    // thread: a knob step's paint costs the main thread about half as much.
    if (fastcomposite::Threads() >= 2)
        platform::SetConversionSharer(&fastcomposite::ShareWithHelper);
    // The picture being opened is mapped with ordinary pages, which are
    // quicker to come by; it moves onto large pages once it is on screen.
    platform::SetLargePagesAtCreation(false);
    app.CreateForm<TForm1>(); // the main window; sets up the program state
    app.CreateForm<TForm2>();
    app.CreateForm<TForm3>();
    app.CreateForm<TForm4>();
    app.CreateForm<TForm5>();
    app.Run();
    // Knob panel first, picture window last: its destruction frees both
    // surfaces and plays the closing cue to its end.
    app.DestroyForms();
    State.FileName.clear();
    return 0;
}
