// The live folder: the page, game.json and game.js written after every change.
#include <gtest/gtest.h>

#include <QFile>
#include <nlohmann/json.hpp>

#include "desktop/live/live_folder.h"
#include "desktop/live/live_test_game.h"
#include "support/temp_dir.h"

using json = nlohmann::json;

namespace {

QByteArray contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LiveFolder, WritesThePageAndTheGameAfterEveryChange) {
    TempDir dir;
    LiveFolder folder;
    QString error;
    ASSERT_TRUE(folder.start(QString::fromStdString(dir.file("site")), error))
        << error.toStdString();
    LiveTestGame g;
    for (int i = 0; i < 3; ++i) {
        g.shot(Side::Visitor, 1, shot_result::kThreePointMade);
        folder.publish(g.snapshot);
    }
    folder.flush();
    const QByteArray page = contents(dir.file("site/index.html"));
    EXPECT_TRUE(page.contains("const SOURCE = \"folder\""));
    const json game = json::parse(contents(dir.file("site/game.json")).toStdString());
    EXPECT_EQ(game["score"]["visitor"], 9);
    const QByteArray script = contents(dir.file("site/game.js"));
    EXPECT_TRUE(script.startsWith("window.hoopsyGame({"));
    folder.stop();
    g.shot(Side::Visitor, 1, shot_result::kThreePointMade);
    folder.publish(g.snapshot);
    EXPECT_EQ(json::parse(contents(dir.file("site/game.json")).toStdString())["score"]["visitor"],
              9)
        << "a stopped folder is left as it was";
}

}  // namespace
