#pragma once

#include <QByteArray>

// The live page: one HTML file with its script and style, the same for the server and the
// folder export; only where it reads the game from differs.
namespace live_page {

enum class Source {
    Server,  // the change stream, polling the game as the fallback
    Folder,  // game.json beside it, polled; game.js when opened from disk
};

QByteArray html(Source source);

}  // namespace live_page
