#include "core/live/live_snapshot.h"

#include <algorithm>
#include <optional>

#include "core/live/live_game_json.h"

namespace {

using json = nlohmann::ordered_json;

// Names are the user's: text that is not UTF-8 must not stop the feed.
std::string compact(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string joined(std::vector<std::string>::const_iterator first,
                   std::vector<std::string>::const_iterator last) {
    std::string out = "[";
    for (auto it = first; it != last; ++it) {
        if (it != first) {
            out += ',';
        }
        out += *it;
    }
    return out + ']';
}

// An object's text with one more member before its closing brace.
std::string withMember(const std::string& object, const char* key, const std::string& value) {
    std::string out = object.substr(0, object.size() - 1);
    if (out.size() > 1) {
        out += ',';
    }
    return out + '"' + key + "\":" + value + '}';
}

std::string messageOf(long long version, bool reset, const std::string& game,
                      const std::string& entries) {
    return "{\"version\":" + std::to_string(version) + ",\"reset\":" + (reset ? "true" : "false") +
           ",\"game\":" + game + ",\"entries\":" + entries + '}';
}

// Where the new entries start when the old ones are all still there unchanged; none when not.
std::optional<std::size_t> appendedFrom(const LiveSnapshot* previous,
                                        const std::vector<std::string>& entries) {
    if (previous == nullptr || previous->entries.size() > entries.size() ||
        !std::equal(previous->entries.begin(), previous->entries.end(), entries.begin())) {
        return std::nullopt;
    }
    return previous->entries.size();
}

}  // namespace

std::string LiveSnapshot::eventsAfter(int after) const {
    const auto first = std::upper_bound(orders.begin(), orders.end(), after);
    const auto from = entries.begin() + (first - orders.begin());
    return "{\"formatVersion\":" + std::to_string(live_game_json::kFormatVersion) +
           ",\"version\":" + std::to_string(version) + ",\"after\":" + std::to_string(after) +
           ",\"entries\":" + joined(from, entries.end()) + '}';
}

std::shared_ptr<const LiveSnapshot> LiveSnapshot::none() {
    auto snapshot = std::make_shared<LiveSnapshot>();
    const json game = {{"formatVersion", live_game_json::kFormatVersion},
                       {"version", 0},
                       {"live", false},
                       {"game", nullptr}};
    snapshot->game = compact(game);
    snapshot->message = messageOf(0, true, snapshot->game, "[]");
    snapshot->fullMessage = snapshot->message;
    return snapshot;
}

std::shared_ptr<const LiveSnapshot> LiveSnapshot::make(json game, const json& entries, bool live,
                                                       const LiveSnapshot* previous) {
    auto s = std::make_shared<LiveSnapshot>();
    s->version = previous == nullptr ? 1 : previous->version + 1;
    for (const json& entry : entries) {
        s->orders.push_back(entry.value("order", 0));
        s->entries.push_back(compact(entry));
    }
    game["version"] = s->version;
    game["live"] = live;
    const std::string head = compact(game);
    const std::string all = joined(s->entries.begin(), s->entries.end());
    s->game = withMember(head, "entries", all);
    s->fullMessage = messageOf(s->version, true, head, all);
    const std::optional<std::size_t> from = appendedFrom(previous, s->entries);
    s->message =
        from ? messageOf(s->version, false, head,
                         joined(s->entries.begin() + static_cast<long>(*from), s->entries.end()))
             : s->fullMessage;
    return s;
}
