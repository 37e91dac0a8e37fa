// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpDialog.h"

#include "Picture.h"
#include "RtfReader.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>

#include <optional>

namespace {

// A help file is a few pages. The cap keeps a wrong path (a device, a huge log) from filling the
// memory; the reader takes a cut-off file like any other.
constexpr qint64 MaxHelpFileBytes = 16 * 1024 * 1024;

std::optional<std::string> readWholeFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(MaxHelpFileBytes);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

} // namespace

HelpDialog::HelpDialog(const std::string& helpFile, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Dokumentation"));
    resize(DesignClientWidth, DesignClientHeight);

    pictureLabel = new QLabel(this);
    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    pictureLabel->setPixmap(resourcePicture(QStringLiteral(":/dialogs/Help.png"), devicePixelRatioF()));
    pictureLabel->setGeometry(0, 0, 200, 429);

    helpText = new QTextEdit(this);
    helpText->setObjectName(QStringLiteral("helpText"));
    helpText->setGeometry(200, 8, 465, 385);
    helpText->setReadOnly(true);
    // Read-only still lets the reader select and copy, as the rich-text box of Windows does.
    helpText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    helpText->setFrameShape(QFrame::NoFrame);
    helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    helpText->setLineWrapMode(QTextEdit::WidgetWidth);
    helpText->document()->setUndoRedoEnabled(false);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(272, 400, 75, 25);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &HelpDialog::closeHelp);

    loadHelpFile(helpFile);
}

QString HelpDialog::unreadableNotice(const std::string& helpFile)
{
    return tr("Die Hilfedatei %1 konnte nicht gelesen werden.").arg(QString::fromStdString(helpFile));
}

void HelpDialog::closeHelp()
{
    accept();
}

void HelpDialog::loadHelpFile(const std::string& helpFile)
{
    const std::optional<std::string> bytes = readWholeFile(helpFile);
    helpFileRead_ = bytes.has_value();
    if (helpFileRead_)
        readRichOrPlainText(*bytes, *helpText->document());
    else
        helpText->setPlainText(unreadableNotice(helpFile));
    helpText->moveCursor(QTextCursor::Start);
}
