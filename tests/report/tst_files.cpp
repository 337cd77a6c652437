// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the report does to the files around it: it never writes over what it reads, an output
// is whole or not there, and what is not a saved session (a named pipe, a device, a huge file)
// is passed over without spoiling the rest.
#include "report/Cli.h"
#include "report/reading/Inputs.h"
#include "session/RecordFormat.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Patterns handed to the in-process runs. They fit the date 12.03.2001 and the time 14:03:27 that
// savedSession() writes, so a change to one needs the same change in the other.
const report::StrftimeFormats german{ QStringLiteral("%d.%m.%Y"), QStringLiteral("%T"), QString(),
                                      QString() };

// Builds the text of one session with CRLF line ends. Only the name and the number of score lines
// vary; the closing sentence, with its 20 %, time and date, is fixed text.
QByteArray savedSession(const QByteArray &player, int spreads = 2)
{
    QByteArray bytes;
    // The scores run 20, 40, 0 and then repeat, since i % 3 is taken before the multiplication: i
    // = 2 gives 40 %, i = 3 gives 0 %.
    for (int i = 1; i <= spreads; ++i)
        bytes += QByteArray::number(i) + " Score: " + QByteArray::number(i % 3 * 20) + " %\r\n";
    return bytes + "\r\n" + player
            + " has scored 20 % overall. Time: 14:03:27. Date 12.03.2001.\r\n\r\n"
              "Printet by Clairdeck 1.0.\r\n";
}

// Replaces the file if it exists. The flush is part of the result because a short write may sit in
// the buffer and meet a full disk only there.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A file that is missing or unreadable gives a marker text instead of empty bytes, so a comparison
// with the expected content fails and shows why.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// What one run gave back. A status of -1 means that no result was obtained and -2 that the process
// crashed; neither can be mistaken for an exit code of the report.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Calls the report inside the test process and collects both of its streams as text. Relative
// paths in the arguments resolve against the test's own current folder, so a test that uses them
// must change folder first.
Run run(const QStringList &arguments)
{
    Run result;
    QTextStream outStream(&result.out), errStream(&result.err);
    result.status = report::runReport(arguments, outStream, errStream, german);
    outStream.flush();
    errStream.flush();
    return result;
}

// The real program, for what only a process has: its standard output.
Run runProgram(const QString &shellCommand)
{
    // The shell is there for the redirections and for commands put in front of the program. If it
    // cannot start or takes longer than a minute, the result keeps its status of -1 and empty
    // texts, so the caller's check of the status fails.
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), shellCommand });
    Run result;
    if (!process.waitForFinished(60'000))
        return result;
    // The exit code means something only after a normal exit, hence the separate value for a
    // crash.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Makes one shell word of any path. A single quote cannot be escaped inside single quotes, so each
// one closes the quoted text, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
// The text is copied first because replace() works in place.
QString quotedForShell(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("'\\''"))
            + QLatin1Char('\'');
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, and
// QFETCH finds a column by its name and type, so the two must agree. The tests work in temporary
// folders of their own and compare the exit status, a fragment of the messages and what is left on
// disk.
class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    // In a folder holding the saved sessions a.txt and b.txt, a session old.txt that is not
    // named, a note notes.txt, as a shell pattern would pass it, a file "--html=ok.txt", the
    // folder's record of play and another one.
    void outputsNeverReplaceWhatIsRead_data()
    {
        // The command line as the program would get it, with paths relative to the folder that the
        // test fills.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");

        // clang-format off
        QTest::newRow("the page over the first session")      << QStringList{ "--html", "a.txt", "b.txt" }
                << "--html a.txt would write over a saved session";
        QTest::newRow("the CSV over a session named after it") << QStringList{ "a.txt", "b.txt", "--csv", "a.txt" }
                << "--csv a.txt would write over a.txt, which this report reads";
        // The two spellings differ as text and lead to one file. The first passes through "sub",
        // which is why the test creates that folder.
        QTest::newRow("another name of the same file")         << QStringList{ "sub/../a.txt", "--chart=./a.txt" }
                << "--chart ./a.txt would write over sub/../a.txt";
        QTest::newRow("a link to an input")                    << QStringList{ "a.txt", "--csv", "link.csv" }
                << "--csv link.csv would write over a.txt";
        // A hard link has a path of its own and no target to follow, so comparing resolved paths
        // would not reveal that it is the input.
        QTest::newRow("a hard link to an input")               << QStringList{ "a.txt", "--csv", "hard.csv" }
                << "--csv hard.csv would write over a.txt";
        QTest::newRow("a session found in a named folder")     << QStringList{ ".", "--html", "b.txt" }
                << "--html b.txt would write over ./b.txt";
        // Here old.txt is not among the inputs, so comparing the output with what is read cannot
        // catch it; its content has to be recognised.
        QTest::newRow("a saved session that is not read")      << QStringList{ "a.txt", "--csv", "old.txt" }
                << "--csv old.txt would write over a saved session";
        QTest::newRow("the record of play read with its folder") << QStringList{ ".", "--csv", "played.cdk" }
                << "--csv played.cdk would write over ./played.cdk, which this report reads";
        QTest::newRow("a record of play that is not read")     << QStringList{ "a.txt", "--html", "other.cdk" }
                << "--html other.cdk would write over a record of play";
        // With a pattern such as *.txt the shell would pass this file name as an argument, and
        // taken as an option it would put the page over ok.txt.
        QTest::newRow("an option from a shell pattern")        << QStringList{ "--html=ok.txt", "a.txt", "b.txt" }
                << "\"--html=ok.txt\" is read as an option, but a file of that name is here too";
        // Neither name exists beforehand, so this row also shows that no r.csv is created before
        // the clash is noticed.
        QTest::newRow("two outputs to one file")               << QStringList{ "a.txt", "--csv", "r.csv", "--chart", "./r.csv" }
                << "--csv and --chart name the same file";
        // clang-format on
    }

    void outputsNeverReplaceWhatIsRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        // The shortest record of play used here: the header line alone, chained to the hash that
        // stands before a first line.
        const QByteArray record =
                RecordFormat::chained(RecordFormat::firstPreviousHash(), RecordFormat::headerText())
                + "\r\n";

        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // A failing QVERIFY returns from the slot at once, so the way back is left to a guard.
        // Being declared after dir, it runs before the temporary folder is removed, and the
        // process is not left in a deleted folder.
        auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        QVERIFY(QDir().mkpath("sub"));
        // Serves twice: as the files to create and, after the run, as the content each must still
        // have.
        const QMap<QString, QByteArray> files{ { "a.txt", savedSession("Anna") },
                                               { "b.txt", savedSession("Bo") },
                                               { "old.txt", savedSession("Cara") },
                                               { "notes.txt", "Shopping list\r\n" },
                                               { "--html=ok.txt", savedSession("Dan") },
                                               { "ok.txt", "Keep me\r\n" },
                                               { "played.cdk", record },
                                               { "other.cdk", record } };
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY(writeFile(it.key(), it.value()));
        // Both links lead to a.txt, so a write through either of them would show up when the
        // content of a.txt is compared.
        QVERIFY(QFile::link("a.txt", "link.csv"));
        QCOMPARE(::link("a.txt", "hard.csv"), 0);

        const Run result = run(arguments);
        QCOMPARE(result.status, int(report::UsageError));
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
        QVERIFY2(result.out.isEmpty(), qPrintable(result.out)); // not even the table
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QCOMPARE(contentOf(it.key()), it.value());
        QVERIFY(!QFile::exists("r.csv"));
    }

    // On a full disk every output fails with status 3, and the file it would have replaced
    // keeps its content; no temporary copy is left behind.
    void fullDiskKeepsWhatWasThere_data()
    {
        // The option under test, followed in the run by a path on the small disk; the second
        // column is the number of sessions to report on.
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("sessions");
        // Small outputs wait in a buffer and fail only when it is flushed, on closing.
        QTest::newRow("csv") << "--csv" << 200;
        QTest::newRow("chart") << "--chart" << 200;
        QTest::newRow("chart of one session") << "--chart" << 1;
        QTest::newRow("page of one session") << "--html" << 1;
    }

    void fullDiskKeepsWhatWasThere()
    {
        QFETCH(QString, option);
        QFETCH(int, sessions);
        // QSKIP leaves the slot, so without root the parts below about the locked folder and
        // /dev/full are not run either.
        if (::geteuid() != 0)
            QSKIP("mounting a small disk needs root");
        QTemporaryDir dir;
        const QString small = dir.filePath("small");
        QVERIFY(QDir().mkpath(small));
        if (QProcess::execute("mount", { "-t", "tmpfs", "-o", "size=256k", "tmpfs", small }) != 0)
            QSKIP("no tmpfs can be mounted here");
        // Declared after dir, so the disk is unmounted before the temporary folder that holds its
        // mount point is removed.
        auto unmount = qScopeGuard([&] { QProcess::execute("umount", { small }); });

        QStringList inputs;
        for (int i = 0; i < sessions; ++i) {
            const QString name = dir.filePath(QStringLiteral("s%1.txt").arg(i));
            // Session i has i + 1 score lines and belongs to one of seven players, so 200 sessions
            // end with one of 200 lines. They lie beside the small disk, not on it, and take none
            // of its room.
            QVERIFY(writeFile(name, savedSession("Player " + QByteArray::number(i % 7), i + 1)));
            inputs << name;
        }
        const QString output = small + QStringLiteral("/report.out");
        // The old report has to be in place before the filler takes the remaining room.
        QVERIFY(writeFile(output, "the report of last week\n"));
        // Leave the disk almost full.
        QFile filler(small + QStringLiteral("/filler"));
        // Unbuffered, so that a write which no longer fits comes back short or failed at once.
        // With a buffer, the loop below would count bytes as written that the disk had not yet
        // taken.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) { }
        filler.close();
        // Gives 4096 bytes back: a new copy can be started, but the whole output does not fit, so
        // the failure comes in the middle of the work.
        QVERIFY(filler.resize(filler.size() - 4096));

        const Run result = run(QStringList{ option, output } + inputs);
        QCOMPARE(result.status, int(report::OutputFailed));
        QVERIFY2(result.err.contains(output + ": cannot be written: No space left on device"),
                 qPrintable(result.err));
        QCOMPARE(contentOf(output), QByteArray("the report of last week\n"));
        // Hidden files are listed too, so a temporary copy left under a dotted name would make the
        // lists differ.
        QCOMPARE(QDir(small).entryList(QDir::Files | QDir::Hidden),
                 QStringList({ "filler", "report.out" }));

        // A folder that takes no new file: the old output is not written over in place.
        const QString locked = dir.filePath("locked");
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(writeFile(locked + "/report.out", "the report of last week\n"));
        // The immutable flag stops even root from adding or renaming files in the folder, which
        // permission bits would not. The old report itself does not carry the flag and could still
        // be overwritten, which is the shortcut ruled out here. Where the flag cannot be set, this
        // part is left out.
        if (QProcess::execute("chattr", { "+i", locked }) == 0) {
            // The flag must be off again before dir is destroyed, or the folder could not be
            // emptied.
            auto unlock = qScopeGuard([&] { QProcess::execute("chattr", { "-i", locked }); });
            const Run refused = run({ option, locked + "/report.out", inputs.first() });
            QCOMPARE(refused.status, int(report::OutputFailed));
            QVERIFY2(refused.err.contains(
                             "cannot be written: no new copy can be made in its folder"),
                     qPrintable(refused.err));
            QCOMPARE(contentOf(locked + "/report.out"), QByteArray("the report of last week\n"));
        }

        // Writes to /dev/full fail as on a full disk. This checks an output that is a device, with
        // no earlier content to keep.
        const Run device = run({ option, "/dev/full", inputs.first() });
        QCOMPARE(device.status, int(report::OutputFailed));
        QVERIFY2(device.err.contains("/dev/full: cannot be written: No space left on device"),
                 qPrintable(device.err));
    }

    // The table, or an output sent to standard output, that cannot be written is a failure too.
    void standardOutputThatCannotBeWrittenFails_data()
    {
        // Applied by the shell to standard output alone, so the message on standard error still
        // reaches the test. The form >&- starts the program with standard output closed.
        QTest::addColumn<QString>("redirection");
        // Options put before the session; when empty, the run prints its table.
        QTest::addColumn<QString>("output");
        QTest::newRow("table to a full disk") << ">/dev/full"
                                              << "";
        QTest::newRow("CSV to a full disk") << ">/dev/full"
                                            << "--csv -";
        QTest::newRow("table to a closed output") << ">&-"
                                                  << "";
        QTest::newRow("help to a full disk") << ">/dev/full"
                                             << "--help";
    }

    void standardOutputThatCannotBeWrittenFails()
    {
        QFETCH(QString, redirection);
        QFETCH(QString, output);
        QTemporaryDir dir;
        const QString saved = dir.filePath("a.txt");
        QVERIFY(writeFile(saved, savedSession("Anna")));
        // The three texts are filled in by one call, so a percent sign in the path is not taken
        // for a further placeholder.
        const Run result = runProgram(QStringLiteral(CLAIRDECK_REPORT " %1 %2 %3")
                                              .arg(output, quotedForShell(saved), redirection));
        QCOMPARE(result.status, int(report::OutputFailed));
        QVERIFY2(result.err.contains("clairdeck-report: standard output: cannot be written"),
                 qPrintable(result.err));
    }

    // Beside a good session: what is not a regular file, or far too large to be a saved
    // session, is passed over with a message that says what it is, without waiting or reading
    // it whole. Named, it is left out (status 1); in a folder, a pipe or a device is noted,
    // but a huge file, which may have been a session, is left out too.
    void oddInputsArePassedOver_data()
    {
        QTest::addColumn<QString>("name"); // in the folder "found/" when it starts so
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("status");
        const int skipped = report::InputSkipped, ok = report::AllCounted;

        // clang-format off
        QTest::newRow("a named pipe")                 << "pipe.txt"       << "pipe.txt: a named pipe (FIFO), not a saved session; passed over"          << skipped;
        QTest::newRow("a device without end")         << "/dev/zero"      << "/dev/zero: a character device, not a saved session; passed over"         << skipped;
        // The file is made 1 << 30 bytes long, which is the 1024 MiB of the message.
        QTest::newRow("a huge file")                  << "huge.txt"       << "huge.txt: 1024 MiB, far larger than any saved session (at most 16 MiB)"    << skipped;
        QTest::newRow("a named pipe in a folder")     << "found/pipe.txt" << "found/pipe.txt: note: a named pipe (FIFO), not a saved session; passed over" << ok;
        QTest::newRow("a link to a device in a folder") << "found/zero.txt" << "found/zero.txt: note: a symbolic link to a character device, not a saved session" << ok;
        QTest::newRow("a huge file in a folder")      << "found/huge.txt" << "found/huge.txt: 1024 MiB, far larger than any saved session (at most 16 MiB)" << skipped;
        // clang-format on
    }

    void oddInputsArePassedOver()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(int, status);

        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        QVERIFY(QDir().mkpath("found"));
        QVERIFY(writeFile("found/anna.txt", savedSession("Anna")));
        // Only the odd file that the row names is created. /dev/zero matches none of the three
        // endings and is used as it is. Nobody writes to the pipe, so a report that opened it to
        // read in the usual way would wait without end.
        if (name.endsWith("pipe.txt"))
            QCOMPARE(::mkfifo(name.toLocal8Bit().constData(), 0600), 0);
        if (name.endsWith("zero.txt"))
            QVERIFY(QFile::link("/dev/zero", name));
        if (name.endsWith("huge.txt")) {
            QFile huge(name);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 30)); // sparse
        }

        // A name under "found/" is not passed itself, so the report meets it while listing the
        // folder. Any other name is passed beside the folder, and Anna's session is read either
        // way.
        const QStringList arguments =
                name.startsWith("found/") ? QStringList{ "found" } : QStringList{ "found", name };
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int got = report::runReport(arguments, outStream, errStream, german);
        outStream.flush();
        errStream.flush();
        QVERIFY2(err.contains(message), qPrintable(err));
        // One session and ten cards: Anna's two spreads of five. The odd file must add nothing to
        // either number.
        QVERIFY2(out.contains(QRegularExpression("All players +1 +10 +")), qPrintable(out));
        QCOMPARE(got, status);
    }

    // Root lists every folder, so the folder is read as another user.
    void folderThatCannotBeListedSaysSo()
    {
        QTemporaryDir dir;
        // A temporary folder is open to its owner alone. The other user needs to read and enter it
        // to reach the closed folder inside, so that the refusal comes from there.
        QVERIFY(QFile::setPermissions(dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                              | QFile::ReadOther | QFile::ExeOther));
        const QString closed = dir.filePath("closed");
        QVERIFY(QDir().mkpath(closed));
        QVERIFY(writeFile(closed + "/anna.txt", savedSession("Anna")));
        // Without the read bit the owner can enter the folder but not list it, which serves when
        // the test does not run as root. Other users get no rights at all.
        QVERIFY(QFile::setPermissions(closed, QFile::WriteOwner | QFile::ExeOwner));
        // Run as root, the test starts the program under an unprivileged user and group without
        // further groups; otherwise nothing is put in front.
        const QString asAnother = ::geteuid() == 0
                ? QStringLiteral("setpriv --reuid=65534 --regid=65534 --clear-groups ")
                : QString();
        const Run result = runProgram(asAnother + QStringLiteral(CLAIRDECK_REPORT " ")
                                      + quotedForShell(closed));
        QCOMPARE(result.status, int(report::InputSkipped));
        QVERIFY2(result.err.contains(closed + ": the folder cannot be listed: Permission denied"),
                 qPrintable(result.err));
        // A folder that could not be looked into must not be reported as an empty one as well.
        QVERIFY2(!result.err.contains("holds no saved sessions"), qPrintable(result.err));
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
