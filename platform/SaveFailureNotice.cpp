// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFailureNotice.h"

#include "Cp1252.h"

#include <QMessageBox>

SaveFailureNotice::SaveFailureNotice(QWidget* parent, QString message)
    : parent_(parent)
    , message_(std::move(message))
{
}

void SaveFailureNotice::report(const std::string& error)
{
    if (told_)
        return;
    told_ = true;
    const QString message = message_.arg(cp1252ToUnicode(error));
    if (show_) {
        show_(message);
        return;
    }
    // Window-modal and without a loop of its own: the handler that saved goes on at once.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quillmere"), message, QMessageBox::Ok, parent_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
