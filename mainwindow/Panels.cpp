// SPDX-License-Identifier: GPL-3.0-or-later
// The panels: the question and answer boxes with their three lines and pictures, the points box,
// the header, and the property table. Everything is composed off screen on the saved background
// of its box and reaches the screen in one copy.
#include "MainWindow.h"

#include "AccessibleItems.h"
#include "AccessibleText.h"

#include "Compositor.h"
#include "Cp1252.h"
#include "Conversions.h"
#include "KnowledgeBase.h"
#include "PaintBox.h"
#include "PictureMarkup.h"
#include "PlaySession.h"
#include "SimpleTree.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace {

const std::string& NoValue = KnowledgeBase::NoValue;

bool slotMissing(const Compositor& compositor, int slot)
{
    return slot < 0 || slot >= Compositor::SlotCount || compositor.Slots[static_cast<std::size_t>(slot)].Free;
}

// How many pictures, placed every step pixels from x = first on, start inside a box this wide.
std::size_t picturesStartingInside(int width, int first, int step)
{
    return width > first ? static_cast<std::size_t>((width - first - 1) / step + 1) : 0;
}

std::string gameTypeHeading(GameType type)
{
    switch (type) {
    case GameType::FindPath:
        return unicodeToCp1252(QCoreApplication::translate("MainWindow", "Bestimme Pfad"));
    case GameType::FindProperty:
        return unicodeToCp1252(QCoreApplication::translate("MainWindow", "Bestimme Eigenschaft"));
    }
    return "";
}

std::string levelHeading(Level level)
{
    switch (level) {
    case Level::Tutorial:
        return unicodeToCp1252(QCoreApplication::translate("MainWindow", "Lernmodus"));
    case Level::Easy:
        return unicodeToCp1252(QCoreApplication::translate("MainWindow", "Level: leicht"));
    case Level::Medium:
        return unicodeToCp1252(QCoreApplication::translate("MainWindow", "Level: mittel"));
    case Level::Hard:
        return unicodeToCp1252(QCoreApplication::translate("MainWindow", "Level: schwer"));
    }
    return "";
}

} // namespace

const ImageList* MainWindow::imageListForTag(const std::string& tag) const
{
    if (tag == "heb")
        return &hebrewLetters_;
    if (tag == "hebw")
        return &hebrewWords_;
    if (tag == "astro")
        return &symbolPictures_;
    if (tag == "assiah")
        return &assiahPictures_;
    return nullptr;
}

void MainWindow::repaintPanels()
{
    tree_->DrawTree();
    redrawText(answerPanel_);
    redrawText(questionPanel_);
    redrawPoints();
    if (!intro_->running()) {
        drawPropertyTable();
    } else {
        clearTableArea();
    }
}

void MainWindow::showQuestionText(const std::string& caption, const std::string& text, const std::string& markup)
{
    showText(questionPanel_, {caption, text, markup});
}

void MainWindow::showAnswerText(const std::string& caption, const std::string& text, const std::string& markup)
{
    showText(answerPanel_, {caption, text, markup});
}

PanelText MainWindow::cellText(const std::string& caption, int column, int row) const
{
    const std::string text = knowledgeBase_->GetCellText(column, row);
    const std::string markup = knowledgeBase_->GetCellMarkup(column, row);
    return {caption, text == NoValue ? "" : text, markup == NoValue ? "" : markup};
}

void MainWindow::showText(Panel<PanelText>& panel, PanelText text)
{
    if (isShutDown())
        return;
    panel.shown = std::move(text);
    redrawText(panel);
    if (&panel == &questionPanel_ && questionText_)
        questionText_->textChanged();
}

// The caption and the text are drawn when there is a text; the pictures whenever the markup names
// some.
void MainWindow::redrawText(Panel<PanelText>& panel)
{
    if (isShutDown())
        return;
    if (slotMissing(*compositor_, panel.slot))
        savePanelBackgrounds();
    if (compositor_->BeginCompose(panel.slot) != 0)
        return;
    const PanelText& shown = panel.shown;
    const int boxWidth = compositor_->Slots[static_cast<std::size_t>(panel.slot)].Width;
    Canvas& work = compositor_->WorkBitmap;
    if (!shown.text.empty()) {
        work.Font.SetSize(10);
        work.TextOut(40, 10, shown.caption);
        work.Font.SetSize(shown.text.size() < 30 ? 14 : 10);
        const std::size_t lineBreak = shown.text.find("||");
        if (lineBreak != std::string::npos) {
            work.TextOut(40, 25, shown.text.substr(0, lineBreak));
            work.TextOut(40, 39, shown.text.substr(lineBreak + 2));
        } else {
            work.TextOut(40, 25, shown.text);
        }
    }
    if (shown.markup.size() > 2) {
        const PictureMarkup request = SplitPictureMarkup(shown.markup, picturesStartingInside(boxWidth, 30, 70));
        if (const ImageList* list = imageListForTag(request.Tag)) {
            for (std::size_t k = 0; k < request.Numbers.size(); ++k) {
                if (request.Numbers[k])
                    list->Draw(work, 30 + 70 * static_cast<int>(k), 17, *request.Numbers[k]);
            }
        }
    }
    compositor_->Flush();
}

void MainWindow::showPoints(int points)
{
    if (isShutDown())
        return;
    pointsPanel_.shown = points;
    redrawPoints();
    if (pointsText_)
        pointsText_->textChanged();
}

void MainWindow::redrawPoints()
{
    if (isShutDown())
        return;
    if (slotMissing(*compositor_, pointsPanel_.slot))
        savePanelBackgrounds();
    if (compositor_->BeginCompose(pointsPanel_.slot) != 0)
        return;
    Canvas& work = compositor_->WorkBitmap;
    work.Font.Color = Qt::yellow;
    work.Brush.Style = BrushStyle::Clear;
    if (!session_->pointsCountSeconds()) {
        work.Font.SetSize(10);
        work.TextOut(12, 10, unicodeToCp1252(tr("Punkte")));
    }
    work.Font.SetSize(14);
    work.TextOut(37, 28, IntToStr(pointsPanel_.shown));
    compositor_->Flush();
}

void MainWindow::showHeader()
{
    showQuestionText(gameTypeHeading(session_->settings().gameType), levelHeading(session_->settings().level), "");
}

void MainWindow::drawPropertyTable()
{
    if (isShutDown() || !tableGame())
        return;
    // The cursor's saved patch shows the old table; restoring it later would bring that back.
    cursor_->release();
    const bool shade = session_->settings().shade;
    if (shade != backdropShaded_) {
        compositor_->Release(tableBackdropSlot_);
        tableBackdropSlot_ = Compositor::NoSlot;
    }
    if (compositor_->BeginCompose(tableBackdropSlot_) != 0) {
        if (compositor_->BeginCompose(tableSlot_) != 0) {
            savePanelBackgrounds();
            if (compositor_->BeginCompose(tableSlot_) != 0)
                return;
        }
        shadeWorkArea();
        backdropShaded_ = shade;
        tableBackdropSlot_ = compositor_->SaveWork(*tableBox_, Compositor::WholeBox, Compositor::WholeBox, Compositor::WholeBox, Compositor::WholeBox);
        compositor_->Current = tableBackdropSlot_;
    }
    const int column = session_->question().Column;
    keys_.typeAhead.clear();
    currentTable_ = TableLayout(knowledgeBase_->GetColumnName(column), tableBox_->size());
    const TableLayout& table = currentTable_;
    const int lines = session_->listAnswers();
    Canvas& work = compositor_->WorkBitmap;
    work.Font.SetSize(table.textPoints());
    for (int line = 1; line <= lines; ++line) {
        const int row = session_->rowOfLine(line);
        std::string text = knowledgeBase_->GetCellText(column, row);
        const std::string markup = knowledgeBase_->GetCellMarkup(column, row);
        // The table shows a two-line text on one line.
        if (text.find("||") != std::string::npos)
            text.erase(std::remove(text.begin(), text.end(), '|'), text.end());
        if (!text.empty()) {
            const QPoint at = table.textAt(line);
            work.TextOut(at.x(), at.y(), text);
        }
        if (markup.size() > 2) {
            const PictureMarkup request = SplitPictureMarkup(markup, table.picturesPerLine());
            const ImageList* list = imageListForTag(request.Tag);
            for (std::size_t k = 0; list && k < request.Numbers.size(); ++k) {
                if (!request.Numbers[k])
                    continue;
                const QPoint at = table.pictureAt(line, static_cast<int>(k));
                list->Draw(work, at.x(), at.y(), *request.Numbers[k]);
            }
        }
    }
    compositor_->Flush();
    tableItems_->listChanged();
}

// A fine checkerboard ANDed over the table's backdrop: white keeps a pixel, black blackens it,
// which halves the brightness behind the yellow text.
void MainWindow::shadeWorkArea()
{
    if (!session_->settings().shade)
        return;
    // Whole rows of two, as many as fit; the checkerboard is as fine as the screen's pixels.
    const QRect area(0, 0, tableBox_->width(), tableBox_->height() / 2 * 2);
    Canvas& work = compositor_->WorkBitmap;
    QImage pattern(work.DeviceRect(area).size(), QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pattern.scanLine(y));
        for (int x = 0; x < pattern.width(); ++x)
            line[x] = (x + y) % 2 == 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    pattern.setDevicePixelRatio(work.Ratio());
    const CopyMode previous = work.Mode;
    work.Mode = CopyMode::And;
    work.CopyRect(area, pattern, area);
    work.Mode = previous;
}
