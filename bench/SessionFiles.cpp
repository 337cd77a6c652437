// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes COUNT saved sessions into FOLDER, one file each, as a lab collects them: a dozen
// players (one with a very long name, one who guesses a little better than chance), sessions of
// 20 to 440 spreads (about 4 KB a file on average) played one after another over the years,
// with the time and date in the C locale's formats. The same arguments give the same files.
// PLAYERS, when given and above twelve, adds players named "Player 13" and so on.
//   bench_session_files FOLDER COUNT [PLAYERS]
#include "session/SessionLogFormat.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

struct Player
{
    QString name;
    double hitRate;
};

QList<Player> players{
    { QStringLiteral("Anna"), 0.2 },
    { QStringLiteral("Bo"), 0.2 },
    { QStringLiteral("Kim Ødegård"), 0.2 },
    { QStringLiteral("Wilhelmina Konstanze Ødegård-Fairweather von Hohenlohe-Langenburg"), 0.2 },
    { QStringLiteral("Lars"), 0.21 },
    { QStringLiteral("Mette"), 0.2 },
    { QStringLiteral("Jørgen"), 0.2 },
    { QStringLiteral("Søren"), 0.2 },
    { QStringLiteral("王秀英"), 0.2 },
    { QStringLiteral("Ingrid"), 0.2 },
    { QStringLiteral("Paul"), 0.2 },
    { QStringLiteral("Zoë"), 0.2 },
};

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "bench_session_files: %s\n", qPrintable(message));
    std::exit(1);
}

QByteArray session(QRandomGenerator &random, const Player &player, const QDateTime &when)
{
    const int spreads = 20 + static_cast<int>(random.bounded(421));
    QByteArray text;
    qint64 hits = 0;
    for (int spread = 1; spread <= spreads; ++spread) {
        int spreadHits = 0;
        for (int card = 0; card < 5; ++card)
            spreadHits += random.generateDouble() < player.hitRate ? 1 : 0;
        hits += spreadHits;
        text += SessionLogFormat::spreadLine(spread, 20 * spreadHits).toUtf8() + "\r\n";
    }
    const auto overall = static_cast<std::int32_t>(hits * 100 / (5 * qint64(spreads)));
    text += "\r\n"
            + SessionLogFormat::summaryLine(player.name, overall,
                                            when.toString(QStringLiteral("HH:mm:ss")),
                                            when.toString(QStringLiteral("MM/dd/yy")))
                      .toUtf8()
            + "\r\n\r\n" + SessionLogFormat::closingLine().toUtf8() + "\r\n";
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4)
        fail(QStringLiteral("usage: bench_session_files FOLDER COUNT [PLAYERS]"));
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = false;
    const int count = QString::fromLocal8Bit(argv[2]).toInt(&ok);
    if (!ok || count < 1)
        fail(QStringLiteral("COUNT must be a positive number"));
    const int playerCount = argc == 4 ? QString::fromLocal8Bit(argv[3]).toInt(&ok) : 0;
    if (!ok || playerCount < 0)
        fail(QStringLiteral("PLAYERS must be a number"));
    for (auto p = static_cast<int>(players.size()) + 1; p <= playerCount; ++p)
        players << Player{ QStringLiteral("Player %1").arg(p), 0.2 };
    if (!QDir().mkpath(folder))
        fail(QStringLiteral("cannot make the folder %1").arg(folder));

    QRandomGenerator random(26);
    QDateTime when(QDate(2024, 1, 8), QTime(9, 0, 0));
    const int digits = QString::number(count).size();
    for (int i = 1; i <= count; ++i) {
        when = when.addSecs(60 * (5 + random.bounded(40)));
        const Player &player = players[random.bounded(static_cast<int>(players.size()))];
        QFile file(QStringLiteral("%1/session-%2.txt")
                           .arg(folder)
                           .arg(i, digits, 10, QLatin1Char('0')));
        const QByteArray text = session(random, player, when);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush())
            fail(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
        file.close();
        if (file.error() != QFileDevice::NoError)
            fail(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    }
    return 0;
}
