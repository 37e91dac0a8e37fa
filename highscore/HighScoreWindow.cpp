// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score dialog, laid out in code at the design's client pixels.
#include "HighScoreWindow.h"

#include "Canvas.h"
#include "Cp1252.h"
#include "Picture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

// What the player may type and what a name label shows: the file's name field holds 20 bytes.
constexpr int NameLength = static_cast<int>(HighScoreTable::NameWidth);

const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor Red(0xFF, 0x00, 0x00);
const QColor White(0xFF, 0xFF, 0xFF);

constexpr int HeadingHeight = 19;
constexpr int ColumnTitleHeight = 13;
constexpr int TextHeight = 16;
// "MS Sans Serif" 8 pt, the form's own font: the buttons and the edit box.
constexpr int FormFontHeight = 11;

constexpr int FirstRowY = 216;
constexpr int RowStep = 16;
constexpr int PlaceNumberX = 184;
constexpr std::array<int, HighScoreTable::TimeModes> NameX = {232, 416, 600};
constexpr std::array<int, HighScoreTable::TimeModes> ScoreX = {360, 552, 736};
// Room between a name and the score to its right.
constexpr int NameGap = 6;

QFont designFont(int pixelHeight, bool bold = false)
{
    QFont font(resolveFontFamily(QStringLiteral("MS Sans Serif")));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

// Labels size themselves to their caption, as the design's auto-sized labels did.
QLabel* makeLabel(QWidget* parent, int x, int y, const QString& caption, int pixelHeight, const QColor& colour,
    bool bold = false, QLabel* label = nullptr)
{
    if (!label)
        label = new QLabel(parent);
    label->setFont(designFont(pixelHeight, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setText(caption);
    label->adjustSize();
    label->move(x, y);
    return label;
}

void setCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->adjustSize();
}

// The two headings keep their centre whatever their text: the game type heading is as wide as
// the third column, and growing rightwards from its design position would run off the dialog.
void setCentredCaption(QLabel* label, const QString& caption, int centreX)
{
    setCaption(label, caption);
    label->move(centreX - label->width() / 2, label->y());
}

// A name label has a fixed width up to its score: a long name in a wide face would run into the
// score, so it ends in an ellipsis there. text() keeps the whole name; the field's trailing
// blanks take no room.
class NameLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        QString shown = text();
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
        shown = fontMetrics().elidedText(shown, Qt::ElideRight, width());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
    }
};

// Windows-1252 printable characters only, so every typed character becomes one byte of the
// 20-byte field and the file keeps its fixed records. Anything else is refused, not replaced:
// a silently changed name would be a surprise in the table.
bool nameCharacter(char32_t codePoint)
{
    const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
    return !control && isCp1252Encodable(codePoint);
}

class NameValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        if (input.size() > NameLength)
            return Invalid;
        const QList<uint> codePoints = input.toUcs4();
        const bool encodable = std::all_of(
            codePoints.begin(), codePoints.end(), [](uint codePoint) { return nameCharacter(codePoint); });
        return encodable ? Acceptable : Invalid;
    }
};

// A name as the table keeps it, for the screen: 20 bytes at most, ending at a NUL byte as the
// file's writer reads it.
QString shownName(const std::string& name)
{
    std::string_view bytes(name);
    bytes = bytes.substr(0, std::min(bytes.find('\0'), HighScoreTable::NameWidth));
    return cp1252ToUnicode(std::string(bytes));
}

} // namespace

HighScoreWindow::HighScoreWindow(const std::string& fileName, QWidget* parent)
    : QDialog(parent)
    , table_(std::make_unique<HighScoreTable>(fileName))
    , saveNotice_(this, tr("Die Highscores konnten nicht gespeichert werden (%1)."))
{
    setWindowTitle(tr("HighScores"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(designFont(FormFontHeight));

    // Created first, so every other child lies above it.
    background = new QLabel(this);
    background->setGeometry(0, 0, ClientWidth, ClientHeight);
    background->setScaledContents(true);
    background->setPixmap(resourcePicture(QStringLiteral(":/dialogs/HighScore.png"), devicePixelRatioF()));

    gameTypeHeading = makeLabel(this, 680, 136, QString(), HeadingHeight, Yellow);
    levelHeading = makeLabel(this, 256, 141, QString(), HeadingHeight, Yellow);
    noLimitTitle = makeLabel(this, 224, 180, tr("Keine Zeitbegrenzung"), ColumnTitleHeight, Yellow);
    mediumLimitTitle = makeLabel(this, 432, 173, tr("mittlere Zeitbegrenzung"), ColumnTitleHeight, Yellow);
    hardLimitTitle = makeLabel(this, 624, 172, tr("schwere Zeitbegrenzung"), ColumnTitleHeight, Yellow);

    for (int row = 0; row < HighScoreTable::Places; ++row) {
        const int y = FirstRowY + RowStep * row;
        const bool first = row == 0;
        const QColor& colour = first ? Red : White;
        placeNumbers[static_cast<std::size_t>(row)] =
            makeLabel(this, PlaceNumberX, y, QStringLiteral("%1.").arg(row + 1), TextHeight, colour, first);
        for (std::size_t column = 0; column < NameX.size(); ++column) {
            QLabel* name = makeLabel(this, NameX[column], y, QString(), TextHeight, colour, first, new NameLabel(this));
            name->resize(ScoreX[column] - NameGap - NameX[column], name->fontMetrics().height());
            names[column][static_cast<std::size_t>(row)] = name;
            scores[column][static_cast<std::size_t>(row)] =
                makeLabel(this, ScoreX[column], y, QString(), TextHeight, colour, first);
        }
    }

    pointsCaption = makeLabel(this, 440, 400, tr("Punkte für richtige Antworten:"), TextHeight, White);
    pointsValue = makeLabel(this, 664, 400, QStringLiteral("0"), TextHeight, White);
    bonusCaption = makeLabel(this, 496, 424, tr("Bonus für übrige Zeit"), TextHeight, White);
    bonusValue = makeLabel(this, 664, 424, QStringLiteral("0"), TextHeight, White);
    nameCaption = makeLabel(this, 216, 408, tr("Bitte tragen Sie sich ein:"), TextHeight, Yellow);

    nameEdit = new QLineEdit(this);
    nameEdit->setGeometry(216, 432, 121, 21);
    nameEdit->setMaxLength(NameLength);
    nameEdit->setValidator(new NameValidator(nameEdit));
    QPalette editPalette = nameEdit->palette();
    editPalette.setColor(QPalette::Base, editPalette.color(QPalette::Button));
    nameEdit->setPalette(editPalette);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setGeometry(352, 432, 75, 23);
    closeButton = new QPushButton(tr("Schließen"), this);
    closeButton->setGeometry(720, 440, 59, 25);
    // The default button is chosen by the dialog's state alone, never by where the focus is.
    okButton->setAutoDefault(false);
    closeButton->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, [this] { enterName(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    // Never shown with empty columns or headings, even before the first game.
    SetCategory(GameType::FindPath, Level::Easy, TimeMode::NoLimit);
    OfferName(false);
}

HighScoreWindow::~HighScoreWindow() = default;

int HighScoreWindow::BonusThreshold(Level level)
{
    switch (level) {
    case Level::Easy:
        return 30;
    case Level::Medium:
        return 87;
    case Level::Hard:
        return 148;
    case Level::Tutorial:
        break;
    }
    // The tutorial never earns one.
    return std::numeric_limits<int>::max();
}

void HighScoreWindow::SetCategory(GameType gameType, Level level, TimeMode timeMode)
{
    if (!table_)
        return;
    if (PlacePending())
        OfferName(false);
    newPlace_ = HighScoreTable::NoPlace;
    gameType_ = gameType;
    level_ = level;
    timeMode_ = timeMode;

    const QString typeHeading = gameType == GameType::FindPath ? tr("Bestimme Pfad")
                                                               : tr("Bestimme Eigenschaft");
    setCentredCaption(gameTypeHeading, typeHeading, 680);
    // The tutorial has no scores and no heading of its own: the previous one stays.
    static const std::array<QString, HighScoreTable::Levels> levelHeadings = {
        tr("Level: leicht"), tr("Level: mittel"), tr("Level: schwer")};
    if (HighScoreTable::IsCategory(timeMode, level, gameType))
        setCentredCaption(levelHeading, levelHeadings[static_cast<std::size_t>(storedNumber(level))], 256);

    for (const TimeMode column : {TimeMode::NoLimit, TimeMode::Generous, TimeMode::Tight})
        FillColumn(column);
}

void HighScoreWindow::EnterResult(int points, int secondsLeft)
{
    if (!table_)
        return;
    points_ = points;
    bonus_ = timeMode_ == TimeMode::Tight ? secondsLeft : secondsLeft / 2;
    setCaption(pointsValue, QString::number(points_));
    setCaption(bonusValue, QStringLiteral("0"));
    total_ = points_;
    if (timeMode_ != TimeMode::NoLimit && points_ >= BonusThreshold(level_)) {
        total_ = points_ + bonus_;
        setCaption(bonusValue, QString::number(bonus_));
    }

    newPlace_ = table_->FindRank(total_, timeMode_, level_, gameType_);
    if (newPlace_ == HighScoreTable::NoPlace) {
        OfferName(false);
        return;
    }
    OfferName(true);
    table_->Insert(newPlace_, timeMode_, level_, gameType_);
    FillColumn(timeMode_);
}

void HighScoreWindow::ShowModal()
{
    if (isVisible())
        return;
    exec();
}

bool HighScoreWindow::IsShown() const
{
    return isVisible();
}

void HighScoreWindow::releaseTable()
{
    table_.reset();
}

void HighScoreWindow::FillColumn(TimeMode timeMode)
{
    if (!table_ || !HighScoreTable::IsCategory(timeMode, level_, gameType_))
        return;
    const auto column = static_cast<std::size_t>(storedNumber(timeMode));
    for (int place = 1; place <= HighScoreTable::Places; ++place) {
        const HighScoreTable::Entry& entry = table_->At(place, timeMode, level_, gameType_);
        const auto row = static_cast<std::size_t>(place - 1);
        names[column][row]->setText(shownName(entry.Name));
        names[column][row]->update();
        setCaption(scores[column][row], QString::number(entry.Score));
    }
}

void HighScoreWindow::enterName()
{
    if (!table_ || !PlacePending())
        return;
    HighScoreTable::Entry& entry = table_->At(newPlace_, timeMode_, level_, gameType_);
    entry.Name = unicodeToCp1252(nameEdit->text().left(NameLength));
    entry.Score = total_;
    // Confirmed: the place is no longer waiting for a name, so a second "OK" finds nothing to do.
    newPlace_ = HighScoreTable::NoPlace;
    FillColumn(timeMode_);
    okButton->setEnabled(false);
    okButton->setDefault(false);
    closeButton->setDefault(true);
    nameEdit->setEnabled(false);
    if (const SaveResult saved = table_->Save(); !saved)
        saveNotice_.report(saved.whyNot());
}

void HighScoreWindow::OfferName(bool offered)
{
    nameCaption->setVisible(offered);
    nameEdit->setEnabled(offered);
    nameEdit->setVisible(offered);
    okButton->setEnabled(offered);
    okButton->setDefault(offered);
    closeButton->setDefault(!offered);
    if (offered)
        nameEdit->setFocus();
}

bool HighScoreWindow::PlacePending() const
{
    return newPlace_ >= 1 && newPlace_ <= HighScoreTable::Places;
}
