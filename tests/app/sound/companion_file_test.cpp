/*
 * Checks the search for a companion file: directories are tried in order, a name found in none
 * falls to the first directory, an absolute name skips the search, and the start-up directory
 * comes before the program's own.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "app/app_state.h"
#include "app/companion_file.h"

namespace {

// The assertion leaves only this helper, so after a failure the calling test is marked failed but
// carries on.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(CompanionFile, TakesTheFirstDirectoryThatHoldsTheFile) {
    QTemporaryDir startup;
    QTemporaryDir program;
    ASSERT_TRUE(startup.isValid() && program.isValid());
    touch(startup.filePath("both.wav"));
    touch(program.filePath("both.wav"));
    touch(program.filePath("installed.wav"));
    const QStringList dirs{startup.path(), program.path()};

    struct Case {
        const char* name;
        QString expected;
    };
    const Case cases[] = {
        {"both.wav", startup.filePath("both.wav")},
        {"installed.wav", program.filePath("installed.wav")},
        {"nowhere.wav", startup.filePath("nowhere.wav")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QDir::cleanPath(findFileIn(c.name, dirs)), QDir::cleanPath(c.expected));
    }
}

TEST(CompanionFile, AnAbsoluteNameIsTakenAsItStands) {
    // Nothing has to exist at this path, as the name must come back unchanged.
    const QString absolute = QDir::rootPath() + "elsewhere/hoopsy.wav";
    EXPECT_EQ(findFileIn(absolute, {QDir::tempPath()}), absolute);
}

TEST(CompanionFile, LooksInTheStartupDirectoryThenBesideTheProgram) {
    const std::string saved = startupDirectory().path();
    startupDirectory().set("/startup/dir");
    const QStringList dirs = companionDirectories();
    // The start-up directory is shared by the whole process, so it is put back before the result
    // is checked.
    startupDirectory().set(saved);
    EXPECT_EQ(dirs, (QStringList{"/startup/dir", QCoreApplication::applicationDirPath()}));
}

}  // namespace
