#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/temp_dir.h"

// One run of hoopsy-tool with its exit code and both outputs.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline ToolRun runTool(const TempDir& dir, const std::vector<std::string>& args) {
    std::string line = shellQuote(HOOPSY_TOOL);
    for (const std::string& a : args) {
        line += ' ';
        line += shellQuote(a);
    }
    const std::string errPath = dir.file("stderr.txt");
    ProcessResult result = runProcess(line + " 2>" + shellQuote(errPath));
    return {result.exitCode, result.output, readText(errPath)};
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

inline std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// A run that must fail: its arguments before the game files, and what it must say.
struct FailureCase {
    const char* what;
    std::vector<std::string> args;  // "MISSING" stands for a file that does not exist
    bool withFiles;
    int exitCode;
    const char* message;
};

inline void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what;
}

// Runs the case with the game files after its arguments. A failure (exit 1) is one line on
// standard error and nothing on standard output; a usage error (exit 2) names the problem.
inline void expectFailure(const TempDir& dir, const FailureCase& c,
                          const std::vector<std::string>& files) {
    std::vector<std::string> args = c.args;
    for (std::string& a : args) {
        if (a == "MISSING") {
            a = dir.file("missing.gam");
        } else if (a == "FOLDER") {
            a = dir.path();
        }
    }
    if (c.withFiles) {
        args.insert(args.end(), files.begin(), files.end());
    }
    ToolRun run = runTool(dir, args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    if (c.exitCode == 1) {
        EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}
