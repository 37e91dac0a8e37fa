// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest entry point for tests that draw: fonts, pictures and widgets need an application.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
#ifdef QUILLMERE_TEST_SCALE_FACTOR
    // A test of the high-resolution drawing runs as on a screen of this scale.
    qputenv("QT_SCALE_FACTOR", QUILLMERE_TEST_SCALE_FACTOR);
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
