#include "core/live/live_entries.h"

#include "core/records/event_codes.h"

namespace live_entries {
namespace {

using json = nlohmann::ordered_json;

const char* sideKey(Side side) {
    return side == Side::Home ? "home" : "visitor";
}

json eventJson(const PlayByPlay& pbp, const EventRef& ref, int order) {
    const GameEvent& e = pbp.event(ref);
    const bool timeOut = e.type == event_type::kTimeOut;
    return {{"order", order},
            {"period", play_text::periodLabel(e.period, pbp.game().usesHalves)},
            {"team", sideKey(ref.side)},
            {"player", timeOut ? std::string() : e.player.name.str()},
            {"number", timeOut ? std::string() : numberText(e.player.number)},
            {"type", eventTypeName(e.type)},
            {"kind", kindName(e)}};
}

}  // namespace

json entryJson(const PlayByPlay& pbp, const PlayLine& line) {
    json entry = eventJson(pbp, line.event, pbp.orderOf(line));
    entry["text"] = play_text::lineText(pbp, line);
    entry["homeScore"] = line.homeScore;
    entry["visitorScore"] = line.visitorScore;
    entry["estimated"] = pbp.estimated();
    json followUps = json::array();
    for (std::size_t i = 0; i < line.followUps.size(); ++i) {
        const int order = pbp.estimated() ? pbp.orderOf(line) + static_cast<int>(i) + 1
                                          : pbp.event(line.followUps[i]).order;
        followUps.push_back(eventJson(pbp, line.followUps[i], order));
    }
    entry["followUps"] = std::move(followUps);
    return entry;
}

json of(const Game& game) {
    const PlayByPlay pbp(game);
    json entries = json::array();
    for (const PlayLine& line : pbp.lines()) {
        entries.push_back(entryJson(pbp, line));
    }
    return entries;
}

}  // namespace live_entries
