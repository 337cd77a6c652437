// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/ProgramWindows.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>

struct SoakEvent;

// What the program must have done, worked out independently of it: the log's bytes from the
// reveals, session starts and saves seen so far, the saved sessions and their bytes, the
// record of play's lines, and the session's hits and cards. After every event it checks the event's
// own effects and the rules that always hold.
class SessionModel
{
public:
    // The program has just started in the folder: the log is empty, no spread is scored.
    // Returns a failure, or an empty text.
    QString programStarted(const QList<SeenBox> &startupBoxes);

    // Before the event, from the program's state as it stands: what the event must do.
    void expect(const SoakEvent &event);
    // After it. Returns a failure, or an empty text.
    QString check(const QList<SeenBox> &boxes);
    // The last event ended the program ("Exit" on the start screen).
    bool programEnded() const { return m_expected.endsProgram; }

    // Every saved session still holds the bytes it was saved with.
    QString checkSavedSessions() const;
    // How often each kind of outcome happened, for the run's summary.
    const QMap<QString, int> &tally() const { return m_tally; }

private:
    struct Expectation
    {
        QString handler; // "gameWindow.revealButton" when the event runs that handler
        QList<SeenBox> boxes;
        QString missingBoxMeans; // what it means when the expected box does not come
        bool quantityErrors = false; // any number of invalid-number reports
        bool printing = false; // no box, or one printer error
        std::optional<QByteArray> log;
        QString savedFile;
        QByteArray recordLine; // what the record's new line says after its times, if any
        bool resetsTotals = false;
        std::optional<int> revealedHits;
        int revealedCards = 0; // the cards total after the reveal
        std::optional<bool> spreadScored; // whether the spread on the table is scored after
        std::function<QString()> after;
        bool endsProgram = false;
    };

    QString handlerOf(const SoakEvent &event) const;
    void expectReveal();
    void expectNameOk();
    void expectSave();
    void expectPrint();
    // The file in the folder that makes the program refuse this name, or an empty text.
    QString existingMatch(const QString &fileName) const;
    QString checkBoxes(const QList<SeenBox> &boxes) const;
    QString checkStanding() const;
    QString checkFolder() const;
    QString checkRecord() const;
    void count(const QString &outcome) { ++m_tally[outcome]; }

    QByteArray m_log;
    QMap<QString, QByteArray> m_saved; // file name as the folder lists it -> bytes
    // The record's lines after the header, each its kind and its fields after the two times;
    // the record outlives a start of the program.
    QList<QByteArray> m_record;
    int m_hits = 0;
    int m_cards = 0;
    bool m_spreadScored = false; // a scored spread is never counted again
    Expectation m_expected;
    QMap<QString, int> m_tally;
};
