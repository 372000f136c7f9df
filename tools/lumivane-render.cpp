#include "RenderCommand.h"
#include "UserLanguage.h"

#include <QCoreApplication>

#include <climits>
#include <csignal>
#include <iostream>

#include <malloc.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    // A closed pipe on standard output is an error to report, not a reason
    // to die silently.
    std::signal(SIGPIPE, SIG_IGN);
    // A batch's pictures take tens of megabytes each, which the C library
    // would map afresh for each file and the system fault in, zeroed, page
    // by page; kept in the heap instead, the next file reuses the pages.
    // This program holds few other things for which that would cost.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    std::vector<std::string> args(argv + 1, argv + argc);
    // Only for the messages' language: translations need an application object.
    QCoreApplication app(argc, argv);
    platform::InstallUserLanguage();
    return RunRenderCommand(args, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
}
