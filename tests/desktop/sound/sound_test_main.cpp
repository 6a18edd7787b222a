#include <gtest/gtest.h>

#include <QCoreApplication>

// Qt Multimedia needs an application object for its devices and event loops.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
