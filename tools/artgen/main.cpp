// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture of the program into a directory, at 1x and as name@2x.png at 2x.
// Usage: artgen <output-directory>   (run with QT_QPA_PLATFORM=offscreen)

#include "tools/artgen/Art.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

namespace {

const QString scriptFontFile =
        QStringLiteral("/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf");

// QSaveFile writes to a temporary file and replaces the target only in commit(). A failed open, a
// short write or a failed commit throws, and a file already at that path stays as it was.
void writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw art::Error("cannot write " + path.toStdString() + ": "
                         + file.errorString().toStdString());
}

// QSaveFile does not create missing folders. mkpath() makes all the parents and also succeeds when
// the folder is already there.
void makeFolderFor(const QString &file)
{
    const QString folder = QFileInfo(file).path();
    if (!QDir().mkpath(folder))
        throw art::Error("cannot create " + folder.toStdString());
}

void writeImage(const QString &path, const QImage &image, const char *format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw art::Error("cannot write " + path.toStdString() + ": "
                         + file.errorString().toStdString());
    // The writer gets a device and no file name, so it cannot take the format from a suffix and
    // must be told.
    QImageWriter writer(&file, format);
    if (!writer.write(image) || !file.commit())
        throw art::Error("cannot write " + path.toStdString() + ": "
                         + writer.errorString().toStdString());
}

// A binary PPM of the box around the picture's pixels that are not black, with the whole
// picture's size and the box's place in a comment: "# in 530x340 at 70,7". Readers that do not
// know the comment see the box as a picture of its own.
QByteArray boxedPpm(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QRect box;
    for (int y = 0; y < rgb.height(); ++y) {
        // RGB888 has three bytes per pixel, but QImage pads each row to a multiple of four bytes,
        // so rows are reached through constScanLine() and not by one running offset.
        const uchar *row = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            if (row[3 * x] || row[3 * x + 1] || row[3 * x + 2])
                box |= QRect(x, y, 1, 1);
    }
    // A wholly black picture leaves the box empty; one black pixel at the origin stands in, so
    // that width and height in the header are never zero.
    if (box.isEmpty())
        box = QRect(0, 0, 1, 1);
    QByteArray out = QStringLiteral("P6\n# in %1x%2 at %3,%4\n%5 %6\n255\n")
                             .arg(rgb.width())
                             .arg(rgb.height())
                             .arg(box.x())
                             .arg(box.y())
                             .arg(box.width())
                             .arg(box.height())
                             .toLatin1();
    // QRect::bottom() is the last row inside the box, hence "<=": a box at y = 7 with height 10
    // ends at row 16. Each row is copied from the box's left edge, 3 * x bytes in.
    for (int y = box.top(); y <= box.bottom(); ++y)
        out.append(reinterpret_cast<const char *>(rgb.constScanLine(y)) + 3 * box.x(),
                   3 * box.width());
    return out;
}

QList<art::Picture> allPictures(int scale)
{
    QList<art::Picture> all = art::startScreenPictures(scale);
    all += art::cardPictures(scale);
    all += art::glyphPictures(scale);
    all.append(art::logoPicture(scale));
    all.append(art::iconPicture(scale));
    return all;
}

// The font comes first, as the lettering needs it. The icon file can only be written after the
// loop, when the icon has been collected at both scales, 1x before 2x. An exception ends the run
// at once and leaves the files already committed in place.
void generate(const QDir &out)
{
    art::loadScriptFont(scriptFontFile);
    QList<QImage> iconSizes;
    for (int scale : { 1, 2 }) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        for (const art::Picture &picture : allPictures(scale)) {
            const bool ppm = picture.shownAtStart && scale == 1;
            const QString file = out.filePath(picture.name + suffix + (ppm ? ".ppm" : ".png"));
            if (ppm && picture.blackBeyondBox)
                writeFile(file, boxedPpm(picture.image));
            else
                writeImage(file, picture.image, ppm ? "ppm" : "png");
            // Reports the whole picture's size, even where only its box was written.
            std::printf("%s %dx%d\n", qPrintable(file), picture.image.width(),
                        picture.image.height());
            if (picture.name == QLatin1String("icon"))
                iconSizes.append(picture.image);
        }
    }
    writeFile(out.filePath("icon.ico"), art::icoFile(iconSizes));
    // These names contain folders, such as hicolor/16x16/apps/clairdeck, which have to exist
    // before the file is opened. They carry their own sizes and so stand outside the loop over
    // scales.
    for (const art::Picture &picture : art::themeIconPictures()) {
        const QString file = out.filePath(picture.name + ".png");
        makeFolderFor(file);
        writeImage(file, picture.image, "png");
        std::printf("%s %dx%d\n", qPrintable(file), picture.image.width(), picture.image.height());
    }
    const QString svg = out.filePath("hicolor/scalable/apps/clairdeck.svg");
    makeFolderFor(svg);
    writeFile(svg, art::themeIconSvg());
    std::printf("%s\n", qPrintable(svg));
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before any font is loaded or text is outlined. It also takes Qt's own options,
    // such as -platform, out of the arguments, so the count below sees only the program's.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: artgen <output-directory>\n");
        return 2;
    }
    const QDir out(args.at(1));
    // The output directory itself is not created, so a mistyped path ends here with 2, like wrong
    // usage; a failure while generating gives 1.
    if (!out.exists()) {
        std::fprintf(stderr, "artgen: no such directory: %s\n", qPrintable(args.at(1)));
        return 2;
    }
    try {
        generate(out);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
