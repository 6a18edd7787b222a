#include "shell/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <array>

#include "gui/live/live_address.h"

namespace {

constexpr const char* kProgram = "hoopsy";

// The options QGuiApplication and QApplication take from the command line themselves.
constexpr std::array kQtValueOptions = {"platform",
                                        "platformpluginpath",
                                        "platformtheme",
                                        "plugin",
                                        "qwindowgeometry",
                                        "qwindowicon",
                                        "qwindowtitle",
                                        "display",
                                        "geometry",
                                        "style",
                                        "stylesheet",
                                        "session",
                                        "name",
                                        "title",
                                        "qmljsdebugger"};
constexpr std::array kQtFlagOptions = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void addHidden(QCommandLineParser& parser, const char* name, const QString& valueName) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

}  // namespace

QString CommandLine::usage() {
    return QStringLiteral(
        "usage: hoopsy [--live-page [ADDR:]PORT] [--live-folder DIR] [FILE.gam | FILE.tem]\n"
        "  Basketball Hoopsheet. With a game file, opens that game as File > Game > Edit does;\n"
        "  with a team file, opens that team in Team Edit.\n"
        "  --live-page [ADDR:]PORT  serve the live page of the game for this run, on every\n"
        "                           interface or on ADDR (127.0.0.1: this computer only)\n"
        "  --live-folder DIR        write the live page and game.json into DIR after every change\n"
        "  -v, --version  print the version\n"
        "  -h, --help     print this text\n");
}

CommandLine::CommandLine(const QStringList& arguments, const QString& version) {
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform), so -h and -v are words too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(versionOption);
    const QCommandLineOption livePage(QStringLiteral("live-page"), QString(),
                                      QStringLiteral("[ADDR:]PORT"));
    const QCommandLineOption liveFolder(QStringLiteral("live-folder"), QString(),
                                        QStringLiteral("DIR"));
    parser.addOption(livePage);
    parser.addOption(liveFolder);
    for (const char* name : kQtValueOptions) {
        addHidden(parser, name, QStringLiteral("value"));
    }
    for (const char* name : kQtFlagOptions) {
        addHidden(parser, name, QString());
    }
    parser.addPositionalArgument(QStringLiteral("FILE"), QString());
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        starts_ = false;
        output_ = usage();
        return;
    }
    if (parser.isSet(versionOption)) {
        starts_ = false;
        output_ = QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram), version);
        return;
    }
    const QStringList files = parser.positionalArguments();
    if (!parsed) {
        refuse(parser.errorText());
    } else if (files.size() > 1) {
        refuse(QStringLiteral("one game file at a time, not %1").arg(files.size()));
    } else if (parser.isSet(livePage) &&
               !live_address::parse(parser.value(livePage), liveAddress_, livePort_)) {
        refuse(QStringLiteral("--live-page takes [ADDR:]PORT, not %1").arg(parser.value(livePage)));
    } else {
        if (parser.isSet(liveFolder)) {
            liveFolder_ = QFileInfo(parser.value(liveFolder)).absoluteFilePath();
        }
        if (!files.isEmpty()) {
            gameFile_ = QFileInfo(files.front()).absoluteFilePath();
        }
    }
}

void CommandLine::refuse(const QString& why) {
    starts_ = false;
    exitCode_ = kExitUsage;
    errors_ = QStringLiteral("%1: %2\n").arg(QLatin1String(kProgram), why) + usage();
}
