// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/runtime/Random.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// One player's session: the dealt spread, the guesses and the scores. The windows show these
// values and forward the player's clicks here; the session log is written from them.
//
// Numbers are 32-bit and wrap as the machine does. Every change, also one cut short by an
// error, is announced by changed() once the changing call ends.
class GameModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCards = 5;
    // Every deal seeds the generator from `clock`.
    explicit GameModel(const Clock &clock) : m_random(clock) { }

    using Guess = std::optional<std::int32_t>; // a symbol code, or none yet

    struct RevealOutcome
    {
        bool scored = false;
        // The first card (1 to 5) without a guess, when that refused the reveal.
        int missingGuessCard = 0;
    };

    // Advances the spread number and deals five cards from the generator, seeded from the
    // clock at every deal. The card pictures are left as they are.
    void deal();
    void guess(int card, std::int32_t code); // card 0 to 4
    // Refuses for the first missing guess; otherwise scores the spread: hits, the session's
    // totals and the overall score (a zero card total raises "Division by zero" after the
    // hits and totals have been taken), then "Reveal cards" off, "New spread" on and the
    // cards face up. A spread counts once: revealing it again only leads on to a new spread.
    // A scored spread is announced by scored(), after changed().
    RevealOutcome reveal();
    // Guesses cleared, the spread score at 0, a new spread dealt face down.
    void newSpread();
    // A clean session: no guesses, a new spread face down shown as spread 1, both scores
    // and the totals at 0. The player's name and the buttons stay.
    void resetSession();
    // The totals start again; the scores shown stay until the next session starts.
    void clearTotals();

    void setPlayerName(const QString &name);
    // "Reveal cards" on and "New spread" off, as every way into guessing leaves them.
    void startGuessing();
    void setNewSpreadEnabled(bool enabled);

    const QString &playerName() const { return m_playerName; }
    // The spread number as the game window shows it: a spread not yet dealt reads 1.
    std::int32_t spreadNumber() const;
    std::int32_t rawSpreadNumber() const { return m_spreadNo; }
    const std::array<std::int32_t, kCards> &cards() const { return m_cards; }
    void setCards(const std::array<std::int32_t, kCards> &cards); // for tests and benchmarks
    const std::array<Guess, kCards> &guesses() const { return m_guesses; }
    std::int32_t spreadHits() const { return m_spreadHits; }
    std::int32_t spreadPercent() const;
    std::int32_t hitsTotal() const { return m_hitsTotal; }
    std::int32_t cardsTotal() const { return m_cardsTotal; }
    std::int32_t overallPercent() const { return m_overallPercent; }
    bool spreadScored() const { return m_spreadScored; }
    bool cardsFaceUp() const { return m_cardsFaceUp; }
    bool revealEnabled() const { return m_revealEnabled; }
    bool newSpreadEnabled() const { return m_newSpreadEnabled; }

signals:
    void changed();
    void scored(); // a spread was scored, after changed()

private:
    class Change;
    void dealCards();
    RevealOutcome scoreSpread();

    int m_changeDepth = 0;
    Random m_random;

    QString m_playerName;
    std::int32_t m_spreadNo = 0;
    std::array<std::int32_t, kCards> m_cards{};
    std::array<Guess, kCards> m_guesses{};
    std::int32_t m_spreadHits = 0;
    std::int32_t m_hitsTotal = 0;
    std::int32_t m_cardsTotal = 0;
    std::int32_t m_overallPercent = 0;
    bool m_spreadScored = false;
    bool m_cardsFaceUp = false;
    bool m_revealEnabled = true;
    bool m_newSpreadEnabled = true;
};
