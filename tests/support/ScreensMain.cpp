// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest entry point for tests that draw on screens of different device pixel ratios. Under
// the offscreen platform (the default) the screens are configured before the application exists,
// since the platform reads its configuration only then: the first screen is the platform's usual
// one at 100 %, the second is at 200 %, the third at 100 % again (see Screens.h).
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr const char* screenConfiguration = R"({
    "screens": [
        {"name": "plain", "x": 0, "y": 0, "width": 800, "height": 800, "dpr": 1.0},
        {"name": "double", "x": 800, "y": 0, "width": 2400, "height": 1600, "dpr": 2.0},
        {"name": "plain-again", "x": 3200, "y": 0, "width": 1600, "height": 1200, "dpr": 1.0}
    ]
})";

} // namespace

int main(int argc, char* argv[])
{
    // The folder keeps the configuration until the platform has read it.
    QTemporaryDir folder;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        QFile file(folder.filePath(QStringLiteral("screens.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(screenConfiguration) < 0)
            return 2;
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
