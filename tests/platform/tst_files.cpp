// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checked text files and the folder lock, against real faults of the file system.
#include "platform/runtime/FolderLock.h"
#include "platform/runtime/PlatformError.h"
#include "platform/runtime/TextFile.h"
#include "support/TestFiles.h"
#include "support/TestClock.h"

#include <QSysInfo>
#include <QtTest>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

class FilesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporaryWorkingDirectory> m_dir;
    TestClock m_clock;

private slots:
    void init() { m_dir = std::make_unique<TemporaryWorkingDirectory>(); }
    void cleanup()
    {
        m_dir.reset();
        m_clock.release();
    }

    void linesEndWithCarriageReturnAndLineFeed()
    {
        TextFile log(QStringLiteral("mid.cdk"));
        log.create();
        log.writeLine(QStringLiteral("1 Score: 40 %"));
        log.close();
        log.openForAppend();
        log.writeLine();
        log.writeLine(QString::fromUtf8("Åse has scored 20 % overall."));
        log.close();
        QCOMPARE(fileBytes(QStringLiteral("mid.cdk")),
                 QByteArray("1 Score: 40 %\r\n\r\n\xc3\x85se has scored 20 % overall.\r\n"));
        log.create();
        log.close();
        QCOMPARE(fileBytes(QStringLiteral("mid.cdk")), QByteArray(""));
    }

    void fileFaults()
    {
        QCOMPARE(failureOf([] { TextFile(QStringLiteral("gone.cdk")).openForAppend(); }),
                 QStringLiteral("File not found"));
        QCOMPARE(failureOf([] { TextFile(QStringLiteral("nowhere/mid.cdk")).create(); }),
                 QStringLiteral("Invalid filename"));
        QCOMPARE(failureOf([] { TextFile(QStringLiteral("nowhere/mid.cdk")).openForAppend(); }),
                 QStringLiteral("Invalid filename"));

        QVERIFY(QFile::link(QStringLiteral("/dev/full"), QStringLiteral("full.cdk")));
        QCOMPARE(failureOf([] {
                     TextFile log(QStringLiteral("full.cdk"));
                     log.openForAppend();
                     log.writeLine(QStringLiteral("1 Score: 0 %"));
                 }),
                 QStringLiteral("I/O error 28"));
    }

    void noWriteAccess()
    {
        ImmutableFolder locked(QStringLiteral("locked"));
        if (!locked.ok())
            QSKIP("chattr +i is not permitted here");
        QCOMPARE(failureOf([] { TextFile(QStringLiteral("locked/mid.cdk")).create(); }),
                 QStringLiteral("File access denied"));
    }

    void tooManyOpenFiles()
    {
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &saved), 0);
        QList<int> held;
        rlimit tight = saved;
        tight.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &tight), 0);
        for (int fd; (fd = ::dup(0)) >= 0;)
            held.append(fd);
        const QString message = failureOf([] { TextFile(QStringLiteral("mid.cdk")).create(); });
        for (int fd : held)
            ::close(fd);
        setrlimit(RLIMIT_NOFILE, &saved);
        QCOMPARE(message, QStringLiteral("Too many open files"));
    }

    // One program per folder: a second one finds the folder held while the first runs, and
    // takes it once the first has ended, also when it was killed and left its lock behind.
    void oneProgramPerFolder()
    {
        const QString here = QDir::currentPath();
        auto first = std::make_unique<FolderLock>(here, m_clock);
        QCOMPARE(first->tryLock(), FolderLock::Outcome::Locked);
        QCOMPARE(FolderLock(here, m_clock).tryLock(), FolderLock::Outcome::Running);
        first.reset();
        QVERIFY(!QFile::exists(FolderLock::kFileName));
        QCOMPARE(FolderLock(here, m_clock).tryLock(), FolderLock::Outcome::Locked);

        // A program that dies holding the lock leaves the file naming it behind.
        const pid_t child = fork();
        if (child == 0) {
            FolderLock lock(here, m_clock);
            _exit(lock.tryLock() == FolderLock::Outcome::Locked ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(FolderLock::kFileName));
        QCOMPARE(FolderLock(here, m_clock).tryLock(), FolderLock::Outcome::Locked);

        // Where nothing can be written the program starts anyway and reports the log's error.
        ImmutableFolder locked(QStringLiteral("locked"));
        if (!locked.ok())
            QSKIP("chattr +i is not permitted here");
        QCOMPARE(FolderLock(QStringLiteral("locked"), m_clock).tryLock(),
                 FolderLock::Outcome::Unavailable);
    }

    // Whatever is left where the lock goes: a lock as Qt writes it, on this computer by a
    // program still running or gone, or on another computer (a network share, a USB stick),
    // where this computer cannot see whether its program still runs; a lock that names no
    // program (a power cut between making the file and writing it), old or just made; or
    // something that is not a lock file at all. Only a program that may be running keeps the
    // folder, and nothing the lock's place points to is touched.
    void lockLeftInTheFolder_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("meanwhile"); // what another program does while we look
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("seen"); // what the program then does, as the player sees it
        QTest::addColumn<QString>("lockAfter"); // the lock's place: "ours", "as left", "theirs"
        QTest::addColumn<bool>("waits");

        // clang-format off
        QTest::newRow("empty, old")                    << "empty, old"     << ""                       << false << "starts"           << "ours"    << false;
        QTest::newRow("empty, just made")              << "empty, new"     << ""                       << false << "starts"           << "ours"    << true;
        QTest::newRow("empty, written while waited")   << "empty, new"     << "writes it"              << false << "already running"  << "theirs"  << true;
        QTest::newRow("empty, written before removal") << "empty, old"     << "writes it at removal"   << false << "already running"  << "theirs"  << false;
        QTest::newRow("empty, replaced before removal")<< "empty, old"     << "replaces it at removal" << false << "already running"  << "theirs"  << false;
        QTest::newRow("empty, replaced by a new one")  << "empty, old"     << "makes a new one at removal" << false << "already running" << "theirs" << true;
        QTest::newRow("empty, read-only")              << "empty, old"     << ""                       << true  << "starts unlocked"  << "as left" << false;
        QTest::newRow("one line of junk")              << "junk"           << ""                       << false << "starts"           << "ours"    << false;
        QTest::newRow("cut off after the process id")  << "cut off"        << ""                       << false << "starts"           << "ours"    << false;
        QTest::newRow("a folder")                      << "folder"         << ""                       << false << "told of a folder" << "as left" << false;
        QTest::newRow("a link to a file")              << "link"           << ""                       << false << "told of a link"   << "as left" << false;
        QTest::newRow("a dangling link")               << "dangling link"  << ""                       << false << "told of a link"   << "as left" << false;
        QTest::newRow("dead here")                     << "dead here"      << ""                       << false << "starts"           << "ours"    << false;
        QTest::newRow("running here")                  << "running here"   << ""                       << false << "already running"  << "as left" << false;
        QTest::newRow("other computer")                << "other computer" << ""                       << false << "asked"            << "as left" << false;
        QTest::newRow("other computer, our host name") << "our host name"  << ""                       << false << "asked"            << "as left" << false;
        QTest::newRow("dead here, read-only")          << "dead here"      << ""                       << true  << "starts unlocked"  << "as left" << false;
        QTest::newRow("running here, read-only")       << "running here"   << ""                       << true  << "already running"  << "as left" << false;
        QTest::newRow("other computer, read-only")     << "other computer" << ""                       << true  << "asked"            << "as left" << false;
        // clang-format on
    }

    void lockLeftInTheFolder()
    {
        QFETCH(QString, left);
        QFETCH(QString, meanwhile);
        QFETCH(bool, readOnly);
        QFETCH(QString, seen);
        QFETCH(QString, lockAfter);
        QFETCH(bool, waits);

        if (left == u"our host name" && QSysInfo::machineUniqueId().isEmpty())
            QSKIP("this computer has no machine id: only host names tell computers apart");
        const QByteArray otherMachine = QByteArrayLiteral("0123456789abcdef0123456789abcdef");
        const QByteArray otherBoot = QByteArrayLiteral("fedcba98-7654-3210-fedc-ba9876543210");
        const QString ourHost = QSysInfo::machineHostName();
        const QDateTime now(QDate(2026, 12, 15), QTime(14, 3, 27));
        m_clock.freezeAt(now);
        // A program running here that writes its lock: this test's own process.
        const QByteArray theirs = lockText(QCoreApplication::applicationPid(), ourHost,
                                           QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId());

        QDir().mkdir(QStringLiteral("folder"));
        const QString lockPath = QStringLiteral("folder/") + FolderLock::kFileName;
        const QString target = QStringLiteral("target.txt"); // what a link points to
        QDateTime modified = now.addSecs(-3600);
        if (left == u"empty, new")
            modified = now.addSecs(-1);
        if (left.startsWith(u"empty"))
            writeFile(lockPath, {});
        else if (left == u"junk")
            writeFile(lockPath, "not a lock at all\n");
        else if (left == u"cut off")
            writeFile(lockPath, QByteArray::number(deadProcessId()) + "\nClair");
        else if (left == u"folder")
            QVERIFY(QDir().mkdir(lockPath));
        else if (left == u"link" || left == u"dangling link") {
            if (left == u"link") {
                writeFile(target, "a file of the player's\n");
                setTimes(target, now.addDays(-30));
            }
            QVERIFY(QFile::link(QStringLiteral("../") + target, lockPath));
        } else if (left == u"dead here")
            writeFile(lockPath,
                      lockText(deadProcessId(), ourHost, QSysInfo::machineUniqueId(),
                               QSysInfo::bootUniqueId()));
        else if (left == u"running here")
            writeFile(lockPath, theirs);
        else if (left == u"other computer")
            writeFile(lockPath,
                      lockText(deadProcessId(), QStringLiteral("LAB-07"), otherMachine, otherBoot));
        else
            writeFile(lockPath, lockText(deadProcessId(), ourHost, otherMachine, otherBoot));
        if (QFileInfo(lockPath).isFile() && !QFileInfo(lockPath).isSymLink())
            setTimes(lockPath, modified);
        const QByteArray lockBefore = fileBytes(lockPath);
        const QFileInfo targetBefore(target);
        std::optional<ImmutableFolder> immutable;
        if (readOnly) {
            immutable.emplace(QStringLiteral("folder"));
            if (!immutable->ok())
                QSKIP("chattr +i is not permitted here");
        }

        FolderLock folderLock(QStringLiteral("folder"), m_clock);
        int pauses = 0;
        folderLock.setPause([&](std::chrono::milliseconds pause) {
            if (++pauses == 1 && meanwhile == u"writes it")
                writeFile(lockPath, theirs);
            if (pauses == 1 && meanwhile == u"makes a new one at removal")
                writeFile(lockPath, theirs);
            m_clock.freezeAt(m_clock.nowUtc().addMSecs(pause.count()));
        });
        folderLock.setBeforeRemoving([&] {
            if (meanwhile == u"writes it at removal") {
                QFile lock(lockPath);
                QVERIFY(lock.open(QIODevice::Append));
                QCOMPARE(lock.write(theirs), qint64(theirs.size()));
            } else if (meanwhile == u"replaces it at removal") {
                QVERIFY(QFile::remove(lockPath));
                writeFile(lockPath, theirs);
            } else if (meanwhile == u"makes a new one at removal") {
                QVERIFY(QFile::remove(lockPath));
                writeFile(lockPath, {}); // made, not yet written: written while we wait
                setTimes(lockPath, m_clock.nowUtc());
            }
        });
        const FolderLock::Outcome outcome = folderLock.tryLock();
        if (outcome == FolderLock::Outcome::HeldElsewhere) {
            // Asking touches nothing; the holder is named as its lock names it.
            QCOMPARE(fileBytes(lockPath), lockBefore);
            QCOMPARE(folderLock.holder().computer,
                     left == u"other computer" ? QStringLiteral("LAB-07") : ourHost);
            QCOMPARE(folderLock.holder().since, modified);
        }

        QCOMPARE(seenBy(folderLock, outcome), seen);
        QCOMPARE(pauses > 0, waits);
        if (lockAfter == u"ours")
            QVERIFY(fileBytes(lockPath).startsWith(
                    QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        else if (lockAfter == u"theirs")
            QCOMPARE(fileBytes(lockPath), theirs);
        else if (left == u"folder")
            QVERIFY(QFileInfo(lockPath).isDir() && QDir(lockPath).isEmpty());
        else if (left.endsWith(u"link"))
            QVERIFY(QFileInfo(lockPath).isSymLink());
        else
            QCOMPARE(fileBytes(lockPath), lockBefore);
        QVERIFY(!QFile::exists(lockPath + QStringLiteral(".rmlock")));
        if (left == u"link") {
            // The file the link points to is neither written, removed nor read.
            const QFileInfo targetAfter(target);
            QCOMPARE(fileBytes(target), QByteArray("a file of the player's\n"));
            QCOMPARE(targetAfter.lastModified(), targetBefore.lastModified());
            QCOMPARE(targetAfter.lastRead(), targetBefore.lastRead());
        }
        if (outcome != FolderLock::Outcome::HeldElsewhere)
            return;
        // The player says that program has ended.
        const FolderLock::Outcome afterTakeOver = folderLock.takeOver();
        if (readOnly) {
            QCOMPARE(afterTakeOver, FolderLock::Outcome::Unavailable);
            QCOMPARE(fileBytes(lockPath), lockBefore);
        } else {
            QCOMPARE(afterTakeOver, FolderLock::Outcome::Locked);
            QVERIFY(fileBytes(lockPath).startsWith(
                    QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        }
    }

    // The player was asked about one computer's lock; a program that took the folder meanwhile
    // is not taken over on that answer.
    void takeOverSparesALockTakenWhileAsked()
    {
        const QByteArray otherMachine = QByteArrayLiteral("0123456789abcdef0123456789abcdef");
        writeFile(FolderLock::kFileName,
                  lockText(deadProcessId(), QStringLiteral("LAB-07"), otherMachine, {}));
        const QString here = QDir::currentPath();
        FolderLock asking(here, m_clock);
        QCOMPARE(asking.tryLock(), FolderLock::Outcome::HeldElsewhere);
        QVERIFY(QFile::remove(FolderLock::kFileName));
        FolderLock quicker(here, m_clock);
        QCOMPARE(quicker.tryLock(), FolderLock::Outcome::Locked);
        QCOMPARE(asking.takeOver(), FolderLock::Outcome::Running);
        QVERIFY(fileBytes(FolderLock::kFileName)
                        .startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    }

private:
    // A lock file as Qt writes it: process id, program, host name, machine id, boot id.
    static QByteArray lockText(qint64 processId, const QString &host, const QByteArray &machineId,
                               const QByteArray &bootId)
    {
        return QByteArray::number(processId) + '\n'
                + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
                + host.toUtf8() + '\n' + machineId + '\n' + bootId + '\n';
    }

    // What the program does with the outcome, in the player's words.
    static QString seenBy(const FolderLock &lock, FolderLock::Outcome outcome)
    {
        switch (outcome) {
        case FolderLock::Outcome::Locked:
            return QStringLiteral("starts");
        case FolderLock::Outcome::Running:
            return QStringLiteral("already running");
        case FolderLock::Outcome::HeldElsewhere:
            return QStringLiteral("asked");
        case FolderLock::Outcome::Unavailable:
            return QStringLiteral("starts unlocked");
        case FolderLock::Outcome::Obstructed:
            return lock.obstruction() == FolderLock::Obstruction::Folder
                    ? QStringLiteral("told of a folder")
                    : lock.obstruction() == FolderLock::Obstruction::Link
                    ? QStringLiteral("told of a link")
                    : QStringLiteral("told of something else");
        }
        return {};
    }

    // Sets when a file was last written and read.
    static void setTimes(const QString &path, const QDateTime &instant)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(instant, QFileDevice::FileModificationTime));
        QVERIFY(file.setFileTime(instant, QFileDevice::FileAccessTime));
    }

    // The id of a process that has ended (and been reaped).
    static qint64 deadProcessId()
    {
        const pid_t child = fork();
        if (child == 0)
            _exit(0);
        int status = 0;
        waitpid(child, &status, 0);
        return child;
    }
};

QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
