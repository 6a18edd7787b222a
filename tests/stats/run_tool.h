/*
 * Starts the tool as a child process, waits for it to end and returns its exit code and outputs.
 * Both outputs pass through fixed file names in dir, so each run overwrites the texts of the one
 * before.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

// One run of hoopsy-tool with its exit code and both outputs.
struct ToolRun {
    // Stays -1 when the tool cannot be started, and is -1 when a signal ended it.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the tool without a shell, its outputs caught in files of dir.
inline ToolRun runTool(const TempDir& dir, const std::vector<std::string>& args) {
    const std::string outPath = dir.file("tool.out");
    const std::string errPath = dir.file("tool.err");
    std::vector<std::string> argv{HOOPSY_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers lead into the strings of argv, which must not change until the spawn. The
    // list has to end with a null pointer.
    std::vector<char*> raw;
    for (std::string& a : argv) {
        raw.push_back(a.data());
    }
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    ToolRun run;
    if (posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = readText(outPath);
    run.err = readText(errPath);
    return run;
}
