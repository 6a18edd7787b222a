#pragma once

// The settings file the program writes from its defaults, byte for byte.
inline constexpr const char* kDefaultSettingsText =
    "Top, Left       : 0,0\r\n"
    "Bottom, Right   : 480,640\r\n"
    "Sound is        : 1\r\n"
    "Prompt for Shot : 1\r\n"
    "Wallpaper Orient: 1\r\n"
    "Wallpaper BMP   : \r\n"
    "Uses Halves     : 0\r\n"
    "3-Point Arc Type: 1\r\n"
    "Foul Out After  : 5\r\n"
    "Foul Trouble    : 3\r\n"
    "Bonus After     : 5\r\n"
    "Bonus Period Qtr: 1\r\n"
    "Time Outs/Period: 4\r\n"
    "TO Period Half  : 0\r\n";
