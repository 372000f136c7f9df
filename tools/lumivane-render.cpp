#include "RenderCommand.h"

#include <csignal>
#include <iostream>

int main(int argc, char **argv)
{
    // A closed pipe on standard output is an error to report, not a reason
    // to die silently.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunRenderCommand(args, std::cout, std::cerr);
}
