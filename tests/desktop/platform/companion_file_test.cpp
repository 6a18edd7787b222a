#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "desktop/platform/app_state.h"
#include "desktop/platform/companion_file.h"

namespace {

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
    const QString absolute = QDir::rootPath() + "elsewhere/hoopsy.wav";
    EXPECT_EQ(findFileIn(absolute, {QDir::tempPath()}), absolute);
}

TEST(CompanionFile, LooksInTheStartupDirectoryBesideTheProgramThenInTheInstalledData) {
    const std::string saved = startupDirectory().path();
    startupDirectory().set("/startup/dir");
    const QStringList dirs = companionDirectories();
    startupDirectory().set(saved);
    const QString program = QCoreApplication::applicationDirPath();
    QDir share(program);
    share.cdUp();
    EXPECT_EQ(dirs, (QStringList{"/startup/dir", program,
                                 QDir::cleanPath(share.path() + "/share/hoopsheet")}));
}

TEST(CompanionFile, ALogoNamedWithoutAFolderIsAlsoFoundAmongTheCompanionFiles) {
    QTemporaryDir startup;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(startup.isValid() && elsewhere.isValid());
    touch(startup.filePath("logoone.bmp"));
    touch(elsewhere.filePath("own.bmp"));
    const std::string saved = startupDirectory().path();
    startupDirectory().set(startup.path().toStdString());
    // The working directory is not the start-up directory, as after a file chooser moved it.
    const QString kept = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const QString installed = locateLogoFile("logoone.bmp");
    const QString own = locateLogoFile("own.bmp");
    const QString missing = locateLogoFile("missing.bmp");
    QDir::setCurrent(kept);
    startupDirectory().set(saved);
    EXPECT_EQ(QDir::cleanPath(installed), QDir::cleanPath(startup.filePath("logoone.bmp")));
    EXPECT_EQ(own, "own.bmp");          // a file where the team names it wins
    EXPECT_EQ(missing, "missing.bmp");  // reported under the team's own name
}

}  // namespace
