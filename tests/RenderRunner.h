#pragma once
// Runs the headless renderer as a program, without a shell, and captures
// what it writes to its two output streams.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char **environ;

namespace testing_support {

struct RenderOutcome {
    int exitCode = -1;
    std::vector<uint8_t> out;
    std::string err;

    std::string outText() const { return std::string(out.begin(), out.end()); }
};

struct RenderStreams {
    // Standard input.
    std::string input = "/dev/null";
    // Standard output goes here when given, else it is captured.
    std::string output;
    // The folder the renderer runs in, when given.
    std::string workingDir;
};

// Runs LUMIVANE_RENDER_PATH with `args`; `dir` holds the captured streams.
inline RenderOutcome RunRenderer(const TempDir &dir, const std::vector<std::string> &args,
                                 const RenderStreams &streams = {})
{
    const std::string outName = streams.output.empty() ? dir.file("stdout.bin") : streams.output;
    const std::string errName = dir.file("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, streams.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!streams.workingDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, streams.workingDir.c_str());

    std::vector<std::string> argv = {LUMIVANE_RENDER_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char *> raw;
    for (std::string &a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);

    RenderOutcome o;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << LUMIVANE_RENDER_PATH;
        return o;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (streams.output.empty()) {
        o.out = ReadFile(outName);
        std::filesystem::remove(outName);
    }
    const std::vector<uint8_t> err = ReadFile(errName);
    o.err.assign(err.begin(), err.end());
    std::filesystem::remove(errName);
    return o;
}

} // namespace testing_support
