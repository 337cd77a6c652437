// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Labels that measure their caption only once shown, and pictures decoded only when drawn:
// what the player sees must be what measuring and decoding at once would give; and the error
// box's full stop.
#include "platform/widgets/FittedLabel.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PictureView.h"
#include "platform/widgets/Pictures.h"

#include <QIcon>
#include <QPainter>
#include <QtTest>

// Sets widgets and pictures against a result reached by a more direct way: a label against a twin
// made in a window already on screen, a picture's pixmap against the resource file read by Qt
// itself. Each function ending in _data fills a table, and Qt Test runs the function of the same
// name once per row, which fetches the columns by name. The tests share no members, only the look
// installed once before them.
class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // The general error box adds a full stop to a message that ends in a letter or a digit.
    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("letter")         << "File not found"                   << "File not found.";
        QTest::newRow("digit")          << "I/O error 28"                     << "I/O error 28.";
        QTest::newRow("full stop")      << "Done."                            << "Done.";
        // Only the last character counts: this opens with a quote but ends in the letter e, so it
        // gets the stop, while the next row ends in the quote itself and stays as it is.
        QTest::newRow("quote")          << "'a' is not a valid integer value" << "'a' is not a valid integer value.";
        QTest::newRow("closing quote")  << "Cannot open file 'x'"             << "Cannot open file 'x'";
        QTest::newRow("blank")          << "Hm "                              << "Hm ";
        // There is no last character to look at here, and the result must stay empty rather than
        // become a lone full stop.
        QTest::newRow("empty")          << ""                                 << "";
        // clang-format on
    }

    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(withClosingFullStop(message), shown);
    }

    // Qt Test calls this once before any test or data function, wherever it stands in the class,
    // so the fonts built in the label rows are made with the look already in place.
    void initTestCase() { installProgramLook(); }

    void labelTakesItsCaptionsSizeWhenShown_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("caption");
        // clang-format off
        QTest::newRow("window font")           << QFont()                                            << "Guess:"          << "Guess:";
        QTest::newRow("heading font")          << programFont(QStringLiteral("Times New Roman"), 24) << "Session spread:" << "Session spread:";
        // The first caption is the wider one, so a label that kept a size measured before the
        // change would come out too wide.
        QTest::newRow("shorter while hidden")  << QFont()                                            << "Enclosed international check"
                                                                                                                          << "None";
        QTest::newRow("longer while hidden")   << programFont(QStringLiteral("Garamond"), 21, true)  << ""                << "Written By";
        // clang-format on
    }

    void labelTakesItsCaptionsSizeWhenShown()
    {
        QFETCH(QFont, font);
        QFETCH(QString, first);
        QFETCH(QString, caption);

        QWidget shown;
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        // Its parent is already on screen, and Qt does not show a child added to a visible parent
        // by itself, hence the show() that follows.
        FittedLabel reference(&shown, QStringLiteral("reference"), { 3, 4 }, caption, font);
        reference.show();
        const QSize expected = reference.size();
        // Two empty sizes would compare equal and prove nothing, so a caption with text must have
        // given the reference a real size.
        QVERIFY(!expected.isEmpty() || caption.isEmpty());

        QWidget hidden;
        FittedLabel label(&hidden, QStringLiteral("label"), { 3, 4 }, first, font);
        // Changed while the window is still hidden; showing the parent then shows the label too,
        // and the size checked below must be that of this caption, not of the first.
        label.setCaption(caption);
        hidden.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hidden));
        QCOMPARE(label.pos(), QPoint(3, 4));
        QCOMPARE(label.size(), expected);

        // Shown, a label follows its caption at once.
        label.setCaption(first);
        reference.setCaption(first);
        QCOMPARE(label.size(), reference.size());
    }

    void labelMeasuresWhenAsked()
    {
        QWidget hidden;
        FittedLabel label(&hidden, QStringLiteral("label"), { 0, 0 }, QStringLiteral("Name:"));
        // The window is never shown in this test, so the size can come only from this call.
        label.fitToCaption();
        QCOMPARE(label.size(), label.sizeHint());
    }

    void pictureKnowsItsSizeAndSharesOneDecoding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        // clang-format off
        QTest::newRow("uncompressed") << "start_about" << "start_about.ppm" << QSize(53, 27);
        QTest::newRow("24-bit")       << "logo"        << "logo.png"        << QSize(208, 57);
        QTest::newRow("8-bit")        << "card_back"   << "card_back.png"   << QSize(112, 157);
        QTest::newRow("glyph")        << "glyph_waves" << "glyph_waves.png" << QSize(21, 29);
        // clang-format on
    }

    void pictureKnowsItsSizeAndSharesOneDecoding()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const Picture first = loadPicture(name);
        const Picture second = loadPicture(name);
        // Asked before any pixmap is, so the size must be known without one.
        QCOMPARE(first.size(), size);
        QCOMPARE(first.pixmap().size(), size);
        // Equal cache keys mean both pixmaps share the same data; two separate decodings would
        // give two keys even for identical pixels.
        QCOMPARE(second.pixmap().cacheKey(), first.pixmap().cacheKey());
        QCOMPARE(first.pixmap().toImage(), QPixmap(QStringLiteral(":/pictures/") + file).toImage());
    }

    // The start screen's background is stored as the box around what is not black; drawn or
    // made a pixmap, it is the whole picture: that box, as Qt's own reader reads it, on black.
    void boxedPictureIsItsBoxOnBlack()
    {
        const Picture background = loadPicture(QStringLiteral("start_background"));
        QCOMPARE(background.size(), QSize(530, 340));
        const QImage box(QStringLiteral(":/pictures/start_background.ppm"));
        QVERIFY(!box.isNull());
        // If the stored box were as wide as the whole picture, the check of the black border would
        // have less to look at.
        QVERIFY(box.width() < 530);
        // Where the box's top left corner lies in the whole picture: columns 0 to 69 and rows 0 to
        // 6 are border and must be black.
        const QPoint at(70, 7);

        QImage drawn(background.size(), QImage::Format_RGB32);
        // Starts white so that a border pixel draw() leaves unpainted shows up as a difference
        // from black.
        drawn.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is read.
            QPainter painter(&drawn);
            background.draw(painter);
        }
        // QImage's comparison also fails on differing formats, so both sides are brought to RGB32.
        const QImage asPixmap = background.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QImage &whole : { drawn, asPixmap }) {
            QCOMPARE(whole.size(), QSize(530, 340));
            QCOMPARE(whole.copy(QRect(at, box.size())), box.convertToFormat(QImage::Format_RGB32));
            QImage outside = whole;
            // With the box painted over, only the border can still differ from an all-black image.
            // The temporary painter ends with this statement, and painting detaches the copy,
            // leaving the original as it was.
            QPainter(&outside).fillRect(QRect(at, box.size()), Qt::black);
            QImage black(whole.size(), QImage::Format_RGB32);
            black.fill(Qt::black);
            QCOMPARE(outside, black);
        }
    }

    void missingPictureIsNull()
    {
        const Picture missing = loadPicture(QStringLiteral("no_such_picture"));
        QVERIFY(missing.isNull());
        QVERIFY(missing.pixmap().isNull());

        PictureView image(nullptr, QStringLiteral("image"), { 0, 0, 10, 20 }, true);
        // A null picture leaves the view at its 10 by 20, whereas in the next test a real one
        // takes the view from 1 by 1 to 112 by 157.
        image.setPicture(missing);
        QCOMPARE(image.size(), QSize(10, 20));
    }

    void imagesShareTheirPicture()
    {
        PictureView source(nullptr, QStringLiteral("source"), { 0, 0, 1, 1 }, true);
        source.setPicture(loadPicture(QStringLiteral("card_star")), QStringLiteral("Star"));
        QCOMPARE(source.size(), QSize(112, 157));
        PictureView copy(nullptr, QStringLiteral("copy"), { 0, 0, 1, 1 }, true);
        copy.assign(source);
        QCOMPARE(copy.size(), QSize(112, 157));
        QCOMPARE(copy.description(), QStringLiteral("Star"));
        // The copy must hold the same pixmap data as its source, not a second decoding of it.
        QCOMPARE(copy.picture().cacheKey(), source.picture().cacheKey());
    }

    void guessButtonShowsItsGlyphWithWhiteTransparent()
    {
        const Picture glyph = loadPicture(QStringLiteral("glyph_star"));
        GlyphButton button(nullptr, QStringLiteral("guessButton"), { 0, 0, 46, 43 }, glyph);
        // The icon keeps the glyph's own 21 by 20 and is not stretched to the 46 by 43 button.
        QCOMPARE(button.iconSize(), QSize(21, 20));
        const QImage expected = GlyphButton::whiteAsTransparent(glyph.pixmap()).toImage();
        // An icon may supply another image for Active, the mode used under the pointer, so both
        // must give the same pixels.
        for (QIcon::Mode mode : { QIcon::Normal, QIcon::Active })
            QCOMPARE(button.icon().pixmap(button.iconSize(), mode).toImage(), expected);
        QCOMPARE(button.icon().availableSizes(), QList<QSize>{ QSize(21, 20) });
    }
};

// Creates the application object that widgets and pixmaps need before the tests run.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
