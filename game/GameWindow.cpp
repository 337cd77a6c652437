// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameWindow.h"

#include "game/CardPictures.h"
#include "game/GameModel.h"
#include "game/Symbols.h"
#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/FittedLabel.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PictureView.h"

namespace {

// Builds the game window at fixed pixel places and keeps it in step with the game model. The
// window holds no game state of its own: a click on a guess button, "Reveal cards" or "New spread"
// calls the model, the model answers with changed(), and showModel() then reads the whole display
// back from it. Options and Exit go out as signals instead. The build order matters, since the
// buttons continue the tab order that the cards begin and showModel() writes to controls from each
// build step.
struct CardPlace
{
    int panelLeft;
    QPoint guessHeadingAt;
    QPoint guessLabelAt;
    // Top left corner of the Square button; kDieOffsets is added for the others. Card 1's Star
    // stands at 56 + 57 = 113, 298 + 100 = 398.
    QPoint firstButtonAt;
};

// Card 1 leftmost; every card panel stands at top 86. The places are the window's own, not
// quite regular.
// clang-format off
const CardPlace kCardPlaces[5] = {
    // panel  "Guess:"      guess label    first guess button
    {  52,    { 54, 266 },  {  96, 266 },  {  56, 298 } },
    { 194,    { 196, 268 }, { 248, 268 },  { 198, 296 } },
    { 334,    { 344, 266 }, { 394, 266 },  { 344, 294 } },
    { 482,    { 486, 266 }, { 536, 266 },  { 490, 292 } },
    { 628,    { 632, 264 }, { 686, 264 },  { 634, 290 } },
};
// clang-format on

// A card's five guess buttons stand like the spots of a die, Square to Star.
const QPoint kDieOffsets[5] = { { 0, 0 }, { 57, 0 }, { 29, 50 }, { 0, 100 }, { 57, 100 } };
// Indexed by symbol code, so the order must match Symbols::kNames; otherwise a button would show
// one symbol and guess another.
const char *const kGlyphs[5] = { "glyph_square", "glyph_circle", "glyph_cross", "glyph_waves",
                                 "glyph_star" };

// Indexed by the reveal outcome's card number less one, as that number counts from 1.
const std::array<QString, 5> kMissingGuessMessages = {
    QStringLiteral("Please enter guess for first card."),
    QStringLiteral("Please enter guess for second card."),
    QStringLiteral("Please enter guess for third card."),
    QStringLiteral("Please enter guess for fourth card."),
    QStringLiteral("Please enter guess for fifth card.")
};

// A function rather than a constant, so the font is made while the window is built and not during
// static initialisation, before the application object exists.
QFont headingFont()
{
    return programFont(QStringLiteral("Times New Roman"), 24);
}

QFont scoreFont()
{
    return programFont(QStringLiteral("Times New Roman"), 21);
}

// Takes whole percents: three hits in a spread arrive as 60 and read "60 %".
QString percentText(std::int32_t percent)
{
    return QString::number(percent) + QStringLiteral(" %");
}

} // namespace

// The model is kept by reference and must live as long as the window can be clicked.
GameWindow::GameWindow(GameModel &model)
    : ProgramWindow(QStringLiteral("Clairdeck 1.0..."), BorderStyle::None, QSize(804, 585)),
      m_model(model)
{
    // Parent of the controls built below. At 2, 2 with 800 by 581 it leaves a 2 pixel edge on each
    // side of the 804 by 585 window.
    background = new BevelPanel(this, QStringLiteral("background"), QRect(2, 2, 800, 581), 3);
    buildCards();
    buildScoreboard();
    buildButtons();
    // Connecting does not replay earlier changes, so the first display is filled by hand.
    showModel();
    connect(&m_model, &GameModel::changed, this, &GameWindow::showModel);
}

// Makes the five cards first, then the 25 guess buttons in a second pass, which chains them in tab
// order card by card, Square to Star.
void GameWindow::buildCards()
{
    const CardPictures::CardPicture &cardBack = CardPictures::back();
    for (int k = 0; k < 5; ++k) {
        const CardPlace &place = kCardPlaces[k];
        Card &card = cards[static_cast<size_t>(k)];
        const QString number = QString::number(k + 1);
        card.panel = new BevelPanel(background,
                                    QStringLiteral("card") + number + QStringLiteral("Panel"),
                                    QRect(place.panelLeft, 86, 123, 169), 1);
        // The picture lies inside the card's panel, whose border stays visible around it.
        card.image = new PictureView(card.panel,
                                     QStringLiteral("card") + number + QStringLiteral("Image"),
                                     QRect(5, 6, 112, 157), true);
        card.image->setAccessibleLabel(QStringLiteral("Card ") + number);
        // Showing the back from the start gives showModel() a description to compare with.
        card.image->setPicture(cardBack.picture, cardBack.description);
        // The guess labels belong to the background, not to the card's panel: the panel ends at 86
        // + 169 = 255 and they stand below that.
        card.guessHeading = new FittedLabel(
                background, QStringLiteral("card") + number + QStringLiteral("Guess"),
                place.guessHeadingAt, QStringLiteral("Guess:"));
        card.guessLabel = new FittedLabel(
                background, QStringLiteral("card") + number + QStringLiteral("GuessLabel"),
                place.guessLabelAt, Symbols::kNoGuess);
    }
    // Null for the very first button, which has no predecessor to follow.
    GlyphButton *previous = nullptr;
    for (int k = 0; k < 5; ++k) {
        const QString number = QString::number(k + 1);
        for (int code = 0; code < Symbols::kCount; ++code) {
            const QString symbol = Symbols::nameOf(code);
            // Card 2's Cross, for example, is "card2CrossButton" at 198 + 29 = 227, 296 + 50 =
            // 346.
            auto *button = new GlyphButton(
                    background, QStringLiteral("card") + number + symbol + QStringLiteral("Button"),
                    QRect(kCardPlaces[k].firstButtonAt + kDieOffsets[code], QSize(46, 43)),
                    loadPicture(QString::fromLatin1(kGlyphs[code])));
            // The button carries a picture and no text, so this name is what tells a screen reader
            // "Cross, card 2".
            button->setAccessibleName(symbol + QStringLiteral(", card ") + number);
            if (k == 0)
                setHint(button, QStringLiteral("Guess card by pressing one of those buttons."));
            if (previous)
                setTabOrder(previous, button);
            previous = button;
            cards[static_cast<size_t>(k)].guessButtons[static_cast<size_t>(code)] = button;
            // Card and code are captured by value, because the loop variables are gone by the time
            // of a click.
            connectGuarded(button, &QPushButton::clicked, this,
                           [this, k, code] { onGuessClicked(k, code); });
        }
    }
}

// The captions in the table are first texts; showModel() replaces those of the four value labels
// before the constructor ends.
void GameWindow::buildScoreboard()
{
    const struct
    {
        // Names the window field that receives the row's label, so a new label needs a field and a
        // row but no further code.
        FittedLabel *GameWindow::*label;
        const char *name;
        QPoint at;
        const char *caption;
        QFont font;
    } labels[] = {
        // clang-format off
        // control                           role name              left, top    caption             font
        { &GameWindow::spreadHeading,       "spreadHeading",       { 174,  24 }, "Session spread:",  headingFont() },
        { &GameWindow::spreadNumberLabel,   "spreadNumberLabel",   { 334,  24 }, "1",                headingFont() },
        { &GameWindow::nameHeading,         "nameHeading",         { 440,  24 }, "Name:",            headingFont() },
        { &GameWindow::playerNameLabel,     "playerNameLabel",     { 512,  24 }, "",                 headingFont() },
        { &GameWindow::spreadScoreHeading,  "spreadScoreHeading",  { 110, 478 }, "This spread:",     scoreFont() },
        { &GameWindow::spreadScoreLabel,    "spreadScoreLabel",    { 220, 478 }, "0 %",              scoreFont() },
        { &GameWindow::overallScoreHeading, "overallScoreHeading", {  78, 512 }, "Session overall:", scoreFont() },
        { &GameWindow::overallScoreLabel,   "overallScoreLabel",   { 220, 512 }, "0 %",              scoreFont() },
        // clang-format on
    };
    for (const auto &row : labels)
        this->*row.label = new FittedLabel(background, QString::fromLatin1(row.name), row.at,
                                           QString::fromLatin1(row.caption), row.font);
    setHint(spreadScoreHeading, QStringLiteral("This will show the in percent."));
    setHint(overallScoreHeading, QStringLiteral("This will show the session overall score."));
}

// Needs buildCards() to have run. The row order is also the tab order.
void GameWindow::buildButtons()
{
    const struct
    {
        QPushButton *GameWindow::*button;
        const char *name;
        QRect geometry;
        const char *caption;
        void (GameWindow::*handler)();
    } buttons[] = {
        // clang-format off
        // control                       role name          left, top, width, height  caption         handler
        { &GameWindow::optionsButton,   "optionsButton",   { 343, 492, 75, 25 },     "Options",      &GameWindow::onOptionsClicked },
        { &GameWindow::revealButton,    "revealButton",    { 457, 492, 86, 25 },     "Reveal cards", &GameWindow::onRevealClicked },
        { &GameWindow::newSpreadButton, "newSpreadButton", { 572, 492, 75, 25 },     "New spread",   &GameWindow::onNewSpreadClicked },
        { &GameWindow::exitButton,      "exitButton",      { 679, 492, 75, 25 },     "Exit",         &GameWindow::onExitClicked },
        // clang-format on
    };
    // Card 5's Star, the last guess button, so tabbing goes on from the cards to Options.
    QWidget *previous = cards.back().guessButtons.back();
    for (const auto &row : buttons) {
        QPushButton *button = this->*row.button =
                makeButton(background, QString::fromLatin1(row.name), row.geometry,
                           QString::fromLatin1(row.caption));
        setTabOrder(previous, button);
        previous = button;
        connectGuarded(button, &QPushButton::clicked, this, row.handler);
    }
    // Starts from the button's own font, so that nothing but the weight differs from the other
    // buttons.
    QFont bold = revealButton->font();
    bold.setBold(true);
    revealButton->setFont(bold);
    setHint(revealButton,
            QStringLiteral("When you have placed your guess on all 5 cards, press this button."));
}

// Runs after each announced change, whatever changed, and so must stay cheap and must not change
// the model itself, which would announce again.
void GameWindow::showModel()
{
    spreadNumberLabel->setCaption(QString::number(m_model.spreadNumber()));
    playerNameLabel->setCaption(m_model.playerName());
    spreadScoreLabel->setCaption(percentText(m_model.spreadPercent()));
    overallScoreLabel->setCaption(percentText(m_model.overallPercent()));
    for (size_t k = 0; k < cards.size(); ++k) {
        // Tests whether there is a guess, not its value: code 0 is Square and a valid guess.
        const GameModel::Guess guess = m_model.guesses()[k];
        cards[k].guessLabel->setCaption(guess ? Symbols::nameOf(*guess) : Symbols::kNoGuess);
        const CardPictures::CardPicture &picture = m_model.cardsFaceUp()
                ? CardPictures::face(m_model.cards()[k])
                : CardPictures::back();
        // A picture already on show is not set again, for instance when a guess changes just a
        // label. This relies on different pictures having different descriptions.
        if (cards[k].image->description() != picture.description)
            cards[k].image->setPicture(picture.picture, picture.description);
    }
    revealButton->setEnabled(m_model.revealEnabled());
    newSpreadButton->setEnabled(m_model.newSpreadEnabled());
}

// Card counts from 0 here. The label is not touched; it follows through changed().
void GameWindow::onGuessClicked(int card, int code)
{
    m_model.guess(card, code);
}

// When reveal() returns, showModel() has already shown any score and turned the cards, so what is
// left is to report a refusal. Revealing an already scored spread gives card 0 and no message.
void GameWindow::onRevealClicked()
{
    const GameModel::RevealOutcome outcome = m_model.reveal();
    if (outcome.missingGuessCard > 0)
        showMessage(kMissingGuessMessages[static_cast<size_t>(outcome.missingGuessCard - 1)]);
}

void GameWindow::onNewSpreadClicked()
{
    m_model.newSpread();
}

void GameWindow::onOptionsClicked()
{
    emit optionsRequested();
}

// Directly connected receivers have finished when the emit returns, so startGuessing() sets the
// two buttons last. Guesses and scores stay as they are.
void GameWindow::onExitClicked()
{
    emit sessionEndRequested();
    m_model.startGuessing();
}
