#include "gui/scoring/court_speech.h"

#include <QStringList>

#include "core/scoring/rules_engine.h"
#include "desktop/platform/record_text.h"
#include "desktop/widgets/field_label.h"

namespace court_speech {
namespace {

QString sideWord(Side side, bool capital) {
    if (side == Side::Home) {
        return capital ? QStringLiteral("Home") : QStringLiteral("home");
    }
    return capital ? QStringLiteral("Visitor") : QStringLiteral("visitor");
}

}  // namespace

QString playerButton(const Game& game, Side side, int slot, const QString& caption) {
    // The caption is the key, then the position: "&1  Forward".
    QString position = spokenLabel(caption).simplified();
    position = position.section(QLatin1Char(' '), 1);
    const Player* player = rules_engine::playerInSlot(game, side, slot);
    if (player == nullptr) {
        return QStringLiteral("%1, %2").arg(position, sideWord(side, false));
    }
    return QStringLiteral("%1 %2, %3, %4")
        .arg(QString::fromStdString(numberText(player->number)), toQt(player->name), position,
             sideWord(side, false));
}

QString score(Side side, int points) {
    return QStringLiteral("%1 %2").arg(sideWord(side, true)).arg(points);
}

QString courtState(const court_view::View& view) {
    QStringList parts{score(Side::Home, view.game.homeScore),
                      score(Side::Visitor, view.game.visitorScore)};
    for (const court_view::Text& text : court_view::texts(view)) {
        // An empty floor slot draws an empty label.
        if (const QString said = text.text.trimmed(); !said.isEmpty()) {
            parts << said;
        }
    }
    return parts.join(QStringLiteral(". "));
}

}  // namespace court_speech
