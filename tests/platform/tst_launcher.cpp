// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text editor started from the desktop's opener: detached, in a session of its own, with
// the file's whole path, or its name where the folder's name is not text. A private opener
// first on the PATH tells what it was given.
#include "platform/runtime/Launcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class LauncherTest : public QObject
{
    Q_OBJECT

private slots:
    void editorOpensTheFileDetached_data()
    {
        QTest::addColumn<QByteArray>("folder"); // where the program runs, below the test's own
        QTest::addColumn<bool>("named"); // whether the opener is given the name alone
        QTest::newRow("a folder named in text") << QByteArray() << false;
        // Latin-1's "æ": not UTF-8, so the folder has no whole path in a QString.
        QTest::newRow("a folder named in another encoding") << QByteArray("spil-\xe6") << true;
    }

    void editorOpensTheFileDetached()
    {
        QFETCH(QByteArray, folder);
        QFETCH(bool, named);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString opener = dir.filePath(QStringLiteral("xdg-open"));
        const QString told = dir.filePath(QStringLiteral("told.txt"));
        const QByteArray place =
                QFile::encodeName(dir.path()) + (folder.isEmpty() ? "" : "/" + folder);
        if (!folder.isEmpty()) {
            QVERIFY(::mkdir(place.constData(), 0700) == 0);
            QCOMPARE(::close(::open((place + "/Quick Help.txt").constData(), O_CREAT | O_WRONLY,
                                    0600)),
                     0);
        }
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The parent and the session from /proc, as the opener itself sees them.
        script.write("#!/bin/sh\n"
                     "set -- \"$@\" \"$(cut -d' ' -f4 /proc/$$/stat)\" "
                     "\"$(cut -d' ' -f6 /proc/$$/stat)\"\n"
                     "printf '%s\\n' \"$@\" >\"$0.part\" && mv \"$0.part\" \"$(dirname "
                     "\"$0\")/told.txt\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir.path()) + ':' + path);

        const QString previous = QDir::currentPath();
        QCOMPARE(::chdir(place.constData()), 0);
        SystemLauncher launcher;
        launcher.openInTextEditor(QStringLiteral("Quick Help.txt"));
        QDir::setCurrent(previous);
        qputenv("PATH", path);

        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(told), 20000);
        QFile answer(told);
        QVERIFY(answer.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLocal8Bit(answer.readAll()).split(u'\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0),
                 named ? QStringLiteral("Quick Help.txt")
                       : QDir(dir.path()).filePath(QStringLiteral("Quick Help.txt")));
        // Never our child, so never our zombie, and not in our session.
        QVERIFY(lines.at(1).toLongLong() != ::getpid());
        QVERIFY(lines.at(2).toLongLong() != ::getsid(0));
        QCOMPARE(lines.at(3), QString());
        if (!folder.isEmpty()) { // a name QTemporaryDir cannot remove
            QCOMPARE(::unlink((place + "/Quick Help.txt").constData()), 0);
            QCOMPARE(::rmdir(place.constData()), 0);
        }
    }
};

QTEST_GUILESS_MAIN(LauncherTest)
#include "tst_launcher.moc"
