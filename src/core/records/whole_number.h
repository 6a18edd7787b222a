#pragma once

#include <string_view>

// A decimal number that is the whole of text and lies from low to high; a minus sign is taken
// only where low is below zero, a plus sign or blank never.
bool wholeNumberIn(std::string_view text, int low, int high, int& value);
