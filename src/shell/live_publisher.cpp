#include "shell/live_publisher.h"

#include "core/live/live_entries.h"
#include "core/live/live_game_json.h"
#include "core/records/game.h"
#include "desktop/platform/app_state.h"
#include "desktop/platform/platform.h"
#include "gui/live/live_address.h"

void LivePublisher::publish(const Game& game, bool live) {
    scored_ = live ? &game : nullptr;
    // Nothing is made during a game nobody publishes; its end is kept as the last game.
    if (!live || server_.isRunning() || folder_.isRunning()) {
        rebuild(game, live);
    }
}

void LivePublisher::rebuild(const Game& game, bool live) {
    latest_ = LiveSnapshot::make(live_game_json::of(game, leagueRules()), live_entries::of(game),
                                 live, latest_.get());
    server_.publish(latest_);
    folder_.publish(latest_);
}

void LivePublisher::catchUp() {
    if (scored_ != nullptr) {
        rebuild(*scored_, true);
    }
    emit noticeChanged(notice());
}

bool LivePublisher::startServer(const QHostAddress& address, quint16 port, QString& error) {
    const bool started = server_.start(address, port, error);
    choice_ = {started, live_address::reachOf(address), port};
    catchUp();
    return started;
}

bool LivePublisher::startFolder(const QString& folder, QString& error) {
    const bool started = folder_.start(folder, error);
    catchUp();
    return started;
}

void LivePublisher::showDialog(QWidget* owner) {
    LivePageDialog dialog(owner, server_);
    dialog.setChoice(choice_);
    dialog.execute();
    choice_ = dialog.choice();
    choice_.on = server_.isRunning();
    catchUp();
}

void LivePublisher::chooseFolder(QWidget* owner) {
    const QString folder = platform().folderName(owner, tr("Live Folder"));
    if (folder.isEmpty()) {
        return;
    }
    QString error;
    if (!startFolder(folder, error)) {
        platform().messageBox(owner, tr("The live folder cannot be written:\n") + error, QString(),
                              MessageButtons::Ok, MessageIcon::Exclamation);
    }
}

QString LivePublisher::notice() const {
    QStringList parts;
    if (server_.isRunning()) {
        parts << tr("Live page on: %1")
                     .arg(live_address::pageUrl(live_address::reachOf(server_.address()),
                                                server_.port()));
    }
    if (folder_.isRunning()) {
        parts << tr("Live folder: %1").arg(folder_.folder());
    }
    return parts.join(QStringLiteral("   "));
}

void LivePublisher::stopAll() {
    server_.stop();
    folder_.stop();
}

LivePublisher& livePublisher() {
    static LivePublisher publisher;
    return publisher;
}
