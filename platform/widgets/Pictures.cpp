// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QtEndian>

#include <cctype>
#include <cstdio>

struct Picture::Shared
{
    QString path;
    qreal ratio = 1.0;
    QSize size;
    bool decoded = false;
    QPixmap pixmap;
    // A stored PPM's pixels where they lie in the program, drawn as they are: the whole
    // picture, or the box at storedAt outside which it is black.
    QImage stored;
    QPoint storedAt;
};

namespace {

// The pixels of a binary PPM file ("P6", 8-bit RGB) stored uncompressed in the program's
// resources, used where they lie: the start screen's pictures need no reading at all before
// the first paint. A file whose first comment is "# in WxH at X,Y" holds only the box at X,Y
// of a W x H picture that is black elsewhere. Null pixels for anything else.
struct StoredPixels
{
    QImage box;
    QPoint at;
    QSize size;
};

StoredPixels storedPpmPixels(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const auto *data = resource.data();
    const qint64 size = resource.size();
    const auto isSpace = [&](qint64 i) { return std::isspace(uchar(data[i])) != 0; };
    const auto isDigit = [&](qint64 i) { return std::isdigit(uchar(data[i])) != 0; };
    qint64 at = 0;
    QByteArray firstComment;
    // The header: "P6", width, height and largest value, each after white space or comments,
    // then one white-space byte before the pixels.
    const auto nextNumber = [&]() -> qint64 {
        while (at < size && (isSpace(at) || data[at] == '#')) {
            if (data[at] == '#') {
                const qint64 start = at;
                while (at < size && data[at] != '\n')
                    ++at;
                if (firstComment.isNull())
                    firstComment = QByteArray(reinterpret_cast<const char *>(data) + start,
                                              int(at - start));
            } else {
                ++at;
            }
        }
        qint64 value = -1;
        for (; at < size && isDigit(at) && value < 100000; ++at)
            value = (value < 0 ? 0 : value * 10) + (data[at] - '0');
        return value;
    };
    if (size < 2 || data[0] != 'P' || data[1] != '6')
        return {};
    at = 2;
    const qint64 width = nextNumber();
    const qint64 height = nextNumber();
    const qint64 largest = nextNumber();
    if (width <= 0 || height <= 0 || largest != 255 || at >= size || !isSpace(at))
        return {};
    ++at;
    if (size - at < width * height * 3)
        return {};
    StoredPixels pixels;
    pixels.box = QImage(data + at, int(width), int(height), int(width * 3), QImage::Format_RGB888);
    pixels.size = pixels.box.size();
    int wholeWidth = 0, wholeHeight = 0, x = 0, y = 0;
    char end = 0;
    if (std::sscanf(firstComment.constData(), "# in %dx%d at %d,%d%c", &wholeWidth, &wholeHeight,
                    &x, &y, &end)
                == 4
        && QRect(0, 0, wholeWidth, wholeHeight).contains(QRect(QPoint(x, y), pixels.size))) {
        pixels.at = QPoint(x, y);
        pixels.size = QSize(wholeWidth, wholeHeight);
    }
    return pixels;
}

// The whole picture of stored pixels, for a pixmap: the box on black.
QImage wholePicture(const QImage &box, QPoint at, QSize size)
{
    if (at.isNull() && box.size() == size)
        return box;
    QImage whole(size, box.format());
    whole.fill(Qt::black);
    QPainter painter(&whole);
    painter.drawImage(at, box);
    return whole;
}

// The pixel size from a PNG file's header, without decoding the picture; other formats ask
// the image reader.
QSize storedSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(24);
    if (head.size() == 24 && head.startsWith("\x89PNG\r\n\x1a\n") && head.mid(12, 4) == "IHDR") {
        const auto *p = reinterpret_cast<const uchar *>(head.constData());
        return { int(qFromBigEndian<quint32>(p + 16)), int(qFromBigEndian<quint32>(p + 20)) };
    }
    file.close();
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

// Decodes with the reader its file name calls for. Left to guess, Qt's reader first loads
// every image-format plug-in to ask each whether it knows the file better than the built-in
// readers do.
QPixmap decode(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

Picture::Picture(const QPixmap &pixmap) : m_shared(std::make_shared<Shared>())
{
    m_shared->ratio = pixmap.devicePixelRatio();
    m_shared->size = pixmap.deviceIndependentSize().toSize();
    m_shared->decoded = true;
    m_shared->pixmap = pixmap;
}

bool Picture::isNull() const
{
    return !m_shared || m_shared->size.isEmpty();
}

QSize Picture::size() const
{
    return m_shared ? m_shared->size : QSize();
}

const QPixmap &Picture::pixmap() const
{
    static const QPixmap none;
    if (!m_shared)
        return none;
    Shared &shared = *m_shared;
    if (!shared.decoded) {
        shared.decoded = true;
        shared.pixmap = shared.stored.isNull()
                ? decode(shared.path)
                : QPixmap::fromImage(wholePicture(shared.stored, shared.storedAt, shared.size));
        if (!shared.pixmap.isNull())
            shared.pixmap.setDevicePixelRatio(shared.ratio);
    }
    return shared.pixmap;
}

void Picture::draw(QPainter &painter) const
{
    if (!m_shared)
        return;
    if (!m_shared->stored.isNull() && !m_shared->decoded) {
        if (m_shared->stored.size() != m_shared->size)
            painter.fillRect(QRect(QPoint(0, 0), m_shared->size), Qt::black);
        painter.drawImage(m_shared->storedAt, m_shared->stored);
    } else if (const QPixmap &decoded = pixmap(); !decoded.isNull())
        painter.drawPixmap(0, 0, decoded);
}

Picture loadPicture(const QString &name)
{
    const QString base = QStringLiteral(":/pictures/%1").arg(name);
    QString path = base + QStringLiteral(".png");
    if (const QString uncompressed = base + QStringLiteral(".ppm"); QFile::exists(uncompressed))
        path = uncompressed;
    qreal ratio = 1.0;
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        const QString doubled = base + QStringLiteral("@2x.png");
        if (QFile::exists(doubled)) {
            path = doubled;
            ratio = 2.0;
        }
    }

    // Held weakly: a picture no control shows any more is freed.
    static QHash<QString, std::weak_ptr<Picture::Shared>> loaded;
    Picture picture;
    picture.m_shared = loaded.value(path).lock();
    if (picture.m_shared)
        return picture;
    picture.m_shared = std::make_shared<Picture::Shared>();
    picture.m_shared->path = path;
    picture.m_shared->ratio = ratio;
    const StoredPixels pixels = storedPpmPixels(path);
    picture.m_shared->stored = pixels.box;
    picture.m_shared->storedAt = pixels.at;
    const QSize stored = pixels.box.isNull() ? storedSize(path) : pixels.size;
    if (stored.isEmpty())
        picture.m_shared->decoded = true; // nothing to decode: a null picture
    else
        picture.m_shared->size = (QSizeF(stored) / ratio).toSize();
    loaded.insert(path, picture.m_shared);
    return picture;
}

QIcon programIcon()
{
    const QString base = QStringLiteral(":/pictures/icon");
    QIcon icon;
    icon.addPixmap(decode(base + QStringLiteral(".png")));
    // As an icon made from the file name would, it takes the double-size drawing on a
    // high-density screen too.
    const QString doubled = base + QStringLiteral("@2x.png");
    if (qApp && qApp->devicePixelRatio() > 1.0 && QFile::exists(doubled))
        icon.addPixmap(decode(doubled));
    return icon;
}
