// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/artgen/Art.h"

#include <QBuffer>
#include <QDataStream>

namespace art {

namespace {

// An icon entry is a bottom-up 32-bit BGRA DIB of twice the height, followed by the 1-bit
// AND mask (set where the pixel is fully transparent), rows padded to 4 bytes.
QByteArray dibEntry(const QImage &source)
{
    // Gives straight alpha and a layout that the QRgb casts below can read, whatever format came
    // in.
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width();
    const int h = img.height();
    // One bit per pixel, rounded up to whole 32-bit words: 32 pixels take 4 bytes, 48 take 8.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // The header is 40 bytes long, and its size field counts what follows it, colour and mask
    // together: 4096 + 128 = 4224 for 32 by 32.
    s << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
      << quint32(w * h * 4 + maskStride * h) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        // Written byte by byte, so the order is blue, green, red, alpha on any host. Four bytes
        // per pixel need no row padding.
        for (int x = 0; x < w; ++x)
            s << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
              << quint8(qAlpha(line[x]));
    }
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        QByteArray row(maskStride, '\0');
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Padding bits stay 0.
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        // Raw writing matters: streaming the QByteArray itself would put a length in front of it.
        s.writeRawData(row.constData(), int(row.size()));
    }
    return out;
}

} // namespace

QByteArray icoFile(const QList<QImage> &images)
{
    QList<QByteArray> entries;
    for (const QImage &img : images) {
        // The directory keeps each side in a single byte, so nothing larger can be described.
        if (img.width() > 256 || img.height() > 256)
            throw Error("icon entry larger than 256 pixels");
        entries.append(dibEntry(img));
    }
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << quint16(1) << quint16(images.size());
    // Image data starts behind the 6-byte header and one 16-byte directory record per image, at 38
    // for two images.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        // A size of 256 is stored as 0.
        s << quint8(images[i].width() & 0xff) << quint8(images[i].height() & 0xff) << quint8(0)
          << quint8(0) << quint16(1) << quint16(32) << quint32(entries[i].size())
          << quint32(offset);
        offset += quint32(entries[i].size());
    }
    // The entries must follow in directory order, since the offsets were added up that way.
    for (const QByteArray &e : entries)
        s.writeRawData(e.constData(), int(e.size()));
    return out;
}

} // namespace art
