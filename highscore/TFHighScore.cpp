// The high-score dialog, laid out in code at the design's client pixels.
#include "TFHighScore.h"

#include "Canvas.h"
#include "Picture.h"
#include "Cp1252.h"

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
constexpr int NameLength = static_cast<int>(handleHighScore::NameWidth);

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
constexpr std::array<int, handleHighScore::TimeModes> NameX = {232, 416, 600};
constexpr std::array<int, handleHighScore::TimeModes> ScoreX = {360, 552, 736};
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
    bytes = bytes.substr(0, std::min(bytes.find('\0'), handleHighScore::NameWidth));
    return cp1252ToUnicode(std::string(bytes));
}

} // namespace

TFHighScore::TFHighScore(const std::string& fileName, QWidget* parent)
    : QDialog(parent)
    , Table(std::make_unique<handleHighScore>(fileName))
    , saveNotice_(this, QStringLiteral("Die Highscores konnten"))
{
    setWindowTitle(QStringLiteral("HighScores"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(designFont(FormFontHeight));

    // Created first, so every other child lies above it.
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, ClientWidth, ClientHeight);
    Image1->setScaledContents(true);
    Image1->setPixmap(resourcePicture(QStringLiteral(":/dialogs/HighScore.png"), devicePixelRatioF()));

    Label52 = makeLabel(this, 680, 136, QString(), HeadingHeight, Yellow);
    LLevel = makeLabel(this, 256, 141, QString(), HeadingHeight, Yellow);
    Label11 = makeLabel(this, 224, 180, QStringLiteral("Keine Zeitbegrenzung"), ColumnTitleHeight, Yellow);
    Label12 = makeLabel(this, 432, 173, QStringLiteral("mittlere Zeitbegrenzung"), ColumnTitleHeight, Yellow);
    Label13 = makeLabel(this, 624, 172, QStringLiteral("schwere Zeitbegrenzung"), ColumnTitleHeight, Yellow);

    for (int row = 0; row < handleHighScore::Places; ++row) {
        const int y = FirstRowY + RowStep * row;
        const bool first = row == 0;
        const QColor& colour = first ? Red : White;
        PlaceLabels[static_cast<std::size_t>(row)] =
            makeLabel(this, PlaceNumberX, y, QStringLiteral("%1.").arg(row + 1), TextHeight, colour, first);
        for (std::size_t column = 0; column < NameX.size(); ++column) {
            QLabel* name = makeLabel(this, NameX[column], y, QString(), TextHeight, colour, first, new NameLabel(this));
            name->resize(ScoreX[column] - NameGap - NameX[column], name->fontMetrics().height());
            HS[column][static_cast<std::size_t>(row)] = name;
            P[column][static_cast<std::size_t>(row)] =
                makeLabel(this, ScoreX[column], y, QString(), TextHeight, colour, first);
        }
    }

    Label47 = makeLabel(this, 440, 400, QStringLiteral("Punkte für richtige Antworten:"), TextHeight, White);
    CurScore = makeLabel(this, 664, 400, QStringLiteral("0"), TextHeight, White);
    Label50 = makeLabel(this, 496, 424, QStringLiteral("Bonus für übrige Zeit"), TextHeight, White);
    TimeLeft = makeLabel(this, 664, 424, QStringLiteral("0"), TextHeight, White);
    LGiveName = makeLabel(this, 216, 408, QStringLiteral("Bitte tragen Sie sich ein:"), TextHeight, Yellow);

    EGiveName = new QLineEdit(this);
    EGiveName->setGeometry(216, 432, 121, 21);
    EGiveName->setMaxLength(NameLength);
    EGiveName->setValidator(new NameValidator(EGiveName));
    QPalette editPalette = EGiveName->palette();
    editPalette.setColor(QPalette::Base, editPalette.color(QPalette::Button));
    EGiveName->setPalette(editPalette);

    Button3 = new QPushButton(QStringLiteral("OK"), this);
    Button3->setGeometry(352, 432, 75, 23);
    Button2 = new QPushButton(QStringLiteral("Schließen"), this);
    Button2->setGeometry(720, 440, 59, 25);
    // The default button is chosen by the dialog's state alone, never by where the focus is.
    Button3->setAutoDefault(false);
    Button2->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    // Never shown with empty columns or headings, even before the first game.
    SetCategory(GameType::FindPath, Level::Easy, TimeMode::NoLimit);
    OfferName(false);
}

TFHighScore::~TFHighScore() = default;

int TFHighScore::BonusThreshold(::Level level)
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

void TFHighScore::SetCategory(::GameType gameType, ::Level level, ::TimeMode timeMode)
{
    if (!Table)
        return;
    if (PlacePending())
        OfferName(false);
    NewPlace = handleHighScore::NoPlace;
    GameType = gameType;
    Level = level;
    TimeMode = timeMode;

    const QString typeHeading = gameType == GameType::FindPath ? QStringLiteral("Bestimme Pfad")
                                                               : QStringLiteral("Bestimme Eigenschaft");
    setCentredCaption(Label52, typeHeading, 680);
    // The tutorial has no scores and no heading of its own: the previous one stays.
    static const std::array<QString, handleHighScore::Levels> levelHeadings = {
        QStringLiteral("Level: leicht"), QStringLiteral("Level: mittel"), QStringLiteral("Level: schwer")};
    if (handleHighScore::IsCategory(timeMode, level, gameType))
        setCentredCaption(LLevel, levelHeadings[static_cast<std::size_t>(storedNumber(level))], 256);

    for (const ::TimeMode column : {TimeMode::NoLimit, TimeMode::Generous, TimeMode::Tight})
        FillColumn(column);
}

void TFHighScore::EnterResult(int points, int secondsLeft)
{
    if (!Table)
        return;
    Points = points;
    Bonus = TimeMode == TimeMode::Tight ? secondsLeft : secondsLeft / 2;
    setCaption(CurScore, QString::number(Points));
    setCaption(TimeLeft, QStringLiteral("0"));
    Total = Points;
    if (TimeMode != TimeMode::NoLimit && Points >= BonusThreshold(Level)) {
        Total = Points + Bonus;
        setCaption(TimeLeft, QString::number(Bonus));
    }

    NewPlace = Table->FindRank(Total, TimeMode, Level, GameType);
    if (NewPlace == handleHighScore::NoPlace) {
        OfferName(false);
        return;
    }
    OfferName(true);
    Table->Insert(NewPlace, TimeMode, Level, GameType);
    FillColumn(TimeMode);
}

void TFHighScore::ShowModal()
{
    if (isVisible())
        return;
    exec();
}

bool TFHighScore::IsShown() const
{
    return isVisible();
}

void TFHighScore::FormDestroy()
{
    Table.reset();
}

void TFHighScore::FillColumn(::TimeMode timeMode)
{
    if (!Table || !handleHighScore::IsCategory(timeMode, Level, GameType))
        return;
    const auto column = static_cast<std::size_t>(storedNumber(timeMode));
    for (int place = 1; place <= handleHighScore::Places; ++place) {
        const handleHighScore::Entry& entry = Table->At(place, timeMode, Level, GameType);
        const auto row = static_cast<std::size_t>(place - 1);
        HS[column][row]->setText(shownName(entry.Name));
        HS[column][row]->update();
        setCaption(P[column][row], QString::number(entry.Score));
    }
}

void TFHighScore::Button3Click()
{
    if (!Table || !PlacePending())
        return;
    handleHighScore::Entry& entry = Table->At(NewPlace, TimeMode, Level, GameType);
    entry.Name = unicodeToCp1252(EGiveName->text().left(NameLength));
    entry.Score = Total;
    // Confirmed: the place is no longer waiting for a name, so a second "OK" finds nothing to do.
    NewPlace = handleHighScore::NoPlace;
    FillColumn(TimeMode);
    Button3->setEnabled(false);
    Button3->setDefault(false);
    Button2->setDefault(true);
    EGiveName->setEnabled(false);
    std::string whyNot;
    if (Table->Save(&whyNot) < 0)
        saveNotice_.report(whyNot);
}

void TFHighScore::OfferName(bool offered)
{
    LGiveName->setVisible(offered);
    EGiveName->setEnabled(offered);
    EGiveName->setVisible(offered);
    Button3->setEnabled(offered);
    Button3->setDefault(offered);
    Button2->setDefault(!offered);
    if (offered)
        EGiveName->setFocus();
}

bool TFHighScore::PlacePending() const
{
    return NewPlace >= 1 && NewPlace <= handleHighScore::Places;
}
