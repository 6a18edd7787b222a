#pragma once

// Controls of the print game dialog.
namespace print_game_id {
constexpr int kFiles = 182;
constexpr int kFolder = 120;
constexpr int kFileName = 104;
constexpr int kVisitor = 201;
constexpr int kHome = 202;
constexpr int kBoth = 203;
constexpr int kPrint = 102;
constexpr int kSetupPrinter = 107;
}  // namespace print_game_id
