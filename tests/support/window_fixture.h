#pragma once

#include <memory>

#include "shell/t_my_window.h"
#include "support/shell_fixture.h"

// A shell test around one main window, made after the shell is set up and gone before it is
// taken down (the window writes its settings file as it goes).
class WindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        window = std::make_unique<TMyWindow>();
    }
    void TearDown() override {
        window.reset();
        ShellTest::TearDown();
    }

    std::unique_ptr<TMyWindow> window;
};
