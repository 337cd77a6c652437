// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the pictures, and the start screen by keyboard alone.
#include "support/GameDriver.h"

#include "game/Symbols.h"
#include "support/ProgramWindows.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <array>
#include <memory>

using namespace GameDriver;

namespace {

// The control must have an accessible interface, as the result is used without a check.
QString spokenName(QObject *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// Every text an assistive tool can read from a control, its hint included.
QStringList everythingTold(QWidget *control)
{
    // Reads the accessible interface and then the widget's own properties, so a text is caught
    // even if the interface doesn't pass it on. Empty texts stay in the list.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QStringList told;
    for (const QAccessible::Text text :
         { QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help,
           QAccessible::Accelerator })
        told << accessible->text(text);
    told << control->toolTip() << control->statusTip() << control->whatsThis()
         << control->accessibleName() << control->accessibleDescription();
    return told;
}

// The first told text of a face-down card that names a symbol, or nothing.
QString leakedSymbol()
{
    // Meaningful only while the cards are face down, since a revealed card names its symbol
    // rightly. The result starts with the picture's object name, so a failed comparison shows
    // which card gave itself away.
    for (int card = 1; card <= 5; ++card) {
        PictureView *image = cardImage(gameWindow(), card);
        // Looks for the symbol anywhere in the text, so a name such as "Card 1, Star" counts as a
        // leak, not just a bare "Star".
        for (const QString &text : everythingTold(image))
            for (const QString &symbol : Symbols::kNames)
                if (text.contains(symbol))
                    return image->objectName() + QStringLiteral(": ") + text;
    }
    return {};
}

QStringList faceDownNames()
{
    return { "Card 1, face down", "Card 2, face down", "Card 3, face down", "Card 4, face down",
             "Card 5, face down" };
}

// The spoken names of cards 1 to 5 in order, ready to compare with faceDownNames or with the
// revealed faces.
QStringList cardNames()
{
    QStringList names;
    for (int card = 1; card <= 5; ++card)
        names << spokenName(cardImage(gameWindow(), card));
    return names;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;

private slots:
    // A box during startup fails the test at once, since it could take the focus and the keys
    // meant for the windows under test.
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        QVERIFY(m_program->startupBoxes().isEmpty());
    }
    void cleanup() { m_program.reset(); }

    void everyPictureIsNamed()
    {
        const auto role = [](QObject *control) {
            return QAccessible::queryAccessibleInterface(control)->role();
        };
        QCOMPARE(spokenName(picture(startScreen(), "artwork")), QStringLiteral("Clairdeck"));
        // Each start-screen word is a pair of pictures, unlit and lit. Both carry the same name,
        // but only the unlit one has the button role, so a screen reader finds one button per
        // word.
        const QList<std::pair<PictureView *, PictureView *>> words = {
            { picture(startScreen(), "testTrainWord"), picture(startScreen(), "testTrainLit") },
            { picture(startScreen(), "aboutWord"), picture(startScreen(), "aboutLit") },
            { picture(startScreen(), "exitWord"), picture(startScreen(), "exitLit") }
        };
        const QStringList names = { "Test & Train", "About", "Exit" };
        for (qsizetype i = 0; i < words.size(); ++i) {
            QCOMPARE(spokenName(words[i].first), names[i]);
            QCOMPARE(role(words[i].first), QAccessible::Button);
            QCOMPARE(spokenName(words[i].second), names[i]);
            QCOMPARE(role(words[i].second), QAccessible::Graphic);
        }
        // Cards count from 1 and symbol codes from 0, as the codes index Symbols::kNames.
        for (int card = 1; card <= 5; ++card)
            for (int code = 0; code < Symbols::kCount; ++code)
                QCOMPARE(spokenName(guessButton(card, code)),
                         QStringLiteral("%1, card %2").arg(Symbols::kNames[code]).arg(card));
        QCOMPARE(cardNames(), faceDownNames());
        QCOMPARE(role(cardImage(gameWindow(), 1)), QAccessible::Graphic);
    }

    // Every box a player types into is called by the caption beside it, and no box is left
    // without a name.
    void everyTextBoxIsNamed()
    {
        // Prefers the caption linked to the box by a label relation and falls back on the box's
        // own name. A box with neither yields an empty string, which then fails the comparison.
        const auto calledBy = [](QWidget *box) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
            const auto labels = accessible->relations(QAccessible::Label);
            return labels.isEmpty() ? accessible->text(QAccessible::Name)
                                    : labels.first().first->text(QAccessible::Name);
        };
        // The expected name of every text box, by object name. A new box in one of these windows
        // needs an entry here, because the whole map is compared.
        const QList<std::pair<QWidget *, QMap<QString, QString>>> windows = {
            { &nameWindow(), { { "nameEdit", "Enter your name:" } } },
            { &saveSessionWindow(), { { "sessionNameEdit", "Sessionname:" } } },
            { &orderForm(),
              { { "nameEdit", "Name:" },
                { "streetEdit", "Street:" },
                { "secondStreetEdit", "Street:" },
                { "cityEdit", "City/State:" },
                { "postCodeEdit", "Post code:" },
                { "countryEdit", "Country:" },
                { "emailEdit", "Your Email:" },
                { "currencyBox", "Currency" },
                { "quantityEdit", "Qty:" },
                { "priceEdit", "Price:" } } },
        };
        for (const auto &[window, expected] : windows) {
            QMap<QString, QString> heard;
            for (QWidget *box : window->findChildren<QWidget *>()) {
                // An editable combo box contains a line edit of its own. Only the outer box
                // counts, otherwise the inner one would appear in the map as an extra entry.
                const bool typedInto = qobject_cast<QComboBox *>(box)
                        || (qobject_cast<QLineEdit *>(box)
                            && !qobject_cast<QComboBox *>(box->parentWidget()));
                if (typedInto)
                    heard.insert(box->objectName(), calledBy(box));
            }
            // Comparing whole maps catches a missing box, an unexpected one and a wrong caption
            // alike.
            QCOMPARE(heard, expected);
        }
    }

    // Each list holds the symbol codes for cards 1 to 5. Code 4 is the star, and the repeated
    // codes show that equal cards are still told apart by their number.
    void cardsTellOnlyWhatTheyShow_data()
    {
        QTest::addColumn<QList<int>>("cards");
        // clang-format off
        QTest::newRow("every symbol")  << QList<int>{ 0, 1, 2, 3, 4 };
        QTest::newRow("five stars")    << QList<int>{ 4, 4, 4, 4, 4 };
        QTest::newRow("mixed")         << QList<int>{ 2, 0, 3, 0, 1 };
        // clang-format on
    }

    // Face down, a card is only "face down" however it was dealt and guessed; revealed it
    // names its own symbol; the next spread hides it again. (That each change is announced
    // is checked from outside, by the session read through the accessibility bus.)
    void cardsTellOnlyWhatTheyShow()
    {
        QFETCH(QList<int>, cards);
        // The deal is fixed first, so the symbols under the backs are known before anything is
        // read from them.
        setDealtCards({ cards[0], cards[1], cards[2], cards[3], cards[4] });
        QCOMPARE(cardNames(), faceDownNames());
        QCOMPARE(leakedSymbol(), QString());
        guessWithHits(2);
        // Guessing must not change what the cards say, even though two of the guesses now match
        // them.
        QCOMPARE(leakedSymbol(), QString());

        QVERIFY(reveal().isEmpty());
        QStringList faces;
        // Index k belongs to card k + 1. In the "mixed" row card 1 must name symbol 2, and cards 2
        // and 4 both name symbol 0.
        for (int k = 0; k < 5; ++k)
            faces << QStringLiteral("Card %1, %2").arg(k + 1).arg(Symbols::kNames[cards[k]]);
        QCOMPARE(cardNames(), faces);

        // The pictures that just named their symbols must lose those names again, in the hints as
        // well as in the spoken name.
        click(button(gameWindow(), "newSpreadButton"));
        QCOMPARE(cardNames(), faceDownNames());
        QCOMPARE(leakedSymbol(), QString());
    }

    // The number of Tab presses picks the word: 0 is "Test & Train", 1 "About", 2 "Exit", and 3
    // comes back round to the first. Both Key_Return and Key_Enter appear, as Qt treats them as
    // different keys.
    void startScreenByKeyboard_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key"); // 0: a screen reader's press action
        QTest::addColumn<QString>("word");
        // clang-format off
        QTest::newRow("Test & Train, Space")            << 0 << int(Qt::Key_Space)  << "Test & Train";
        QTest::newRow("Test & Train, Enter")            << 0 << int(Qt::Key_Return) << "Test & Train";
        QTest::newRow("Test & Train, round the words")  << 3 << int(Qt::Key_Enter)  << "Test & Train";
        QTest::newRow("About, Space")                   << 1 << int(Qt::Key_Space)  << "About";
        QTest::newRow("Exit, Enter")                    << 2 << int(Qt::Key_Return) << "Exit";
        QTest::newRow("Exit, press action")             << 2 << 0                   << "Exit";
        QTest::newRow("Test & Train, press action")     << 0 << 0                   << "Test & Train";
        // clang-format on
    }

    // Focus starts on "Test & Train" unlit; Tab lights the word it reaches, as the mouse
    // would; Space, Enter or a press action runs the lit twin's press handler.
    void startScreenByKeyboard()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QString, word);
        startScreen().showInFront();
        // Keyboard focus only works in an active window, so the focus checks and key presses have
        // to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&startScreen()));
        QCOMPARE(startScreen().focusWidget(), picture(startScreen(), "testTrainWord"));
        QCOMPARE(litStartWords(), QStringList());
        // Keys go to the window and not to a chosen widget, so Qt delivers each one to whatever
        // has the focus at that moment.
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(startScreen().windowHandle(), Qt::Key_Tab);
        auto *focused = qobject_cast<PictureView *>(startScreen().focusWidget());
        QVERIFY(focused);
        QCOMPARE(focused->description(), word);
        // Just the word reached is lit: after two Tabs "Exit" is lit and "About", passed on the
        // way, is out again. With no Tab the focus is there but the word stays dark.
        QCOMPARE(litStartWords(), tabs == 0 ? QStringList() : QStringList{ word });

        // The press action goes straight to the accessible interface, with no key or mouse event
        // involved.
        if (key == 0) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(focused);
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            QTest::keyClick(startScreen().windowHandle(), Qt::Key(key));
        }

        if (word == u"Test & Train") {
            QVERIFY(gameWindow().isVisible());
            QVERIFY(nameWindow().isVisible());
            QVERIFY(startScreen().isHidden());
            QCOMPARE(litStartWords(), QStringList());
        } else if (word == u"About") {
            // The start screen stays open behind the about window, and the word that was lit to
            // get there goes out.
            QVERIFY(aboutWindow().isVisible());
            QVERIFY(startScreen().isVisible());
            QCOMPARE(litStartWords(), QStringList());
        } else {
            // "Exit" shows as both main windows being hidden; the test process itself goes on.
            QVERIFY(startScreen().isHidden());
            QVERIFY(gameWindow().isHidden());
        }
    }

    // Coming back from a game, the start screen has focus on "Test & Train" but nothing lit.
    void startScreenReturnsUnlit()
    {
        // Backtab and Tab leave the word and return to it, because it lights only when a key
        // reaches it. Without this step nothing would be lit beforehand, and the final check would
        // prove nothing.
        startScreen().showInFront();
        QVERIFY(QTest::qWaitForWindowActive(&startScreen()));
        QTest::keyClick(startScreen().windowHandle(), Qt::Key_Backtab);
        QTest::keyClick(startScreen().windowHandle(), Qt::Key_Tab);
        QCOMPARE(litStartWords(), QStringList{ "Test & Train" });
        QTest::keyClick(startScreen().windowHandle(), Qt::Key_Space);
        QVERIFY(QTest::qWaitForWindowActive(&nameWindow()));
        button(nameWindow(), "cancelButton")->click(); // "Cancle"
        // The start screen regains its focus when it becomes active. Waiting for that makes sure a
        // word lit by the returning focus would be noticed.
        QVERIFY(QTest::qWaitForWindowActive(&startScreen()));
        QCOMPARE(startScreen().focusWidget(), picture(startScreen(), "testTrainWord"));
        QCOMPARE(litStartWords(), QStringList());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
