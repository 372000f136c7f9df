// The renderer's command: help, then the request parsed and run, one
// picture or a batch; every error becomes a message and an exit code here.

#include "RenderCommand.h"

#include "RenderBatch.h"
#include "RenderHelp.h"
#include "RenderJob.h"
#include "RenderParse.h"
#include "RenderStats.h"
#include "RenderStreams.h"

#include "MessageText.h"

#include <exception>
#include <ostream>

// Help and version are looked for before parsing, so they win even beside arguments ParseRequest
// would refuse; the scan stops at "--", so a file named "--help" after it stays an input.
int RunRenderCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
                     bool stdoutIsTerminal)
{
    using namespace render;
    for (const std::string &a : args) {
        if (a == "--")
            break;
        if (a == "--help" || a == "-h") {
            out << Usage();
            return 0;
        }
        if (a == "--version") {
            out << Version();
            return 0;
        }
    }
    // Declared outside the try so that the branches after the catch can read it.
    RenderRequest parsed;
    try {
        parsed = ParseRequest(args);
        // A picture's bytes would only garble the terminal.
        if (parsed.batch.empty() && parsed.out == "-" && stdoutIsTerminal)
            throw UsageError(platform::fillIn(QCoreApplication::translate(
                "Renderer", "standard output is a terminal; give an output file or redirect it")));
    } catch (const UsageError &e) {
        err << "lumivane-render: " << e.what() << "\n"
            << platform::fillIn(QCoreApplication::translate(
                   "Renderer", "Try 'lumivane-render --help' for more information."))
            << "\n";
        return 2;
    }
    // Stats is checked first, so it is taken whenever it is set, batch or not.
    if (parsed.stats)
        return RunStats(parsed, out, err);
    if (!parsed.batch.empty())
        return RunBatch(parsed, err);
    try {
        Run(parsed, err);
    } catch (const std::exception &e) {
        // Only an adjust run reading standard input gets a name, from StdinName, put before the
        // message; every other exception's text is written as thrown.
        const bool fromStdin = parsed.knobs && parsed.source == "-";
        err << "lumivane-render: " << (fromStdin ? Named(StdinName(), e.what()) : e.what())
            << "\n";
        return 1;
    }
    return 0;
}
