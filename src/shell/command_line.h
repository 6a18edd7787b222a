#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

// What hoopsy's command line asks for, parsed by the desktop's conventions before anything
// needs a display: --help/-h and --version/-v are answered and end the run with 0, an
// unknown option or more than one game file ends it with 2 and the usage, and otherwise the
// program starts, with the game file given (made absolute) or none. Qt's own options
// (-platform, -style, ...) are passed over, for QApplication to take.
class CommandLine {
public:
    static constexpr int kExitUsage = 2;

    // arguments as main received them, the program's name first; version is what --version
    // prints after the program's name.
    CommandLine(const QStringList& arguments, const QString& version);

    bool startsProgram() const { return starts_; }
    // When the program does not start: its exit code and what to print on standard output
    // and standard error.
    int exitCode() const { return exitCode_; }
    const QString& output() const { return output_; }
    const QString& errors() const { return errors_; }
    // The game file to open once the main window stands; empty for none.
    const QString& gameFile() const { return gameFile_; }
    // --live-page [ADDR:]PORT: serve the live page for this run; port 0 when not asked.
    const QHostAddress& liveAddress() const { return liveAddress_; }
    quint16 livePort() const { return livePort_; }
    // --live-folder DIR (made absolute): write the live folder for this run; empty for none.
    const QString& liveFolder() const { return liveFolder_; }

    static QString usage();

private:
    void refuse(const QString& why);

    bool starts_ = true;
    int exitCode_ = 0;
    QString output_;
    QString errors_;
    QString gameFile_;
    QHostAddress liveAddress_;
    quint16 livePort_ = 0;
    QString liveFolder_;
};
