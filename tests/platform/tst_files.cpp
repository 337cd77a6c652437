// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checked text files and the folder lock, against real faults of the file system.
#include "platform/runtime/FolderLock.h"
#include "platform/runtime/PlatformError.h"
#include "platform/runtime/TextFile.h"
#include "support/ProgramWindows.h"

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

private slots:
    void init() { m_dir = std::make_unique<TemporaryWorkingDirectory>(); }
    void cleanup() { m_dir.reset(); }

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
        auto first = std::make_unique<FolderLock>();
        QCOMPARE(first->tryLock(), FolderLock::Outcome::Locked);
        QCOMPARE(FolderLock().tryLock(), FolderLock::Outcome::Running);
        first.reset();
        QVERIFY(!QFile::exists(FolderLock::kFileName));
        QCOMPARE(FolderLock().tryLock(), FolderLock::Outcome::Locked);

        // A program that dies holding the lock leaves the file naming it behind.
        const pid_t child = fork();
        if (child == 0) {
            FolderLock lock;
            _exit(lock.tryLock() == FolderLock::Outcome::Locked ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(FolderLock::kFileName));
        QCOMPARE(FolderLock().tryLock(), FolderLock::Outcome::Locked);

        // Where nothing can be written the program starts anyway and reports the log's error.
        ImmutableFolder locked(QStringLiteral("locked"));
        if (!locked.ok())
            QSKIP("chattr +i is not permitted here");
        QDir::setCurrent(QStringLiteral("locked"));
        const FolderLock::Outcome outcome = FolderLock().tryLock();
        QDir::setCurrent(QStringLiteral(".."));
        QCOMPARE(outcome, FolderLock::Outcome::Unavailable);
    }

    // A lock left in the folder, as Qt writes it: on this computer by a program still running
    // or gone, or on another computer (a network share, a USB stick), where this computer
    // cannot see whether its program still runs; in a folder that can be written or not.
    void lockLeftInTheFolder_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("afterTakeOver"); // -1: nothing to ask

        const int none = -1;
        const int locked = int(FolderLock::Outcome::Locked);
        const int running = int(FolderLock::Outcome::Running);
        const int elsewhere = int(FolderLock::Outcome::HeldElsewhere);
        const int unavailable = int(FolderLock::Outcome::Unavailable);
        // clang-format off
        QTest::newRow("dead here")                      << "dead here"      << false << locked      << none;
        QTest::newRow("running here")                   << "running here"   << false << running     << none;
        QTest::newRow("other computer")                 << "other computer" << false << elsewhere   << locked;
        QTest::newRow("other computer, our host name")  << "our host name"  << false << elsewhere   << locked;
        QTest::newRow("dead here, read-only")           << "dead here"      << true  << unavailable << none;
        QTest::newRow("running here, read-only")        << "running here"   << true  << running     << none;
        QTest::newRow("other computer, read-only")      << "other computer" << true  << elsewhere   << unavailable;
        // clang-format on
    }

    void lockLeftInTheFolder()
    {
        QFETCH(QString, holder);
        QFETCH(bool, readOnly);
        QFETCH(int, outcome);
        QFETCH(int, afterTakeOver);

        if (holder == QLatin1String("our host name") && QSysInfo::machineUniqueId().isEmpty())
            QSKIP("this computer has no machine id: only host names tell computers apart");
        const QByteArray otherMachine = QByteArrayLiteral("0123456789abcdef0123456789abcdef");
        const QByteArray otherBoot = QByteArrayLiteral("fedcba98-7654-3210-fedc-ba9876543210");
        const QString ourHost = QSysInfo::machineHostName();
        const QDateTime since(QDate(2026, 12, 15), QTime(14, 3, 27));
        const QString lab = QStringLiteral("LAB-07");
        QByteArray lock;
        if (holder == QLatin1String("dead here"))
            lock = lockText(deadProcessId(), ourHost, QSysInfo::machineUniqueId(),
                            QSysInfo::bootUniqueId());
        else if (holder == QLatin1String("running here"))
            lock = lockText(QCoreApplication::applicationPid(), ourHost,
                            QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId());
        else if (holder == QLatin1String("other computer"))
            lock = lockText(deadProcessId(), lab, otherMachine, otherBoot);
        else
            lock = lockText(deadProcessId(), ourHost, otherMachine, otherBoot);

        QDir().mkdir(QStringLiteral("folder"));
        const QString lockPath = QStringLiteral("folder/") + FolderLock::kFileName;
        writeFile(lockPath, lock);
        QFile lockFile(lockPath);
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(since, QFileDevice::FileModificationTime));
        lockFile.close();
        std::optional<ImmutableFolder> immutable;
        if (readOnly) {
            immutable.emplace(QStringLiteral("folder"));
            if (!immutable->ok())
                QSKIP("chattr +i is not permitted here");
        }

        QDir::setCurrent(QStringLiteral("folder"));
        FolderLock folderLock;
        const FolderLock::Outcome first = folderLock.tryLock();
        const QByteArray afterTry = fileBytes(FolderLock::kFileName);
        std::optional<FolderLock::Outcome> second;
        if (first == FolderLock::Outcome::HeldElsewhere)
            second = folderLock.takeOver();
        const QByteArray afterTakeOverBytes = fileBytes(FolderLock::kFileName);
        QDir::setCurrent(QStringLiteral(".."));

        QCOMPARE(int(first), outcome);
        if (first == FolderLock::Outcome::Locked || second == FolderLock::Outcome::Locked) {
            // The lock now names this program.
            QVERIFY(afterTakeOverBytes.startsWith(
                    QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        }
        if (first != FolderLock::Outcome::HeldElsewhere) {
            QCOMPARE(afterTakeOver, -1);
            return;
        }
        // Asking touches nothing; the holder is named as its lock names it.
        QCOMPARE(afterTry, lock);
        QCOMPARE(folderLock.holder().computer,
                 holder == QLatin1String("other computer") ? lab : ourHost);
        QCOMPARE(folderLock.holder().since, since);
        QCOMPARE(int(*second), afterTakeOver);
        if (second == FolderLock::Outcome::Unavailable)
            QCOMPARE(afterTakeOverBytes, lock);
    }

    // The player was asked about one computer's lock; a program that took the folder meanwhile
    // is not taken over on that answer.
    void takeOverSparesALockTakenWhileAsked()
    {
        const QByteArray otherMachine = QByteArrayLiteral("0123456789abcdef0123456789abcdef");
        writeFile(FolderLock::kFileName,
                  lockText(deadProcessId(), QStringLiteral("LAB-07"), otherMachine, {}));
        FolderLock asking;
        QCOMPARE(asking.tryLock(), FolderLock::Outcome::HeldElsewhere);
        QVERIFY(QFile::remove(FolderLock::kFileName));
        FolderLock quicker;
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
