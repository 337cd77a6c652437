// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Reveal cards" with the record of play made durable: the button's handler scores the
// spread, appends the log's line and the record's, syncs the record to the disk and shows the
// cards. The record is first filled with RECORD_LINES chained spread lines (1,000,000 unless
// given), so that a long record shows whether only its end is read. The program's folder is a
// temporary folder under TMPDIR (or /tmp): for the disk's figures it must lie on the disk.
//   bench_reveal [RECORD_LINES]
#include "app/Program.h"
#include "bench/BenchSupport.h"
#include "game/GameWindow.h"
#include "platform/widgets/GlyphButton.h"
#include "session/PlayRecord.h"
#include "session/RecordFormat.h"
#include "session/Session.h"
#include "support/WindowControls.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kWarmUp = 20;
constexpr int kReveals = 200;
constexpr double kFrameMs = 16.0;

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

// A record as a player of long standing leaves it: the header and `lines` spreads.
void fillRecord(const QString &path, qint64 lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("cannot write the record: ") + file.errorString());
    QByteArray previous = RecordFormat::firstPreviousHash();
    QByteArray chunk;
    const auto add = [&](const QByteArray &text) {
        chunk += RecordFormat::chained(previous, text);
        chunk += RecordFormat::lineEnd;
        previous = RecordFormat::chainHash(previous, text);
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    };
    add(RecordFormat::headerText());
    const QDateTime began = QDateTime::currentDateTimeUtc().addYears(-3);
    RecordFormat::Spread spread{ began, began, 0, QStringLiteral("Bench"), {}, {}, 0 };
    for (qint64 i = 0; i < lines; ++i) {
        spread.time = began.addMSecs(i * 7000);
        spread.spreadNumber = i % 50 + 1;
        if (spread.spreadNumber == 1)
            spread.session = spread.time;
        for (int card = 0; card < 5; ++card) {
            spread.cards[std::size_t(card)] = int((i * 7 + card * 3) % 5);
            spread.guesses[std::size_t(card)] = int((i * 3 + card) % 5);
        }
        add(RecordFormat::spreadText(spread));
    }
    file.write(chunk);
    file.flush();
    // Its pages on the disk before the first reveal, whose sync would otherwise write them.
    if (::fsync(file.handle()) != 0)
        fail(QStringLiteral("cannot sync the record"));
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenUnlessChosen();
    QApplication application(argc, argv);
    const qint64 recordLines = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1'000'000;
    BenchProgram program;
    const SessionFiles &files = program.windows().session().files();
    QElapsedTimer clock;
    clock.start();
    fillRecord(files.recordPath(), recordLines);
    const qint64 recordBytes = QFile(files.recordPath()).size();
    std::printf("reveal: record of %lld lines (%.1f MiB) written in %.1f s to %s\n", recordLines,
                double(recordBytes) / (1024.0 * 1024.0), double(clock.elapsed()) / 1000.0,
                qPrintable(QDir::currentPath()));

    GameWindow &window = program.windows().gameWindow();
    window.showInFront();
    QPushButton *reveal = button(window, QStringLiteral("revealButton"));
    QPushButton *newSpread = button(window, QStringLiteral("newSpreadButton"));
    std::vector<double> handler;
    for (int spread = 0; spread < kWarmUp + kReveals; ++spread) {
        for (int card = 1; card <= 5; ++card)
            guessButton(window, card, (spread + card) % 5)->click();
        clock.start();
        reveal->click();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (spread >= kWarmUp)
            handler.push_back(ms);
        if (!newSpread->isEnabled())
            fail(QStringLiteral("Reveal cards did not score spread %1").arg(spread));
        QCoreApplication::processEvents();
        newSpread->click();
        QCoreApplication::processEvents();
    }

    // The record's part alone: the end read, the line chained, written and synced.
    PlayRecord record(files.recordPath(), files.recordName);
    std::vector<double> append;
    const QByteArray text = "spread\t2027-01-04T06:13:05.412Z\t2027-01-04T06:12:58.001Z\t1\t"
                            "Bench\t03142\t03211\t40";
    for (int i = 0; i < kReveals; ++i) {
        clock.start();
        record.append(text);
        append.push_back(double(clock.nsecsElapsed()) / 1e6);
    }

    QFile written(files.recordPath());
    if (!written.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read the record back"));
    const QByteArray all = written.readAll();
    const qint64 expected = recordLines + 1 + kWarmUp + 2 * kReveals;
    if (all.count('\n') != expected)
        fail(QStringLiteral("the record holds %1 lines, not %2")
                     .arg(all.count('\n'))
                     .arg(expected));

    std::printf("reveal: handler of %d reveals: median %.2f ms, 95th percentile %.2f ms, "
                "longest %.2f ms\n",
                kReveals, median(handler), percentile(handler, 0.95),
                *std::max_element(handler.begin(), handler.end()));
    std::printf("reveal: the record's append alone: median %.2f ms, 95th percentile %.2f ms, "
                "longest %.2f ms\n",
                median(append), percentile(append, 0.95),
                *std::max_element(append.begin(), append.end()));
    const double worst = percentile(handler, 0.95);
    printResult(QStringLiteral("Reveal cards with the record synced (95th percentile)"),
                QStringLiteral("%1 ms").arg(worst, 0, 'f', 2), QStringLiteral("< 16 ms"),
                worst < kFrameMs);
    return 0;
}
