// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SessionModel.h"

#include "support/ProgramWindows.h"
#include "FailureText.h"
#include "SoakEvent.h"

#include "support/GameDriver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

// The model keeps its own copies of the program's texts (symbol names, messages, captions) on
// purpose: it is an independent account of what the player must see, so a text changed in the
// program by mistake shows up as a difference instead of being followed silently.
const QString kLog = QStringLiteral("mid.cdk");
// checkFolder() expects this file only once m_record has an entry, whereas kLog must be in the
// folder from the start.
const QString kRecord = QStringLiteral("played.cdk");
// The position in this list is the number that stands for the symbol, from 0 for Square to 4 for
// Star. expectReveal() compares it with the dealt cards and writes it to the record, so reordering
// the list changes both.
const QStringList kSymbols = { QStringLiteral("Square"), QStringLiteral("Circle"),
                               QStringLiteral("Cross"), QStringLiteral("Waves"),
                               QStringLiteral("Star") };
const QString kNone = QStringLiteral("None");
// expect() tests for the lit names, so a keyboard press on a word has to be translated here first.
// A word with no entry would yield a handler that ends in a bare dot and matches no branch.
const QHash<QString, QString> kLitTwins = {
    { QStringLiteral("testTrainWord"), QStringLiteral("testTrainLit") },
    { QStringLiteral("aboutWord"), QStringLiteral("aboutLit") },
    { QStringLiteral("exitWord"), QStringLiteral("exitLit") }
};

// A text field of the record of play, as docs/file-formats.md escapes it.
QByteArray recordText(const QString &text)
{
    // Backslashes must be doubled first. Done last, the step would also double the backslash of an
    // escape just made, and a tab would end up as two backslashes and a "t".
    QByteArray escaped = text.toUtf8();
    escaped.replace("\\", "\\\\").replace("\t", "\\t").replace("\r", "\\r").replace("\n", "\\n");
    return escaped;
}

// The log uses the local 8-bit encoding, while recordText() uses UTF-8. An empty text gives a bare
// CR LF, which is how expectSave() builds its blank lines.
QByteArray logLine(const QString &text)
{
    return text.toLocal8Bit() + "\r\n";
}

// The name under which the folder lists a file the program created under `fileName`.
QString asListed(const QString &fileName)
{
    // The round trip through the file-name encoding applies the change a character may suffer on
    // its way to disk, so that keys of m_saved compare equal to what QDir lists.
    return QFile::decodeName(QFile::encodeName(fileName));
}

// "*" any run of characters, "?" exactly one, anything else itself.
bool wildcardMatches(QStringView pattern, QStringView name)
{
    // Ends the recursion: a used-up pattern matches only when the name is used up too.
    if (pattern.isEmpty())
        return name.isEmpty();
    if (pattern.front() == u'*') {
        // A run of stars means the same as one star, and dropping it whole saves a level of
        // recursion for each extra star.
        while (pattern.startsWith(u'*'))
            pattern = pattern.mid(1);
        // Tries each tail of the name, the empty one included, so a trailing star matches too. For
        // "*.cdk" against "mid.cdk" the tails at 0, 1 and 2 fail on the dot, and the one at 3,
        // ".cdk", matches.
        for (qsizetype skip = 0; skip <= name.size(); ++skip)
            if (wildcardMatches(pattern, name.mid(skip)))
                return true;
        return false;
    }
    // The emptiness test comes first because "?" needs a character to stand for and front() needs
    // one to read. The comparison is case-sensitive.
    return !name.isEmpty() && (pattern.front() == u'?' || pattern.front() == name.front())
            && wildcardMatches(pattern.mid(1), name.mid(1));
}

// Score labels and the log's score lines share this form, space included, as in "60 %".
QString percent(int value)
{
    return QString::number(value) + QStringLiteral(" %");
}

// Tests the caption and the counter of the spread number separately, so a stale label can be told
// from a wrong count. checkStanding() skips the overall score while m_cards is 0, so the "0 %" of
// a new session is compared here.
QString freshSessionShown()
{
    return firstFailure(
            { same(QStringLiteral("the spread number"),
                   label(gameWindow(), "spreadNumberLabel")->caption(), QStringLiteral("1")),
              holds(game().rawSpreadNumber() == 1, QStringLiteral("the spread number is not 1")),
              same(QStringLiteral("the spread score"),
                   label(gameWindow(), "spreadScoreLabel")->caption(), percent(0)),
              same(QStringLiteral("the overall score"),
                   label(gameWindow(), "overallScoreLabel")->caption(), percent(0)),
              same(QStringLiteral("the guesses"), GameDriver::guessCaptions().join(u','),
                   QStringList(5, kNone).join(u',')) });
}

// Enter presses the focused button, otherwise the window's default button.
QString enterHandler(const QString &name, ProgramWindow *window)
{
    // The cast gives null when the focus is on something other than a push button, such as an edit
    // box, or on nothing at all. Only then does the default button come into play.
    auto *button = qobject_cast<QPushButton *>(window->focusWidget());
    if (!button) {
        const auto buttons = window->findChildren<QPushButton *>();
        for (QPushButton *candidate : buttons)
            if (candidate->isDefault())
                button = candidate;
    }
    // A focused button that is disabled yields no handler; the search does not fall back to the
    // default button in that case.
    return button && button->isEnabled() && button->isVisible() ? name + u'.' + button->objectName()
                                                                : QString();
}

} // namespace

// Resets what belongs to one run of the program. m_saved and m_record are kept, because those
// files stay in the folder across a restart and checkStanding() still looks for them. Clearing
// m_expected also drops endsProgram from an earlier Exit, so a visible window is required again.
QString SessionModel::programStarted(const QList<SeenBox> &startupBoxes)
{
    m_log.clear();
    m_hits = 0;
    m_cards = 0;
    m_spreadScored = false;
    m_expected = {};
    count(QStringLiteral("program started"));
    if (!startupBoxes.isEmpty())
        return QStringLiteral("the start-up reported ") + boxesShown(startupBoxes);
    return checkStanding();
}

// Names the control the event should set off as "window.object", or gives an empty text when it
// should set off nothing. It reads the live focus, geometry and enabled state, so it has to run
// before the event is delivered.
QString SessionModel::handlerOf(const SoakEvent &event) const
{
    ProgramWindow *window = windowNamed(event.window);
    if (!window)
        return QString();
    // The child widget under the point, or null where the window has none there. Only Click and
    // Press use it.
    QWidget *hit = window->childAt(event.at);
    switch (event.act) {
    case SoakEvent::Act::Click: {
        QWidget *control = controlOf(event);
        // The point must land on the control itself or on a child inside it. If another widget
        // lies over the control at that point, the click is expected to do nothing.
        if (!control || !hit || !control->isEnabled()
            || (hit != control && !control->isAncestorOf(hit)))
            return QString();
        return event.window + u'.' + control->objectName();
    }
    case SoakEvent::Act::Press:
        // A press goes by position alone: whatever child lies there is named, with no test of
        // whether it is enabled.
        return hit ? event.window + u'.' + hit->objectName() : QString();
    case SoakEvent::Act::Enter:
        return enterHandler(event.window, window);
    case SoakEvent::Act::Key: {
        QWidget *target = keyTarget(window);
        // No other key presses a button in the model; the remaining keys may still type, which
        // expect() handles on its own.
        if (event.key != Qt::Key_Space && event.key != Qt::Key_Return)
            return QString();
        // A start-screen word pressed from the keyboard acts as its lit twin.
        if (auto *word = qobject_cast<PictureView *>(target); word && word->actsAsButton())
            return event.window + u'.' + kLitTwins.value(word->objectName());
        // Return can reach the default button while the focus is in an edit box. Space, handled
        // below, needs the focused widget itself to be a button.
        if (event.key == Qt::Key_Return)
            return enterHandler(event.window, window);
        auto *button = qobject_cast<QAbstractButton *>(target);
        return button && button->isEnabled() ? event.window + u'.' + button->objectName()
                                             : QString();
    }
    default:
        return QString();
    }
}

// Call this before the event is delivered and check() after it: captions, edit texts and the
// spread number are read here as they stand beforehand. Apart from the counts, only m_expected
// changes; m_log, the totals and the record move on in check(). A handler without a branch sets no
// further expectation, so the log, totals and record must then stay as they are.
void SessionModel::expect(const SoakEvent &event)
{
    m_expected = {};
    m_expected.handler = handlerOf(event);
    const QString &handler = m_expected.handler;
    if (!handler.isEmpty() && event.act == SoakEvent::Act::Key)
        count(QStringLiteral("pressed from the keyboard"));
    if (event.act == SoakEvent::Act::Restore)
        count(QStringLiteral("restored from the taskbar"));
    const bool typing = event.act == SoakEvent::Act::Type || event.act == SoakEvent::Act::Paste
            || event.act == SoakEvent::Act::Clear;
    const bool space = event.act == SoakEvent::Act::Key && event.key == Qt::Key_Space;
    // Changing the quantity text may raise invalid-number errors, and a space typed there counts
    // as a change. keyTarget() is asked about the order form whichever window the event is for,
    // hence the extra test of event.window.
    m_expected.quantityErrors = (typing && controlOf(event) == edit(orderForm(), "quantityEdit"))
            || (space && keyTarget(&orderForm()) == edit(orderForm(), "quantityEdit")
                && event.window == QLatin1String("orderForm"));

    if (handler == QLatin1String("gameWindow.revealButton")) {
        expectReveal();
    } else if (handler == QLatin1String("gameWindow.newSpreadButton")) {
        count(QStringLiteral("new spread"));
        m_expected.spreadScored = false;
        // Copied into the lambda because the check runs after the program has moved on: with 4
        // here, both the counter and the label must read 5 afterwards.
        const int spread = game().rawSpreadNumber();
        m_expected.after = [spread] {
            return firstFailure(
                    { holds(game().rawSpreadNumber() == spread + 1,
                            QStringLiteral("New spread did not advance the spread number")),
                      same(QStringLiteral("the spread number"),
                           label(gameWindow(), "spreadNumberLabel")->caption(),
                           QString::number(spread + 1)),
                      same(QStringLiteral("the guesses"), GameDriver::guessCaptions().join(u','),
                           QStringList(5, kNone).join(u',')) });
        };
    } else if (handler == QLatin1String("nameWindow.okButton")) {
        expectNameOk();
    } else if (handler == QLatin1String("nameWindow.cancelButton")) {
        count(QStringLiteral("name window cancelled"));
        // Cancelling clears the totals but leaves m_expected.log unset, so the log must still hold
        // what it held before.
        m_expected.resetsTotals = true;
        m_expected.after = [] {
            return firstFailure(
                    { holds(startScreen().isVisible(), QStringLiteral("no start screen")),
                      holds(!gameWindow().isVisible(), QStringLiteral("game window open")) });
        };
    } else if (handler == QLatin1String("saveSessionWindow.saveButton")) {
        expectSave();
    } else if (handler == QLatin1String("startScreen.testTrainLit")) {
        count(QStringLiteral("game opened from the start screen"));
        m_expected.after = [] {
            return holds(gameWindow().isVisible() && nameWindow().isVisible()
                                 && !startScreen().isVisible(),
                         QStringLiteral("Test & Train did not open the game and name windows"));
        };
    } else if (handler == QLatin1String("startScreen.exitLit")) {
        count(QStringLiteral("program ended"));
        // Lifts the rule in checkStanding() that at least one window is visible.
        m_expected.endsProgram = true;
        m_expected.after = [] {
            for (const ProgramWindow *form : windows().builtWindows())
                if (form && form->isVisible())
                    return QStringLiteral("the window '%1' is still visible after Exit")
                            .arg(form->windowTitle());
            return QString();
        };
    } else if (handler == QLatin1String("orderForm.printButton")) {
        expectPrint();
    } else if (handler == QLatin1String("optionsWindow.minimizeButton")) {
        count(QStringLiteral("minimised"));
    } else if (handler == QLatin1String("gameWindow.exitButton")
               || handler == QLatin1String("optionsWindow.newSessionButton")) {
        // Only counted, because asking to end a session changes no totals yet. The model resets
        // them when a save succeeds or when the name window is confirmed or cancelled.
        count(QStringLiteral("session end asked for"));
    }
}

// There are three outcomes: a spread already scored changes nothing, a missing guess gives one
// message, and otherwise the spread is scored and goes into the log, the totals and the record.
void SessionModel::expectReveal()
{
    if (m_spreadScored) {
        count(QStringLiteral("reveal of a scored spread, nothing counted"));
        const QString score = label(gameWindow(), "spreadScoreLabel")->caption();
        m_expected.after = [score] {
            return firstFailure(
                    { same(QStringLiteral("the spread score"),
                           label(gameWindow(), "spreadScoreLabel")->caption(), score),
                      holds(button(gameWindow(), "newSpreadButton")->isEnabledTo(&gameWindow()),
                            QStringLiteral("New spread not enabled after Reveal "
                                           "cards on a scored spread")) });
        };
        return;
    }
    const QStringList guesses = GameDriver::guessCaptions();
    static const QStringList ordinals = { QStringLiteral("first"), QStringLiteral("second"),
                                          QStringLiteral("third"), QStringLiteral("fourth"),
                                          QStringLiteral("fifth") };
    // Only the first missing guess is reported. With the third and fifth both at "None", the one
    // box names the third card, and returning here leaves log and totals untouched.
    for (int k = 0; k < 5; ++k) {
        if (guesses[k] == kNone) {
            count(QStringLiteral("reveal refused, guess missing"));
            m_expected.boxes = {
                { QString(), QStringLiteral("Please enter guess for %1 card.").arg(ordinals[k]) }
            };
            return;
        }
    }
    const auto dealt = GameDriver::dealtCards();
    int hits = 0;
    for (int k = 0; k < 5; ++k)
        hits += kSymbols.indexOf(guesses[k]) == dealt[k] ? 1 : 0;
    const int spread = game().rawSpreadNumber();
    count(QStringLiteral("spread scored"));
    // The whole expected log is stored, not just the addition. Three hits in spread 4 append the
    // line "4 Score: 60 %".
    m_expected.log = m_log
            + logLine(QString::number(spread) + QStringLiteral(" Score: ") + percent(hits * 20));
    // One digit per card, in dealing order. Guesses of Star, Square, Square, Circle and Waves give
    // "40013".
    QByteArray cards, guessed;
    for (int k = 0; k < 5; ++k) {
        cards += QByteArray::number(dealt[k]);
        guessed += QByteArray::number(kSymbols.indexOf(guesses[k]));
    }
    // Holds neither the two times nor the chain hash, which checkRecord() takes out of the file's
    // line before comparing. The name is escaped so that a tab in it cannot look like a field
    // separator.
    m_expected.recordLine = "spread\t" + QByteArray::number(spread) + '\t'
            + recordText(label(gameWindow(), "playerNameLabel")->caption()) + '\t' + cards + '\t'
            + guessed + '\t' + QByteArray::number(hits * 20);
    m_expected.revealedHits = hits;
    // A running total, unlike revealedHits: after spread 3 it is 15, and check() assigns it where
    // it adds the hits.
    m_expected.revealedCards = spread * 5;
    m_expected.spreadScored = true;
    m_expected.after = [hits] {
        return firstFailure(
                { same(QStringLiteral("the spread score"),
                       label(gameWindow(), "spreadScoreLabel")->caption(), percent(hits * 20)),
                  holds(!button(gameWindow(), "revealButton")->isEnabledTo(&gameWindow()),
                        QStringLiteral("Reveal cards still enabled after a reveal")) });
    };
}

void SessionModel::expectNameOk()
{
    const QString name = edit(nameWindow(), "nameEdit")->text();
    // Only a name of no characters is refused; one made of blanks starts a session.
    if (name.isEmpty()) {
        count(QStringLiteral("name refused, empty"));
        m_expected.boxes = { { QString(), QStringLiteral("Please enter your name.") } };
        return;
    }
    count(QStringLiteral("session started"));
    m_expected.spreadScored = false;
    // An empty array is not the same as leaving the log unset: it tells check() that the log is
    // emptied, while unset means unchanged.
    m_expected.log = QByteArray();
    m_expected.resetsTotals = true;
    m_expected.after = [name] {
        return firstFailure(
                { same(QStringLiteral("the player's name"),
                       label(gameWindow(), "playerNameLabel")->caption(), name),
                  freshSessionShown(),
                  holds(!nameWindow().isVisible(), QStringLiteral("the name window stays open")),
                  holds(button(gameWindow(), "revealButton")->isEnabledTo(&gameWindow()),
                        QStringLiteral("Reveal cards disabled in a new session")) });
    };
}

// Gives the listed name of a file that stands in the way of saving under `fileName`, or an empty
// text when the name is free. An exact match is tried before wildcards, so expectSave() can tell
// from the result which of the two it was.
QString SessionModel::existingMatch(const QString &fileName) const
{
    if (fileName.contains(QLatin1Char('/')))
        return QString(); // the soak makes no folders
    if (m_saved.contains(asListed(fileName)))
        return asListed(fileName);
    if (!fileName.contains(QLatin1Char('*')) && !fileName.contains(QLatin1Char('?')))
        return QString();
    if (wildcardMatches(fileName, kLog))
        return kLog;
    if (!m_record.isEmpty() && wildcardMatches(fileName, kRecord))
        return kRecord;
    // Any one match is enough to refuse the save. "s?.txt" is taken, for instance, once "s1.txt"
    // has been saved.
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
        if (wildcardMatches(fileName, it.key()))
            return it.key();
    return QString();
}

// The order of the tests matters: a taken name is refused first, then a name with "/" fails for
// want of its folder, and only what is left counts as saved. existingMatch() gives nothing for
// names with "/", so these reach the second test.
void SessionModel::expectSave()
{
    const QString name = edit(saveSessionWindow(), "sessionNameEdit")->text();
    // An empty session name is not refused here: it gives the file ".txt", which checkFolder() can
    // see because it lists hidden files too.
    const QString fileName = name + QStringLiteral(".txt");
    const auto staysOpen = [] {
        return holds(saveSessionWindow().isVisible(),
                     QStringLiteral("the session-name window closed"));
    };
    if (const QString taken = existingMatch(fileName); !taken.isEmpty()) {
        count(QStringLiteral("save refused, name taken"));
        m_expected.boxes = {
            { QString(),
              QStringLiteral("Session ") + name
                      + QStringLiteral(
                              " exists. Please find another name, or delete old session.") }
        };
        // checkBoxes() uses this text when no box appeared at all. An exact match means the
        // earlier session has been replaced, while a wildcard match only means that the refusal
        // did not come.
        m_expected.missingBoxMeans = taken == asListed(fileName)
                ? QStringLiteral("saving under the name %1 was not refused although %2 is in "
                                 "the folder: the session saved there before is replaced")
                          .arg(quotedText(name), quotedText(taken))
                : QStringLiteral("saving under the name %1 was not refused although %2 in the "
                                 "folder matches %3")
                          .arg(quotedText(name), quotedText(taken), quotedText(fileName));
        m_expected.after = staysOpen;
        return;
    }
    // Such a name starts with a folder that does not exist, so the program must report an error
    // and keep the session as it is, with log and totals unchanged.
    if (name.contains(QLatin1Char('/'))) {
        count(QStringLiteral("save failed, no such folder"));
        m_expected.boxes = { { QString(), QStringLiteral("Cannot create file ") + fileName + u'.',
                               QMessageBox::Critical } };
        m_expected.after = staysOpen;
        return;
    }
    count(QStringLiteral("session saved"));
    m_expected.spreadScored = false;
    // The time goes into a text that is compared byte for byte, so the clock must still show the
    // same time, as longTime() prints it, when the program writes its summary.
    const QDateTime now = services().clock.now();
    const QString summary = label(gameWindow(), "playerNameLabel")->caption()
            + QStringLiteral(" has scored ") + label(gameWindow(), "overallScoreLabel")->caption()
            + QStringLiteral(" overall. Time: ") + services().regional.longTime(now)
            + QStringLiteral(". Date ") + services().regional.shortDate(now) + u'.';
    // The log and the saved file must both end with these lines: check() makes this the new m_log,
    // compares the saved file with it, and checkStanding() then compares the log with it as well.
    m_expected.log = m_log + logLine(QString()) + logLine(summary) + logLine(QString())
            + logLine(QStringLiteral("Printet by Clairdeck 1.0."));
    m_expected.savedFile = asListed(fileName);
    // The saved file's hash is added once its bytes are known.
    m_expected.recordLine = "saved\t"
            + recordText(label(gameWindow(), "playerNameLabel")->caption()) + '\t'
            + recordText(name) + '\t';
    m_expected.resetsTotals = true;
    // Read before the save and copied into the lambda, so the check goes by the choice that was in
    // force when the event was sent.
    const bool newSession = windows().afterSession() == Program::AfterSession::NameWindow;
    m_expected.after = [newSession] {
        const QString next = newSession
                ? holds(nameWindow().isVisible(),
                        QStringLiteral("no name window after saving for a new session"))
                : holds(startScreen().isVisible() && !gameWindow().isVisible(),
                        QStringLiteral("no start screen after saving"));
        return firstFailure({ same(QStringLiteral("the player's name"),
                                   label(gameWindow(), "playerNameLabel")->caption(), QString()),
                              freshSessionShown(),
                              holds(!saveSessionWindow().isVisible(),
                                    QStringLiteral("the session-name window stays open")),
                              next });
    };
}

void SessionModel::expectPrint()
{
    // The order of the list is the order in which the fields are tested. With street and city both
    // empty, only the message about the street is expected.
    const QList<QPair<QLineEdit *, QString>> required = {
        { edit(orderForm(), "nameEdit"), QStringLiteral("Please enter your name.") },
        { edit(orderForm(), "streetEdit"), QStringLiteral("Please enter your street name.") },
        { edit(orderForm(), "cityEdit"), QStringLiteral("Please enter your City/state name.") },
        { edit(orderForm(), "postCodeEdit"), QStringLiteral("Please enter your postcode.") },
        { edit(orderForm(), "countryEdit"), QStringLiteral("Please enter your country name.") },
        { edit(orderForm(), "emailEdit"), QStringLiteral("Please enter your Email address.") }
    };
    // Inside the loop `edit` is the line edit from the pair and hides the helper function of the
    // same name.
    for (const auto &[edit, message] : required) {
        if (edit->text().isEmpty()) {
            count(QStringLiteral("order refused, field empty"));
            m_expected.boxes = { { QString(), message } };
            return;
        }
    }
    count(QStringLiteral("order sent to the printer"));
    // Whether printing works depends on the machine, so no exact list of boxes can be given;
    // checkBoxes() accepts silence or one known printer error.
    m_expected.printing = true;
    m_expected.after = [] {
        return holds(!printingNotice().isVisible(),
                     QStringLiteral("the printing notice stays open"));
    };
}

QString SessionModel::checkBoxes(const QList<SeenBox> &boxes) const
{
    bool expected = true;
    // Any number of these errors passes, none included, since one typed text may raise several or
    // not a single one. Each must be critical and read like "'12x' is not a valid integer value."
    if (m_expected.quantityErrors) {
        for (const SeenBox &box : boxes)
            expected = expected && box.icon == QMessageBox::Critical && box.text.startsWith(u'\'')
                    && box.text.endsWith(QStringLiteral("' is not a valid integer value."));
    } else if (m_expected.printing) {
        static const QStringList printerErrors = {
            QStringLiteral("There is no default printer currently selected."),
            QStringLiteral("Printer selected is not valid.")
        };
        expected = boxes.isEmpty()
                || (boxes.size() == 1 && boxes[0].icon == QMessageBox::Critical
                    && printerErrors.contains(boxes[0].text));
    } else {
        // The sizes are compared first, and the loop stops once `expected` is false, so the index
        // never runs past the end of m_expected.boxes.
        expected = boxes.size() == m_expected.boxes.size();
        for (qsizetype i = 0; expected && i < boxes.size(); ++i)
            expected = boxes[i].text == m_expected.boxes[i].text
                    && boxes[i].icon == m_expected.boxes[i].icon;
    }
    if (expected)
        return QString();
    // The special text fits only when nothing was shown. A box with the wrong words or icon gets
    // the general message below, which quotes both sides.
    if (boxes.isEmpty() && !m_expected.missingBoxMeans.isEmpty())
        return m_expected.missingBoxMeans;
    return QStringLiteral("message boxes: seen %1, expected %2")
            .arg(boxesShown(boxes),
                 m_expected.quantityErrors     ? QStringLiteral("only invalid-number errors")
                         : m_expected.printing ? QStringLiteral("none or one printer error")
                                               : boxesShown(m_expected.boxes));
}

// Call this once the event has been handled, with the boxes it raised. The boxes are judged first,
// and a mismatch returns before the model has moved on. Then the expected changes are applied, and
// last the program is compared with the new state.
QString SessionModel::check(const QList<SeenBox> &boxes)
{
    const QString boxFailure = checkBoxes(boxes);
    if (!boxFailure.isEmpty())
        return boxFailure;
    // This has to come before the record line and the saved file below, as both are made from the
    // new m_log.
    if (m_expected.log)
        m_log = *m_expected.log;
    if (m_expected.resetsTotals) {
        m_hits = 0;
        m_cards = 0;
    }
    // Hits are added but cards are replaced, because revealedCards already covers the whole
    // session. With 4 hits so far, a third spread with 3 hits leads to 7 hits in 15 cards.
    if (m_expected.revealedHits) {
        m_hits += *m_expected.revealedHits;
        m_cards = m_expected.revealedCards;
    }
    if (m_expected.spreadScored)
        m_spreadScored = *m_expected.spreadScored;
    // A "saved" line was left ending in a tab, and the hash of the session's bytes completes it
    // here. A "spread" line is complete already and gets nothing added.
    if (!m_expected.recordLine.isEmpty())
        m_record.append(
                m_expected.recordLine
                + (m_expected.savedFile.isEmpty()
                           ? QByteArray()
                           : QCryptographicHash::hash(m_log, QCryptographicHash::Sha256).toHex()));
    if (!m_expected.savedFile.isEmpty()) {
        m_saved.insert(m_expected.savedFile, m_log);
        const QByteArray saved = fileBytes(m_expected.savedFile);
        // The message quotes only the last 300 bytes of each side, which is where the closing
        // summary stands.
        if (saved != m_log)
            return QStringLiteral("the saved session %1 holds '%2', expected '%3'")
                    .arg(m_expected.savedFile, shown(saved.right(300)), shown(m_log.right(300)));
    }
    if (m_expected.after) {
        const QString failure = m_expected.after();
        if (!failure.isEmpty())
            return failure;
    }
    return checkStanding();
}

// What must hold after each event, whatever it was: buttons, captions, log, totals, folder, record
// and a visible window. It changes nothing and returns the first difference it finds.
QString SessionModel::checkStanding() const
{
    // isEnabledTo() leaves out the state of the game window itself, so the buttons are judged by
    // their own setting even while that window as a whole is disabled.
    const bool reveal = button(gameWindow(), "revealButton")->isEnabledTo(&gameWindow());
    const bool newSpread = button(gameWindow(), "newSpreadButton")->isEnabledTo(&gameWindow());
    // Exactly one of the two may be enabled: a spread is either waiting to be revealed or already
    // scored.
    if (reveal == newSpread)
        return QStringLiteral("\"Reveal cards\" and \"New spread\" are both %1")
                .arg(reveal ? QStringLiteral("enabled") : QStringLiteral("disabled"));

    for (const QString &guess : GameDriver::guessCaptions())
        if (guess != kNone && !kSymbols.contains(guess))
            return QStringLiteral("a guess label reads '%1'").arg(guess);
    const QString spread = same(QStringLiteral("the spread number shown"),
                                label(gameWindow(), "spreadNumberLabel")->caption(),
                                QString::number(game().rawSpreadNumber()));
    if (!spread.isEmpty())
        return spread;

    const QByteArray log = fileBytes(kLog);
    if (log != m_log) {
        // Ends at the first differing byte, or at the length of the shorter text when one is
        // merely the beginning of the other.
        qsizetype at = 0;
        while (at < log.size() && at < m_log.size() && log[at] == m_log[at])
            ++at;
        // Starts the excerpt up to 120 bytes before the difference, so a difference at 500 shows
        // bytes 380 to 619, and one at 50 shows the text from its beginning.
        const qsizetype from = qMax<qsizetype>(0, at - 120);
        return QStringLiteral("the log differs from the model at byte %1 (of %2, expected %3):\n"
                              "    log:      ...%4\n    expected: ...%5")
                .arg(at)
                .arg(log.size())
                .arg(m_log.size())
                .arg(shown(log.mid(from, 240)), shown(m_log.mid(from, 240)));
    }

    if (game().hitsTotal() != m_hits || game().cardsTotal() != m_cards)
        return QStringLiteral("hits total %1 and cards total %2, expected %3 and %4")
                .arg(game().hitsTotal())
                .arg(game().cardsTotal())
                .arg(m_hits)
                .arg(m_cards);
    // Guards the division, as no cards have been counted before the first reveal of a session.
    if (m_cards > 0) {
        // Integer division drops the fraction: 7 hits in 15 cards are 46 percent, not 47.
        const int overall = m_hits * 100 / m_cards;
        if (game().overallPercent() != overall)
            return QStringLiteral("the overall score is %1, expected %2 (%3 hits in %4 cards)")
                    .arg(game().overallPercent())
                    .arg(overall)
                    .arg(m_hits)
                    .arg(m_cards);
        const QString shownOverall =
                same(QStringLiteral("the overall score"),
                     label(gameWindow(), "overallScoreLabel")->caption(), percent(overall));
        if (!shownOverall.isEmpty())
            return shownOverall;
    }

    const QString folder = checkFolder();
    if (!folder.isEmpty())
        return folder;
    const QString record = checkRecord();
    if (!record.isEmpty())
        return record;

    if (!m_expected.endsProgram) {
        bool anyVisible = false;
        // The list of windows can hold null entries, hence the test before each use.
        for (const ProgramWindow *form : windows().builtWindows())
            anyVisible = anyVisible || (form && form->isVisible());
        if (!anyVisible)
            return QStringLiteral("no window of the program is visible, and it has not ended");
    }
    return QString();
}

QString SessionModel::checkFolder() const
{
    // Hidden entries and folders are listed as well, so a stray one of either kind is reported.
    QStringList found = QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                  | QDir::NoDotAndDotDot);
    QStringList expected = m_saved.keys();
    expected << kLog;
    if (!m_record.isEmpty())
        expected << kRecord;
    // Both lists are sorted so that the comparison does not depend on the order in which the
    // folder or m_saved gives the names.
    found.sort();
    expected.sort();
    if (found == expected)
        return QString();
    QStringList unexpected, missing;
    for (const QString &name : found)
        if (!expected.contains(name))
            unexpected << u'\'' + name + u'\'';
    for (const QString &name : expected)
        if (!found.contains(name))
            missing << u'\'' + name + u'\'';
    // Both lists go into a single arg() call, so a file name that contains "%2" is not taken for a
    // placeholder.
    return QStringLiteral("the folder holds unexpected files [%1] and lacks [%2]")
            .arg(unexpected.join(QStringLiteral(", ")), missing.join(QStringLiteral(", ")));
}

// Every line chained to the one before it by SHA-256, and saying what the model expects; the
// times only in their form.
QString SessionModel::checkRecord() const
{
    // With no entries expected there is nothing to read; if a record file has appeared all the
    // same, checkFolder() reports it.
    if (m_record.isEmpty())
        return QString();
    QList<QByteArray> lines = fileBytes(kRecord).split('\n');
    // Splitting a text that ends with a line end leaves an empty last element. It is required here
    // and then removed, so that only real lines are counted.
    if (lines.isEmpty() || !lines.back().isEmpty())
        return QStringLiteral("the record of play does not end with a line end");
    lines.removeLast();
    // The extra line is the header, which has no entry in m_record.
    if (lines.size() != m_record.size() + 1)
        return QStringLiteral("the record of play holds %1 lines, expected %2")
                .arg(lines.size())
                .arg(m_record.size() + 1);
    static const QRegularExpression time(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"));
    // The first line has none before it, so its chain starts from a fixed text as long as a
    // SHA-256 in hex.
    QByteArray previous(64, '0');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (!line.endsWith('\r'))
            return QStringLiteral("record line %1 does not end with CR LF").arg(i + 1);
        line.chop(1);
        // The hash is the last field, so the last tab separates it from the text it covers.
        const qsizetype tab = line.lastIndexOf('\t');
        const QByteArray text = line.left(tab);
        const QByteArray hash = line.mid(tab + 1);
        // Each hash covers the previous line's hash, a tab and this line's text without the tab
        // before its own hash. Changing, dropping or swapping lines therefore breaks the chain at
        // the first line affected.
        if (tab < 0
            || hash
                    != QCryptographicHash::hash(previous + '\t' + text, QCryptographicHash::Sha256)
                               .toHex())
            return QStringLiteral("record line %1 is not chained to the one before it: '%2'")
                    .arg(i + 1)
                    .arg(shown(line));
        previous = hash;
        QList<QByteArray> fields = text.split('\t');
        // Stays empty for a line with three fields or fewer, so such a line fails the comparison
        // below and is reported.
        QByteArray said;
        if (i == 0) {
            said = text;
        } else if (fields.size() > 3) {
            for (int k = 1; k <= 2; ++k)
                if (!time.match(QString::fromLatin1(fields[k])).hasMatch())
                    return QStringLiteral("record line %1 has the time '%2'")
                            .arg(i + 1)
                            .arg(shown(fields[k]));
            // Leaves out fields 1 and 2, the times, which gives the line the form that
            // expectReveal() and expectSave() put into recordLine.
            said = fields[0] + '\t' + fields.mid(3).join('\t');
        }
        const QByteArray expected = i == 0 ? QByteArray("clairdeck-record\t1") : m_record[i - 1];
        if (said != expected)
            return QStringLiteral("record line %1 says '%2', expected '%3'")
                    .arg(i + 1)
                    .arg(shown(said), shown(expected));
    }
    return QString();
}

// check() compares a saved file only at the moment of saving, and checkFolder() looks at names
// alone, so a later change to the contents shows up only here. Each call reads all the saved files
// again, so its cost grows with their number.
QString SessionModel::checkSavedSessions() const
{
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
        if (fileBytes(it.key()) != it.value())
            return QStringLiteral("the saved session '%1' has changed since it was saved")
                    .arg(it.key());
    return QString();
}
