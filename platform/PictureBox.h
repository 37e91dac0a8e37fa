// SPDX-License-Identifier: GPL-3.0-or-later
// A widget that shows one picture: stretched to the widget or at its own size, honouring the
// picture's transparent pixels. A click on it (press and release of the left button on the box) is
// reported; a double-click counts as one click; a disabled box lets clicks through.
#pragma once

#include <QImage>
#include <QWidget>

// The picture stretched smoothly to a size in image pixels, carrying ratio. When it is opaque it is
// kept without alpha, in three bytes a pixel: shown, it is converted rather than blended, to the
// same pixels, and the window's background (the largest picture the game keeps) takes a quarter
// less memory.
QImage stretchPicture(QImage picture, QSize device, qreal ratio);

class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // stretched: the picture already stretched to the box's size and ratio (stretchPicture), when
    // the caller made it ahead; it is made at the next paint otherwise.
    void setPicture(const QImage& picture, const QImage& stretched = {});
    const QImage& picture() const { return picture_; }
    // Stretched pictures fill the widget; others are drawn once at the top-left corner.
    void setStretched(bool stretched);
    // The widget takes the size of each picture it is given.
    void setAutoSize(bool autoSize);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The stretched picture at the widget's size and ratio, made once per size: a repaint of a
    // part of the window (the intro's frame, a hover mark) copies pixels instead of scaling them.
    const QImage& stretchedPicture();

    QImage picture_;
    QImage scaledPicture_;
    bool stretched_ = false;
    bool autoSize_ = false;
    bool pressed_ = false;
};
