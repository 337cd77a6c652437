// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;

// A QPixmap is decoded when it is loaded, whether it is shown or not.
// A picture whose size is known at once and whose pixels are decoded when they are first drawn
// or asked for. Copies share one picture: it is decoded once, and every copy then holds the
// same pixmap. Most pictures belong to windows that start hidden, so start-up decodes only
// what the start screen shows.
class Picture
{
public:
    Picture() = default;
    // A picture that is decoded already.
    Picture(const QPixmap &pixmap); // NOLINT(google-explicit-constructor): a pixmap is a picture

    bool isNull() const;
    // The size on the screen, in device-independent pixels.
    QSize size() const;
    // The pixels, decoded now if they were not yet; a null pixmap for no picture.
    const QPixmap &pixmap() const;
    // Draws the picture at the painter's origin. A stored PPM not yet decoded is drawn from
    // its 8-bit pixels where they lie, sparing the 32-bit copy a pixmap would make of them.
    void draw(QPainter &painter) const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;

    friend Picture loadPicture(const QString &name);
};

// A picture from the program's resources, ":/pictures/<name>.png", or "<name>.ppm" for the
// pictures stored uncompressed because they are shown at start (their pixels are used where
// they lie, without decoding). On a high-density screen the double-size drawing
// "<name>@2x.png" is taken instead, so pictures stay sharp; at normal density the picture is
// exactly the 1x drawing. Every load of one name shares one
// picture while any copy of it lives.
Picture loadPicture(const QString &name);

// The program's icon, icon.png (with its double-size drawing on a high-density screen).
QIcon programIcon();
