// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessible objects that the web page mirrors for screen readers (web/AccessibleTree),
// read and acted on here on the desktop's program, as the page reads and acts: by role and
// name only.
#include "support/GameDriver.h"

#include "game/Symbols.h"
#include "support/ProgramWindows.h"
#include "web/AccessibleTree.h"

#include <QJsonObject>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace GameDriver;

namespace {

// The first node of that role (and name, unless null) under `nodes`, depth first, or an empty
// object.
QJsonObject findNode(const QJsonArray &nodes, const QString &role, const QString &name = {})
{
    // A node is tested before its children, so an outer match wins over one nested inside it.
    // Without a name the default null string matches on role alone, while an empty but non-null
    // name would match only nodes whose name is empty.
    for (const QJsonValue &value : nodes) {
        const QJsonObject node = value.toObject();
        if (node.value("role").toString() == role
            && (name.isNull() || node.value("name").toString() == name))
            return node;
        const QJsonObject found = findNode(node.value("children").toArray(), role, name);
        if (!found.isEmpty())
            return found;
    }
    // The empty object stands for "not found", so callers test isEmpty() where the difference
    // matters.
    return {};
}

// Only top-level windows are compared, and the first with the caption wins. Each call reads the
// tree anew, so a caller sees the state after its last action, whereas a node kept from earlier
// stays as it was.
QJsonObject shownWindow(const QString &caption)
{
    for (const QJsonValue &window : AccessibleTree::shownWindows())
        if (window.toObject().value("name").toString() == caption)
            return window.toObject();
    return {};
}

// A node without an "id", such as the empty object of a failed search, gives 0.
QAccessible::Id idOf(const QJsonObject &node)
{
    return QAccessible::Id(node.value("id").toInteger());
}

// A node without "states" reads as an empty array and so has no state.
bool hasState(const QJsonObject &node, const char *state)
{
    return node.value("states").toArray().contains(QLatin1String(state));
}

// The texts the window reads, depth first.
QStringList textsOf(const QJsonArray &nodes)
{
    QStringList texts;
    for (const QJsonValue &value : nodes) {
        const QJsonObject node = value.toObject();
        if (node.value("role").toString() == u"text")
            texts << node.value("name").toString();
        // A node's own text goes in before those of its children, which keeps a label ahead of the
        // value that follows it; textAfter depends on this order.
        texts << textsOf(node.value("children").toArray());
    }
    return texts;
}

// A value is found as the text right after the first occurrence of its label: with "Name:"
// followed by "Anna", asking for "Name:" gives "Anna". A label that is absent or comes last gives
// a null string.
QString textAfter(const QJsonObject &window, const QString &label)
{
    const QStringList texts = textsOf(window.value("children").toArray());
    const qsizetype at = texts.indexOf(label);
    return at < 0 || at + 1 >= texts.size() ? QString() : texts[at + 1];
}

// Presses a control of the window by role and name, as the page does.
void press(const QString &caption, const QString &name, const QString &role = "button")
{
    const QJsonObject control =
            findNode(shownWindow(caption).value("children").toArray(), role, name);
    // A failed check here normally returns from press alone; the calling test is marked as failed
    // but runs on.
    QVERIFY2(!control.isEmpty(),
             qPrintable(QStringLiteral("no %1 \"%2\" in \"%3\"").arg(role, name, caption)));
    QVERIFY(AccessibleTree::act(idOf(control)));
}

} // namespace

// Each test drives a program of its own, made in init and destroyed in cleanup, so no test sees
// windows or scores left by another.
class AccessibleTreeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;

    // From the start screen into the game by the tree alone: "Test & Train", the name, "Ok".
    void startGame()
    {
        startScreen().showInFront();
        // The focus checked below is only reported once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&startScreen()));
        const QJsonObject start = AccessibleTree::shownWindows().first().toObject();
        QCOMPARE(start.value("role").toString(), QStringLiteral("dialog"));
        QCOMPARE(start.value("name").toString(), QStringLiteral("Clairdeck 1.0"));
        const QJsonObject word =
                findNode(start.value("children").toArray(), "button", "Test & Train");
        QVERIFY(hasState(word, "focused"));
        QVERIFY(!findNode(start.value("children").toArray(), "img", "Clairdeck").isEmpty());
        press("Clairdeck 1.0", "Test & Train");
        QTRY_VERIFY(nameWindow().isVisible());

        const QJsonObject nameBox =
                findNode(shownWindow("Name").value("children").toArray(), "textbox");
        QVERIFY(AccessibleTree::setValue(idOf(nameBox), "Anna"));
        // The tree is read again because nameBox is a copy made before the text was set.
        QCOMPARE(
                findNode(shownWindow("Name").value("children").toArray(), "textbox").value("value"),
                QStringLiteral("Anna"));
        press("Name", "Ok");
        QTRY_VERIFY(!nameWindow().isVisible());
        QCOMPARE(textAfter(shownWindow("Clairdeck 1.0..."), "Name:"), QStringLiteral("Anna"));
    }

private slots:
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        QVERIFY(m_program->startupBoxes().isEmpty());
    }
    void cleanup() { m_program.reset(); }

    // A spread by the tree: guesses by name, a missing guess refused by an alert that blocks
    // the game window (its controls cannot be pressed behind it), the score and the faces.
    void playsASpread()
    {
        // This leaves the program in the game window with no guesses made.
        startGame();
        const QString game = QStringLiteral("Clairdeck 1.0...");
        // A new spread is refused until the current one has been revealed; the same press succeeds
        // at the end of this test.
        QVERIFY(!AccessibleTree::act(idOf(
                findNode(shownWindow(game).value("children").toArray(), "button", "New spread"))));
        // Five guesses of which two match the dealt cards, which gives the 40 % expected below.
        // Only the first four are entered for now.
        const auto codes = guessesWithHits(2);
        for (int k = 0; k < 4; ++k)
            press(game, QStringLiteral("%1, card %2").arg(Symbols::kNames[codes[k]]).arg(k + 1));
        QTRY_COMPARE(guessCaptions().mid(0, 4),
                     QStringList({ Symbols::kNames[codes[0]], Symbols::kNames[codes[1]],
                                   Symbols::kNames[codes[2]], Symbols::kNames[codes[3]] }));

        // Inside the box's own loop: what the tree says while it stands, then its OK.
        QJsonArray whileBoxStands;
        QString caption;
        // Both flags start at the value that fails the checks below, so the test cannot pass if
        // the timer never finds the box.
        bool revealPressedBehind = true;
        bool okPressed = false;
        QTimer poll;
        poll.setInterval(5);
        // The press that opens the box may not return until the box closes, so the timer has to do
        // the reading and pressing meanwhile. Once whileBoxStands is filled, later ticks return at
        // once.
        connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !whileBoxStands.isEmpty())
                return;
            // The tree is saved before anything is pressed, so the checks made after the box has
            // gone still see it as it stood.
            whileBoxStands = AccessibleTree::shownWindows();
            caption = box->windowTitle();
            const QJsonObject reveal = findNode(whileBoxStands, "button", "Reveal cards");
            revealPressedBehind = AccessibleTree::act(idOf(reveal));
            const QJsonObject alert = findNode(whileBoxStands, "alertdialog");
            okPressed = AccessibleTree::act(
                    idOf(findNode(alert.value("children").toArray(), "button", "OK")));
            // Closing the box by other means ends its loop, so that a failed press shows up as a
            // failed check instead of a hang.
            if (!okPressed)
                box->reject();
        });
        // The timer must be running before the press that opens the box.
        poll.start();
        press(game, "Reveal cards");
        QTRY_VERIFY(!whileBoxStands.isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        poll.stop();

        QVERIFY(okPressed);
        const QJsonObject alert = findNode(whileBoxStands, "alertdialog");
        QCOMPARE(alert.value("name").toString(), caption);
        QCOMPARE(alert.value("value").toString(),
                 QStringLiteral("Please enter guess for fifth card."));
        QVERIFY(textsOf(alert.value("children").toArray())
                        .contains(alert.value("value").toString()));
        const auto gameWhileBlocked = std::find_if(
                whileBoxStands.begin(), whileBoxStands.end(), [&](const QJsonValue &window) {
                    return window.toObject().value("name").toString() == game;
                });
        // The iterator must be checked before it is dereferenced on the next line.
        QVERIFY(gameWhileBlocked != whileBoxStands.end());
        QVERIFY(gameWhileBlocked->toObject().value("blocked").toBool());
        QVERIFY(!revealPressedBehind);
        // An unblocked window lacks the key altogether, rather than holding false.
        QVERIFY(!shownWindow(game).contains("blocked"));
        // The refused reveal has scored nothing.
        QCOMPARE(textAfter(shownWindow(game), "This spread:"), QStringLiteral("0 %"));

        press(game, QStringLiteral("%1, card 5").arg(Symbols::kNames[codes[4]]));
        press(game, "Reveal cards");
        // Two hits in five cards make 40 %; with a single spread played, the session's figure is
        // the same.
        QTRY_COMPARE(textAfter(shownWindow(game), "This spread:"), QStringLiteral("40 %"));
        QCOMPARE(textAfter(shownWindow(game), "Session overall:"), QStringLiteral("40 %"));
        const auto cards = dealtCards();
        for (int k = 0; k < 5; ++k)
            QVERIFY(!findNode(shownWindow(game).value("children").toArray(), "img",
                              QStringLiteral("Card %1, %2")
                                      .arg(k + 1)
                                      .arg(Symbols::kNames[cards[k]]))
                             .isEmpty());
        QVERIFY(AccessibleTree::act(idOf(
                findNode(shownWindow(game).value("children").toArray(), "button", "New spread"))));
        QTRY_COMPARE(textAfter(shownWindow(game), "Session spread:"), QStringLiteral("2"));
    }

    // A combo box opened by its press, and a choice in its list taken as a click takes it.
    void choosesInAComboBox()
    {
        orderForm().showInFront();
        QVERIFY(QTest::qWaitForWindowActive(&orderForm()));
        const QString caption = orderForm().windowTitle();
        const QJsonObject box =
                findNode(shownWindow(caption).value("children").toArray(), "combobox");
        QCOMPARE(box.value("value").toString(), QStringLiteral("U.S. Dollars"));
        QVERIFY(AccessibleTree::act(idOf(box)));
        QJsonObject choice;
        // The assignment sits inside the condition so that each retry searches afresh and choice
        // ends up holding the option found. The search covers all shown windows, not just the
        // form.
        QTRY_VERIFY(!(choice = findNode(AccessibleTree::shownWindows(), "option",
                                        "Danske Kroner (Danish currency)"))
                             .isEmpty());
        QVERIFY(AccessibleTree::act(idOf(choice)));
        QTRY_COMPARE(findNode(shownWindow(caption).value("children").toArray(), "combobox")
                             .value("value")
                             .toString(),
                     QStringLiteral("Danske Kroner (Danish currency)"));
        // Taking the choice also closes the list: no window offers an option any more.
        QTRY_VERIFY(findNode(AccessibleTree::shownWindows(), "option").isEmpty());
    }

    // What is gone or takes nothing refuses: an id no object has, a text into a button.
    void refusesWhatCannotBeDone()
    {
        startScreen().showInFront();
        QVERIFY(QTest::qWaitForWindowActive(&startScreen()));
        const QJsonObject word = findNode(AccessibleTree::shownWindows(), "button", "Test & Train");
        QVERIFY(!AccessibleTree::setValue(idOf(word), "Anna"));
        // The button exists and can be pressed, so it is the unknown action name that is refused.
        QVERIFY(!AccessibleTree::act(idOf(word), "No such action"));
        QVERIFY(!AccessibleTree::act(QAccessible::Id(0x7ffffff0)));
        QVERIFY(!AccessibleTree::setValue(QAccessible::Id(0x7ffffff0), "Anna"));
        // None of the refused calls pressed the button, so the start screen still stands.
        QVERIFY(startScreen().isVisible());
    }
};

// Q_OBJECT is used in a .cpp file, so moc's output for the class has to be included here, after
// its definition.
QTEST_MAIN(AccessibleTreeTest)
#include "tst_accessibletree.moc"
