#pragma once

class Game;

// What a game being scored holds beyond its own file, found by reading that file (one that
// cannot be read holds nothing): whether anything differs, and how many events are newer.
struct UnsavedChanges {
    bool any = false;
    int events = 0;

    static UnsavedChanges of(const Game& game);
};
