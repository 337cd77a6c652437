// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QTest>

#include <cstdio>

// The window definitions place every picture at a fixed size and copy card pictures and glyphs
// into one another's controls, so sizes, depths and the shared palette are part of the program.
class TestPictures : public QObject
{
    Q_OBJECT

public:
    // Only Palette256 leads to more than size and header checks: sizeAndDepth then goes on to
    // compare the palette as well.
    enum Kind { Rgb24, Palette256, Argb32 };
    Q_ENUM(Kind)

private slots:
    void sizeAndDepth_data();
    void sizeAndDepth();
    void everyResourcePictureIsChecked();
    void cardFacesAreBlackOnWhite_data();
    void cardFacesAreBlackOnWhite();
    void cardBackIsDarkGreenGrey();
    void startWordsFadeToBlackAtTheirBorders_data();
    void startWordsFadeToBlackAtTheirBorders();
    void helpTextsArePlainAsciiWithCrLf_data();
    void helpTextsArePlainAsciiWithCrLf();

private:
    // Width and height are for the 1x picture; sizeAndDepth_data multiplies them by the scale, so
    // the @2x file must be exactly twice as wide and high.
    struct Expected
    {
        const char *name;
        int width;
        int height;
        Kind kind;
    };
    static const QList<Expected> &expected();
};

namespace {

// Size, bits per sample and PNG colour type from the header of a PNG or a binary PPM file
// (a PPM stores 8-bit RGB, colour type 2, when its largest value is 255).
struct PictureHeader
{
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = -1;
    // The pixels the file holds: the whole picture, or the box around what is not black.
    QSize stored;
};

PictureHeader readHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(40);
    if (head.startsWith("P6\n")) {
        QList<QByteArray> fields = head.split('\n');
        // A picture stored by the box around what is not black names its whole size first.
        int width = 0, height = 0, x = 0, y = 0;
        const bool boxed = std::sscanf(fields.value(1).constData(), "# in %dx%d at %d,%d", &width,
                                       &height, &x, &y)
                == 4;
        if (boxed)
            fields.removeAt(1);
        const QList<QByteArray> size = fields.value(1).split(' ');
        if (fields.size() < 4 || size.size() != 2 || fields[2] != "255")
            return {};
        const QSize stored(size[0].toInt(), size[1].toInt());
        if (!boxed) {
            width = stored.width();
            height = stored.height();
        }
        return { width, height, 8, 2, stored };
    }
    if (head.size() < 33 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return {};
    const auto *p = reinterpret_cast<const uchar *>(head.constData());
    const int width = int(qFromBigEndian<quint32>(p + 16));
    const int height = int(qFromBigEndian<quint32>(p + 20));
    return { width, height, p[24], p[25], QSize(width, height) };
}

// The start screen's 1x pictures are stored uncompressed, as PPM.
QString picturePath(const QString &name, int scale)
{
    // Scale 2 turns start_exit into ":/pictures/start_exit@2x"; another scale leaves the name
    // without a suffix.
    const QString base = QStringLiteral(":/pictures/%1%2")
                                 .arg(name, scale == 2 ? QStringLiteral("@2x") : QString());
    const QString ppm = base + QStringLiteral(".ppm");
    // The PPM wins if it exists. If neither file does, the .png path is returned and the failure
    // shows up when it is read. A picture stored in both forms fails
    // everyResourcePictureIsChecked, since only the PPM path is known there.
    return QFile::exists(ppm) ? ppm : base + QStringLiteral(".png");
}

// Gives a null image when the picture is missing or can't be decoded. Converting a null image
// keeps it null, so the tests check isNull() after the conversion.
QImage load(const QString &name, int scale = 1)
{
    return QImage(picturePath(name, scale));
}

// The switch has no default, so that compilers can warn when a new Kind is not handled here.
int pngColourType(TestPictures::Kind kind)
{
    switch (kind) {
    case TestPictures::Rgb24:
        return 2;
    case TestPictures::Palette256:
        return 3;
    case TestPictures::Argb32:
        return 6;
    }
    return -1;
}

} // namespace

// The table drives both sizeAndDepth and everyResourcePictureIsChecked: a picture added to the
// resources needs a row here, and a row needs its file at both scales. The list is built once, so
// the returned reference stays valid.
const QList<TestPictures::Expected> &TestPictures::expected()
{
    // clang-format off
    static const QList<Expected> list = {
        { "start_background",    530, 340, Rgb24 },
        { "start_testtrain",     116,  30, Rgb24 },
        { "start_about",          53,  27, Rgb24 },
        { "start_exit",           49,  27, Rgb24 },
        { "start_testtrain_lit", 146,  41, Rgb24 },
        { "start_about_lit",     137,  36, Rgb24 },
        { "start_exit_lit",      128,  41, Rgb24 },
        { "card_square",         112, 157, Palette256 },
        { "card_circle",         112, 157, Palette256 },
        { "card_cross",          112, 157, Palette256 },
        { "card_waves",          112, 157, Palette256 },
        { "card_star",           112, 157, Palette256 },
        { "card_back",           112, 157, Palette256 },
        { "glyph_square",         25,  23, Palette256 },
        { "glyph_circle",         22,  22, Palette256 },
        { "glyph_cross",          19,  19, Palette256 },
        { "glyph_waves",          21,  29, Palette256 },
        { "glyph_star",           21,  20, Palette256 },
        { "logo",                208,  57, Rgb24 },
        { "icon",                 32,  32, Argb32 },
    };
    // clang-format on
    return list;
}

// Makes two rows for each table entry: start_exit, 49 by 27, is checked as "start_exit@1x" at that
// size and as "start_exit@2x" at 98 by 54.
void TestPictures::sizeAndDepth_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Kind>("kind");
    // clang-format off
    for (const Expected &e : expected())
        for (int scale : { 1, 2 })
            QTest::addRow("%s@%dx", e.name, scale) << QString::fromLatin1(e.name) << scale << QSize(e.width, e.height) * scale << e.kind;
    // clang-format on
}

void TestPictures::sizeAndDepth()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    QFETCH(QSize, size);
    QFETCH(Kind, kind);

    const PictureHeader header = readHeader(picturePath(name, scale));
    QCOMPARE(QSize(header.width, header.height), size);
    QCOMPARE(header.bitDepth, 8);
    QCOMPARE(header.colourType, pngColourType(kind));

    QImageReader reader(picturePath(name, scale));
    QCOMPARE(reader.size(), header.stored);
    if (kind != Palette256)
        return;
    QCOMPARE(reader.imageFormat(), QImage::Format_Indexed8);
    const QImage image = reader.read();
    QCOMPARE(image.colorCount(), 256);
    // One palette for all card pictures and glyphs, at both scales.
    QCOMPARE(image.colorTable(), load("card_square").colorTable());
}

void TestPictures::everyResourcePictureIsChecked()
{
    // Comparing whole sets catches both directions: a file without a table row and a table row
    // without its file.
    QSet<QString> known;
    for (const Expected &e : expected()) {
        known.insert(picturePath(QString::fromLatin1(e.name), 1));
        known.insert(picturePath(QString::fromLatin1(e.name), 2));
    }
    QSet<QString> found;
    // The iterator yields paths such as ":/pictures/icon.png", the same form as picturePath
    // builds, so the strings can be compared directly. It does not descend into subdirectories.
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files);
    while (it.hasNext())
        found.insert(it.next());
    QCOMPARE(found, known);
}

void TestPictures::cardFacesAreBlackOnWhite_data()
{
    // One column holds both picture and scale, as in "card_star@2"; the test splits it at the @
    // again.
    QTest::addColumn<QString>("name");
    for (const char *face :
         { "card_square", "card_circle", "card_cross", "card_waves", "card_star" })
        for (int scale : { 1, 2 })
            QTest::addRow("%s@%dx", face, scale) << QStringLiteral("%1@%2").arg(face).arg(scale);
}

void TestPictures::cardFacesAreBlackOnWhite()
{
    QFETCH(QString, name);
    const QStringList parts = name.split('@');
    // In Format_RGB32 a pixel reads back as opaque, just as qRgb() makes it, so the values can be
    // compared whole.
    const QImage face = load(parts[0], parts[1].toInt()).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!face.isNull());
    // These are the last valid coordinates, not the sizes, which is why the loops below run up to
    // and including them.
    const int w = face.width() - 1;
    const int h = face.height() - 1;
    for (QPoint corner : { QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h) })
        QCOMPARE(face.pixel(corner), qRgb(255, 255, 255));
    // Counts exact black only; the grey pixels of a smoothed edge are left out.
    int black = 0;
    for (int y = 0; y <= h; ++y)
        for (int x = 0; x <= w; ++x)
            black += face.pixel(x, y) == qRgb(0, 0, 0);
    // A large, thick symbol: the plus, the slimmest, covers about 7 % of the card.
    const int area = face.width() * face.height();
    // At 1x the area is 112 * 157 = 17584, so between 880 and 8791 pixels must be black. The
    // limits grow with the area and hold for the 2x picture too.
    QVERIFY2(black > area / 20 && black < area / 2, qPrintable(QString::number(black)));
}

void TestPictures::cardBackIsDarkGreenGrey()
{
    for (int scale : { 1, 2 }) {
        const QImage back = load("card_back", scale).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!back.isNull());
        // The sums cover the whole picture, so the colour is judged by its average and not pixel
        // by pixel.
        qint64 r = 0, g = 0, b = 0;
        for (int y = 0; y < back.height(); ++y) {
            for (int x = 0; x < back.width(); ++x) {
                const QRgb c = back.pixel(x, y);
                // This one holds for each pixel: a single light one fails the test, however dark
                // the average is.
                QVERIFY2(qGray(c) < 200, "the back has no white border or lettering");
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
            }
        }
        const qint64 n = qint64(back.width()) * back.height();
        // The mean green must stay below 110 of 255. Red and blue need no division, since all
        // three sums are over the same number of pixels.
        QVERIFY(g / n < 110);
        QVERIFY(g > r && g > b);
    }
}

void TestPictures::startWordsFadeToBlackAtTheirBorders_data()
{
    QTest::addColumn<QString>("name");
    for (const char *word : { "testtrain", "about", "exit" }) {
        // Each word gives two rows, so "exit" checks start_exit and start_exit_lit.
        QTest::newRow(word) << QStringLiteral("start_%1").arg(word);
        QTest::addRow("%s_lit", word) << QStringLiteral("start_%1_lit").arg(word);
    }
}

// The words lie on the black background of the start screen: any lit border would show
// as a visible box around them.
void TestPictures::startWordsFadeToBlackAtTheirBorders()
{
    QFETCH(QString, name);
    for (int scale : { 1, 2 }) {
        const QImage img = load(name, scale).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!img.isNull());
        const int w = img.width();
        const int h = img.height();
        // Only the outermost line of pixels on each side must be pure black; the corners are
        // covered by both loops.
        for (int x = 0; x < w; ++x) {
            QCOMPARE(img.pixel(x, 0), qRgb(0, 0, 0));
            QCOMPARE(img.pixel(x, h - 1), qRgb(0, 0, 0));
        }
        for (int y = 0; y < h; ++y) {
            QCOMPARE(img.pixel(0, y), qRgb(0, 0, 0));
            QCOMPARE(img.pixel(w - 1, y), qRgb(0, 0, 0));
        }
    }
}

void TestPictures::helpTextsArePlainAsciiWithCrLf_data()
{
    QTest::addColumn<QString>("file");
    // clang-format off
    QTest::newRow("quick help")    << QStringLiteral("QuickHelp.txt");
    QTest::newRow("credit cards")  << QStringLiteral("CreditCards.txt");
    // clang-format on
}

// The texts are opened in the system's plain text editor, which expects 8-bit text with
// CR LF line ends; a checkout that turned them into LF would show one long line there.
void TestPictures::helpTextsArePlainAsciiWithCrLf()
{
    QFETCH(QString, file);
    // The macro must be a quoted string, as it is joined to "/" at compile time. The texts are
    // read from that directory, not from the resources.
    QFile text(QStringLiteral(CLAIRDECK_TEXTS_DIR "/") + file);
    // Opened without QIODevice::Text, which could turn CR LF into LF while reading and so hide
    // what the test looks for.
    QVERIFY2(text.open(QIODevice::ReadOnly), qPrintable(text.fileName()));
    const QByteArray bytes = text.readAll();
    // An empty or truncated text would otherwise have little for the loop to check.
    QVERIFY(bytes.size() > 200);
    QVERIFY(bytes.endsWith("\r\n"));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above
        // 0x7e. Tabs are refused as well.
        QVERIFY2((c >= 0x20 && c < 0x7f) || c == '\r' || c == '\n', qPrintable(QString::number(i)));
        // Together with the LF check below this allows CR and LF only as a pair; "\r\r\n" fails at
        // its first CR.
        if (c == '\r')
            QVERIFY(i + 1 < bytes.size() && bytes[i + 1] == '\n');
        if (c == '\n')
            QVERIFY(i > 0 && bytes[i - 1] == '\r');
    }
}

// QImage works without a QGuiApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
