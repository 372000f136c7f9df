// The renderer's command: help, then the request parsed and run, one
// picture or a batch; every error becomes a message and an exit code here.

#include "RenderCommand.h"

#include "RenderBatch.h"
#include "RenderHelp.h"
#include "RenderJob.h"
#include "RenderParse.h"
#include "RenderStreams.h"

#include <exception>
#include <ostream>

int RunRenderCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    using namespace render;
    for (const std::string &a : args) {
        if (a == "--")
            break;
        if (a == "--help" || a == "-h") {
            out << Usage();
            return 0;
        }
    }
    RenderRequest parsed;
    try {
        parsed = ParseRequest(args);
    } catch (const UsageError &e) {
        err << "lumivane-render: " << e.what() << "\n" << Usage();
        return 2;
    }
    if (!parsed.batch.empty())
        return RunBatch(parsed, err);
    try {
        Run(parsed, err);
    } catch (const std::exception &e) {
        const bool fromStdin = parsed.knobs && parsed.source == "-";
        err << "lumivane-render: " << (fromStdin ? Named(kStdinName, e.what()) : e.what())
            << "\n";
        return 1;
    }
    return 0;
}
