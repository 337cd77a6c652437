// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checked text files and the folder lock, against real faults of the file system.
#include "platform/runtime/FolderLock.h"
#include "platform/runtime/PlatformError.h"
#include "platform/runtime/TextFile.h"
#include "support/TestFiles.h"
#include "support/TestClock.h"

#include <QSysInfo>
#include <grp.h>
#include <QtTest>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Another program at work beside the one tested: a process of its own that takes `steps` one at
// a time, the first at once and each next one when told, then stays until it goes out of scope.
class OtherProgram
{
public:
    explicit OtherProgram(std::vector<std::function<void()>> steps = { [] {} })
    {
        int go[2];
        int done[2];
        if (::pipe(go) != 0 || ::pipe(done) != 0)
            qFatal("no pipe");
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(go[1]);
            ::close(done[0]);
            char byte = 0;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                if (i > 0 && ::read(go[0], &byte, 1) != 1)
                    _exit(1);
                steps[i]();
                if (::write(done[1], &byte, 1) != 1)
                    _exit(1);
            }
            while (::read(go[0], &byte, 1) > 0) { }
            _exit(0);
        }
        ::close(go[0]);
        ::close(done[1]);
        m_go = go[1];
        m_done = done[0];
        char byte = 0;
        if (::read(m_done, &byte, 1) != 1)
            qFatal("the other program did not take its first step");
    }
    ~OtherProgram()
    {
        ::close(m_go);
        ::close(m_done);
        ::waitpid(m_pid, nullptr, 0);
    }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    pid_t pid() const { return m_pid; }
    void next()
    {
        char byte = 0;
        if (::write(m_go, &byte, 1) != 1 || ::read(m_done, &byte, 1) != 1)
            qFatal("the other program did not take its step");
    }

private:
    pid_t m_pid = -1;
    int m_go = -1;
    int m_done = -1;
};

// Holds an flock on the file, as a running Qt program holds one on its lock.
void holdFlock(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
        _exit(2);
}

// Becomes another user, where this process may (as root).
bool becomeUser(uid_t id)
{
    return ::geteuid() == 0 && ::setgroups(0, nullptr) == 0 && ::setresgid(id, id, id) == 0
            && ::setresuid(id, id, id) == 0;
}

// What `work` returns, run in a process of its own; empty when that process failed.
QByteArray inOwnProcess(const std::function<QByteArray()> &work)
{
    int out[2];
    if (::pipe(out) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        const QByteArray text = work();
        _exit(::write(out[1], text.constData(), text.size()) == text.size() ? 0 : 1);
    }
    ::close(out[1]);
    QByteArray text;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : QByteArray();
}

// Two users of this computer besides root, for a folder shared between users.
constexpr uid_t kFirstUser = 1001;
constexpr uid_t kSecondUser = 1002;

} // namespace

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
    // something that is not a lock file at all. A lock that cannot be read (another user's,
    // whose umask is 077), or whose program line is empty (Qt without /proc), is a running
    // program's; one naming this very process is an ended program's (every start in a
    // container gets the same id) unless a program holds its file. Two starts over one dead
    // program's lock: the later finds the other taking it over and then finds it running.
    // Something standing where the take-over's second lock goes is named like one standing
    // in the lock's own place. Only a program that may be running keeps the folder, and
    // nothing the lock's place points to is touched.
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
        QTest::newRow("another user's, unreadable")    << "another user's" << ""                       << false << "already running"  << "as left" << false;
        QTest::newRow("no program line (no /proc)")    << "no program line" << ""                      << false << "already running"  << "as left" << false;
        QTest::newRow("our process id, after a crash") << "our process id" << ""                       << false << "starts"           << "ours"    << false;
        QTest::newRow("our process id, held")          << "our process id, held" << ""                 << false << "already running"  << "as left" << false;
        QTest::newRow("dead here, two starts at once") << "dead here"      << "takes it over first"    << false << "already running"  << "the other start's" << true;
        QTest::newRow("empty, a folder .rmlock beside")<< "empty, old, rmlock folder" << ""            << false << "told of a folder" << "as left" << false;
        QTest::newRow("dead here, a link .rmlock beside") << "dead here, rmlock link" << ""            << false << "told of a link"   << "as left" << false;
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
        // A program running here that writes its lock.
        const OtherProgram running;
        const QByteArray theirs = lockText(running.pid(), ourHost, QSysInfo::machineUniqueId(),
                                           QSysInfo::bootUniqueId());

        QDir().mkdir(QStringLiteral("folder"));
        const QString lockPath = QStringLiteral("folder/") + FolderLock::kFileName;
        const QString removingPath = lockPath + QStringLiteral(".rmlock");
        std::optional<OtherProgram> other;
        std::optional<QLockFile> othersLock;
        std::optional<QLockFile> othersRemoving;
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
        } else if (left.startsWith(u"dead here"))
            writeFile(lockPath,
                      lockText(deadProcessId(), ourHost, QSysInfo::machineUniqueId(),
                               QSysInfo::bootUniqueId()));
        else if (left == u"another user's") {
            // Made by that user's running program in a folder all may write to.
            QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0777), 0);
            QCOMPARE(::chmod("folder", 0777), 0);
            other.emplace(std::vector<std::function<void()>>{
                    [&] {
                        becomeUser(kFirstUser);
                        ::umask(077);
                        othersLock.emplace(lockPath);
                        if (!othersLock->tryLock(0))
                            _exit(2);
                        if (::geteuid() != 0)
                            ::chmod(QFile::encodeName(lockPath).constData(), 0);
                    },
                    [&] {
                        othersLock->unlock();
                        if (QFileInfo::exists(lockPath))
                            _exit(2);
                    } });
        } else if (left == u"no program line") {
            // Written and held by a program that runs where no /proc is.
            other.emplace(std::vector<std::function<void()>>{ [&] {
                QFile lock(lockPath);
                const QByteArray text = lockText(::getpid(), ourHost, QSysInfo::machineUniqueId(),
                                                 QSysInfo::bootUniqueId(), {});
                if (!lock.open(QIODevice::WriteOnly) || lock.write(text) != text.size())
                    _exit(2);
                lock.close();
                holdFlock(lockPath);
            } });
        } else if (left.startsWith(u"our process id")) {
            writeFile(lockPath,
                      lockText(QCoreApplication::applicationPid(), ourHost,
                               QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId()));
            // The same id in another process namespace, of a program still running there.
            if (left.endsWith(u"held"))
                other.emplace(std::vector<std::function<void()>>{ [&] { holdFlock(lockPath); } });
        } else if (left == u"running here")
            writeFile(lockPath, theirs);
        else if (left == u"other computer")
            writeFile(lockPath,
                      lockText(deadProcessId(), QStringLiteral("LAB-07"), otherMachine, otherBoot));
        else
            writeFile(lockPath, lockText(deadProcessId(), ourHost, otherMachine, otherBoot));
        if (left.endsWith(u"rmlock folder"))
            QVERIFY(QDir().mkdir(removingPath));
        else if (left.endsWith(u"rmlock link"))
            QVERIFY(QFile::link(QStringLiteral("../") + target, removingPath));
        if (meanwhile == u"takes it over first")
            // The other start has judged the lock dead and is taking it over: it holds the
            // second lock when we look, and then makes its own.
            other.emplace(std::vector<std::function<void()>>{
                    [&] {
                        othersRemoving.emplace(removingPath);
                        if (!othersRemoving->tryLock(0))
                            _exit(2);
                    },
                    [&] {
                        othersLock.emplace(lockPath);
                        if (!QFile::remove(lockPath) || !othersLock->tryLock(0))
                            _exit(2);
                        othersRemoving->unlock();
                    } });
        if (QFileInfo(lockPath).isFile() && !QFileInfo(lockPath).isSymLink()
            && left != u"another user's")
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
            if (pauses == 1 && meanwhile == u"takes it over first")
                other->next();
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
        FolderLock::Outcome outcome = FolderLock::Outcome::Unavailable;
        if (left == u"another user's") {
            // Judged by the second user, to whom the first one's lock is unreadable.
            const QByteArray judged = inOwnProcess([&] {
                if (::geteuid() == 0 && !becomeUser(kSecondUser))
                    return QByteArray();
                return QByteArray::number(static_cast<int>(folderLock.tryLock())) + ' '
                        + QByteArray::number(pauses);
            });
            QVERIFY2(!judged.isEmpty(), "the second user's start did not run");
            outcome = static_cast<FolderLock::Outcome>(judged.split(' ')[0].toInt());
            pauses = judged.split(' ')[1].toInt();
        } else {
            outcome = folderLock.tryLock();
        }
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
        else if (lockAfter == u"the other start's")
            QVERIFY(fileBytes(lockPath).startsWith(QByteArray::number(other->pid()) + '\n'));
        else if (left == u"folder")
            QVERIFY(QFileInfo(lockPath).isDir() && QDir(lockPath).isEmpty());
        else if (left == u"link" || left == u"dangling link")
            QVERIFY(QFileInfo(lockPath).isSymLink());
        else
            QCOMPARE(fileBytes(lockPath), lockBefore);
        if (left.endsWith(u"rmlock folder") || left.endsWith(u"rmlock link")) {
            // Named as the place it stands in, and left there.
            QCOMPARE(folderLock.obstructedPath(), QFileInfo(removingPath).absoluteFilePath());
            QCOMPARE(folderLock.path(), QFileInfo(lockPath).absoluteFilePath());
            QVERIFY(left.endsWith(u"folder") ? QFileInfo(removingPath).isDir()
                                             : QFileInfo(removingPath).isSymLink());
        } else {
            QVERIFY(!QFileInfo::exists(removingPath) && !QFileInfo(removingPath).isSymLink());
        }
        if (left == u"another user's") {
            // The first user's program still holds it, and lets it go when it ends.
            other->next();
            QVERIFY(!QFileInfo::exists(lockPath));
        }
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

    // Where every start gets the same process id (a container, a Flatpak), a program killed
    // while it held the folder leaves a lock naming the id the next start gets too. Each start
    // here is the first process of a process namespace of its own, with its own /proc, as
    // under `unshare -pf --mount-proc`.
    void sameProcessIdAtEveryStart()
    {
        const auto startAlone = [this] {
            const pid_t child = ::fork();
            if (child == 0) {
                if (::unshare(CLONE_NEWPID | CLONE_NEWNS) != 0)
                    _exit(100);
                const pid_t first = ::fork();
                if (first == 0) {
                    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                        || ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                                   nullptr)
                                != 0)
                        _exit(100);
                    FolderLock lock(QStringLiteral("."), m_clock);
                    // Ends without letting go, as when it is killed.
                    _exit(::getpid() == 1 ? static_cast<int>(lock.tryLock()) : 101);
                }
                int status = 0;
                ::waitpid(first, &status, 0);
                _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 102);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            return WIFEXITED(status) ? WEXITSTATUS(status) : 103;
        };
        const int first = startAlone();
        if (first == 100)
            QSKIP("process and mount namespaces are not permitted here (unshare, mount /proc)");
        QCOMPARE(first, static_cast<int>(FolderLock::Outcome::Locked));
        QCOMPARE(fileBytes(FolderLock::kFileName).left(2), QByteArray("1\n"));
        QCOMPARE(startAlone(), static_cast<int>(FolderLock::Outcome::Locked));
        QCOMPARE(fileBytes(FolderLock::kFileName).left(2), QByteArray("1\n"));
    }

    // The lock of the current folder is reached by its name alone: in a folder whose name is
    // not text (a byte of another encoding), and in one renamed while the program runs, where
    // a whole path would name a folder that is not there.
    void lockOfAFolderRenamedOrNotText()
    {
        QCOMPARE(::mkdir("spil-\xe6", 0777), 0);
        QCOMPARE(::chdir("spil-\xe6"), 0);
        {
            FolderLock held(QStringLiteral("."), m_clock);
            QCOMPARE(held.tryLock(), FolderLock::Outcome::Locked);
            QCOMPARE(::access(".clairdeck.lock", F_OK), 0);
            // Named to the player as far as the folder's name can be shown.
            QCOMPARE(held.path(), FolderLock::kFileName);
            QCOMPARE(::rename("../spil-\xe6", "../spil-\xf8"), 0);
            QCOMPARE(FolderLock(QStringLiteral("."), m_clock).tryLock(),
                     FolderLock::Outcome::Running);
            QCOMPARE(::rename("../spil-\xf8", "../renamed"), 0);
            QCOMPARE(FolderLock(QStringLiteral("."), m_clock).tryLock(),
                     FolderLock::Outcome::Running);
            QCOMPARE(held.path(), QDir(m_dir->path()).filePath("renamed/.clairdeck.lock"));
        }
        // Let go where it is now.
        QCOMPARE(::access(".clairdeck.lock", F_OK), -1);
        QCOMPARE(::chdir(".."), 0);
        QCOMPARE(::rmdir("renamed"), 0);
    }

private:
    // A lock file as Qt writes it: process id, program, host name, machine id, boot id.
    static QByteArray
    lockText(qint64 processId, const QString &host, const QByteArray &machineId,
             const QByteArray &bootId,
             const QByteArray &program =
                     QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8())
    {
        return QByteArray::number(processId) + '\n' + program + '\n' + host.toUtf8() + '\n'
                + machineId + '\n' + bootId + '\n';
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
