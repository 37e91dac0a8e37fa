// SPDX-License-Identifier: GPL-3.0-or-later
// The two dialogs of the menu "Hilfe" by keyboard alone: each opens with the focus where the keys
// are of use, Tab goes round its controls, and Escape closes it.
#include "AboutDialog.h"
#include "HelpDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Case {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    // Where the keys go when the dialog opens, and the control Tab reaches then.
    std::function<QWidget*(QDialog&)> first;
    std::function<QWidget*(QDialog&)> second;
};

TEST(DialogKeys, EachOpensWithTheFocusOnAControlAndEscapeClosesIt)
{
    const Case cases[] = {
        {"Dokumentation", [] { return std::make_unique<HelpDialog>(QUILLMERE_HELP_FILE); },
         [](QDialog& d) -> QWidget* { return static_cast<HelpDialog&>(d).helpText; },
         [](QDialog& d) -> QWidget* { return static_cast<HelpDialog&>(d).okButton; }},
        {"Info", [] { return std::make_unique<AboutDialog>(); },
         [](QDialog& d) -> QWidget* { return static_cast<AboutDialog&>(d).okButton; },
         [](QDialog& d) -> QWidget* { return static_cast<AboutDialog&>(d).okButton; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = c.make();
        dialog->open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        EXPECT_EQ(QApplication::focusWidget(), c.first(*dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), c.second(*dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
}

} // namespace
