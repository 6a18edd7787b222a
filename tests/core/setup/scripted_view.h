#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/setup/install_view.h"

// Answers the installer's questions from a script and records what it showed.
class ScriptedView : public InstallView {
public:
    struct Message {
        std::string text;
        std::string caption;
        MessageIcon icon;
    };

    std::deque<bool> answers;
    std::vector<std::string> questions;
    std::vector<Message> messages;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;

    bool askYesNo(const std::string& text, const std::string& caption) override {
        questions.push_back(caption + ": " + text);
        if (answers.empty()) {
            return false;
        }
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void tell(const std::string& text, const std::string& caption, MessageIcon icon) override {
        messages.push_back({text, caption, icon});
    }

    void showProgress(std::uint64_t copied, std::uint64_t total, const std::string&) override {
        progress.emplace_back(copied, total);
    }
};
