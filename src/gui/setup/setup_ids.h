#pragma once

// Control ids of the installer's dialog; each control carries its id as its object name.
namespace setup_id {
constexpr int kInstall = 1;
constexpr int kCancel = 2;
constexpr int kPercent = 10;
constexpr int kByteCount = 11;
constexpr int kSource = 12;
constexpr int kDestination = 13;
}  // namespace setup_id
