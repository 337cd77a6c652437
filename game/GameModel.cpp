// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameModel.h"

#include "game/Symbols.h"
#include "platform/runtime/Conversions.h"

// Announces the change when the outermost changing call ends, also by an exception, so that
// the windows show what took effect before an error.
class GameModel::Change
{
public:
    explicit Change(GameModel &model) : m_model(model) { ++m_model.m_changeDepth; }
    ~Change()
    {
        if (--m_model.m_changeDepth == 0)
            emit m_model.changed();
    }
    Change(const Change &) = delete;
    Change &operator=(const Change &) = delete;

private:
    GameModel &m_model;
};

void GameModel::dealCards()
{
    m_spreadNo = wrappingAdd(m_spreadNo, 1);
    m_spreadScored = false;
    // Reseeding at every deal, so two deals in the same millisecond give the same spread.
    m_random.randomize();
    for (std::int32_t &card : m_cards)
        card = m_random.next(Symbols::kCount);
}

void GameModel::deal()
{
    const Change change(*this);
    dealCards();
}

void GameModel::guess(int card, std::int32_t code)
{
    const Change change(*this);
    m_guesses.at(static_cast<size_t>(card)) = code;
}

GameModel::RevealOutcome GameModel::reveal()
{
    RevealOutcome outcome;
    {
        const Change change(*this);
        outcome = scoreSpread();
    }
    // Once the windows show the score, so that a log that cannot be written is reported over
    // the spread it failed to record.
    if (outcome.scored)
        emit scored();
    return outcome;
}

GameModel::RevealOutcome GameModel::scoreSpread()
{
    // Exit and New session give "Reveal cards" back while a scored spread still lies face up;
    // pressing it then leads on to a new spread, as a reveal does, and counts nothing again.
    if (m_spreadScored) {
        m_revealEnabled = false;
        m_newSpreadEnabled = true;
        return {};
    }
    for (int k = 0; k < kCards; ++k)
        if (!m_guesses[static_cast<size_t>(k)])
            return { false, k + 1 };

    std::int32_t hits = 0;
    for (size_t k = 0; k < m_cards.size(); ++k)
        if (*m_guesses[k] == m_cards[k])
            ++hits;
    m_spreadHits = hits;
    m_cardsTotal = wrappingMul(m_spreadNo, 5);
    m_hitsTotal = wrappingAdd(m_hitsTotal, hits);
    // Multiplication first, remainder dropped: 7 hits in 15 cards give 46.
    m_overallPercent = checkedDivide(wrappingMul(m_hitsTotal, 100), m_cardsTotal);
    m_spreadScored = true;
    m_revealEnabled = false;
    m_newSpreadEnabled = true;
    m_cardsFaceUp = true;
    return { true, 0 };
}

void GameModel::newSpread()
{
    const Change change(*this);
    m_newSpreadEnabled = false;
    m_revealEnabled = true;
    m_spreadHits = 0;
    m_guesses.fill(std::nullopt);
    dealCards();
    m_cardsFaceUp = false;
}

void GameModel::resetSession()
{
    const Change change(*this);
    m_spreadHits = 0;
    m_guesses.fill(std::nullopt);
    dealCards();
    m_cardsFaceUp = false;
    // Dealing advanced the spread number; a fresh session always starts at spread 1.
    m_spreadNo = 1;
    m_overallPercent = 0;
    m_hitsTotal = 0;
    m_cardsTotal = 0;
}

void GameModel::clearTotals()
{
    const Change change(*this);
    m_hitsTotal = 0;
    m_cardsTotal = 0;
}

void GameModel::setPlayerName(const QString &name)
{
    const Change change(*this);
    m_playerName = name;
}

void GameModel::startGuessing()
{
    const Change change(*this);
    m_revealEnabled = true;
    m_newSpreadEnabled = false;
}

void GameModel::setNewSpreadEnabled(bool enabled)
{
    const Change change(*this);
    m_newSpreadEnabled = enabled;
}

void GameModel::setCards(const std::array<std::int32_t, kCards> &cards)
{
    const Change change(*this);
    m_cards = cards;
}

std::int32_t GameModel::spreadNumber() const
{
    return m_spreadNo == 0 ? 1 : m_spreadNo;
}

std::int32_t GameModel::spreadPercent() const
{
    return m_spreadHits * 20;
}
