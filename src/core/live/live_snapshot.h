#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// What the live page's server and the folder export send for one state of the game, made
// once a change on the scoring side and then only read (from the server's thread too).
// Every text is compact JSON.
struct LiveSnapshot {
    // Counts the changes since the program started publishing; 0 before the first game.
    long long version = 0;
    // The game with its entries: /api/v1/game and the folder's game.json.
    std::string game;
    // The entries oldest first, with their orders.
    std::vector<int> orders;
    std::vector<std::string> entries;
    // The stream's message for this change: the game without its entries, and the entries
    // added since the previous snapshot, or all of them with "reset" when earlier ones changed.
    std::string message;
    // A new stream's first message: the game and every entry.
    std::string fullMessage;

    // The /api/v1/events answer: the entries whose order is above after.
    std::string eventsAfter(int after) const;

    // Before any game: the feed says so.
    static std::shared_ptr<const LiveSnapshot> none();
    // game is the feed's game without entries; live says it is being scored now.
    static std::shared_ptr<const LiveSnapshot> make(nlohmann::ordered_json game,
                                                    const nlohmann::ordered_json& entries,
                                                    bool live, const LiveSnapshot* previous);
};
