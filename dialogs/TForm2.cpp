#include "TForm2.h"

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

TForm2::TForm2(const std::string& helpFile, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dokumentation"));
    resize(DesignClientWidth, DesignClientHeight);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(resourcePicture(QStringLiteral(":/dialogs/Help.png"), devicePixelRatioF()));
    Image1->setGeometry(0, 0, 200, 429);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(200, 8, 465, 385);
    RichEdit1->setReadOnly(true);
    // Read-only still lets the reader select and copy, as the rich-text box of Windows does.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->document()->setUndoRedoEnabled(false);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(272, 400, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    loadHelpFile(helpFile);
}

QString TForm2::unreadableNotice(const std::string& helpFile)
{
    return QStringLiteral("Die Hilfedatei %1 konnte nicht gelesen werden.").arg(QString::fromStdString(helpFile));
}

void TForm2::Button1Click()
{
    accept();
}

void TForm2::loadHelpFile(const std::string& helpFile)
{
    const std::optional<std::string> bytes = readWholeFile(helpFile);
    helpFileRead_ = bytes.has_value();
    if (helpFileRead_)
        readRichOrPlainText(*bytes, *RichEdit1->document());
    else
        RichEdit1->setPlainText(unreadableNotice(helpFile));
    RichEdit1->moveCursor(QTextCursor::Start);
}
