// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The failures Qt's Windows print engine tells only in its log messages are caught whatever
// the type of the message, and only its failures; every message still reaches the handler
// before (here Qt Test's, which expects it).
#include "platform/printing/device/PrintEngineFailures.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

void tell(QtMsgType type, const QString &message)
{
    const QByteArray text = message.toUtf8();
    switch (type) {
    case QtDebugMsg:
        QMessageLogger().debug("%s", text.constData());
        break;
    case QtInfoMsg:
        QMessageLogger().info("%s", text.constData());
        break;
    case QtWarningMsg:
        QMessageLogger().warning("%s", text.constData());
        break;
    default:
        QMessageLogger().critical("%s", text.constData());
        break;
    }
}

} // namespace

class PrintEngineTest : public QObject
{
    Q_OBJECT

private slots:
    // The engine's own messages as Qt 6.4 writes them, with the system's error text that
    // qErrnoWarning adds, and messages that are no failure of a printout. A fatal message
    // ends the program before anything could be caught, so it has no row.
    void messagesOfEveryType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("failure");
        struct Message
        {
            const char *name;
            const char *text;
            bool failure;
        };
        // clang-format off
        const Message messages[] = {
            { "EndPage at the end",   "QWin32PrintEngine::end: EndPage failed (0x2a0b1c) (The spooler is out of disk space.)", true },
            { "EndDoc at the end",    "QWin32PrintEngine::end: EndDoc failed (Not enough space on the disk.)",                true },
            { "StartPage of a page",  "Win32PrintEngine::newPage: StartPage failed (The print job was cancelled.)",          true },
            { "picture",              "QWin32PrintEngine::drawPixmap, StretchBlt failed (The parameter is incorrect.)",       true },
            { "path begun",           "QWin32PrintEnginePrivate::drawPath: BeginPath failed (The handle is invalid.)",        true },
            { "path ended",           "QWin32PaintEngine::drawPath: EndPath failed (The handle is invalid.)",                 true },
            { "device reset",         "ResetDC() on 0x2a0b1c failed (6) (The handle is invalid.)",                            true },
            { "setting while active", "QWin32PrintEngine: Cannot change document name while printing is active",              false },
            { "another part of Qt",   "QFont::setPointSizeF: Point size <= 0 (0.000000), must be greater than 0",             false },
            { "another failure",      "QSaveFile::commit: failed (No space left on device)",                                  false },
        };
        // clang-format on
        const std::pair<QtMsgType, const char *> types[] = {
            { QtDebugMsg, "debug" },
            { QtInfoMsg, "info" },
            { QtWarningMsg, "warning" },
            { QtCriticalMsg, "critical" },
        };
        for (const Message &m : messages) {
            for (const auto &[type, typeName] : types)
                QTest::addRow("%s, %s", m.name, typeName)
                        << int(type) << QString::fromUtf8(m.text) << m.failure;
        }
    }

    void messagesOfEveryType()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(bool, failure);
        QTest::ignoreMessage(QtMsgType(type), qPrintable(message));
        QString caught;
        {
            const PrintEngineFailures failures;
            tell(QtMsgType(type), message);
            caught = failures.first();
        }
        QCOMPARE(caught, failure ? message : QString());
    }

    // The way the engine itself reports EndPage and EndDoc: the first failure is the one told,
    // and a new printout starts with none.
    void throughQErrnoWarning()
    {
        QTest::ignoreMessage(
                QtCriticalMsg,
                QRegularExpression(QStringLiteral("^QWin32PrintEngine::end: EndPage")));
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("^QWin32PrintEngine::end: EndDoc")));
        QString caught;
        {
            const PrintEngineFailures failures;
            qErrnoWarning("QWin32PrintEngine::end: EndPage failed (%p)", this);
            qErrnoWarning("QWin32PrintEngine::end: EndDoc failed");
            caught = failures.first();
        }
        QVERIFY2(caught.startsWith(QLatin1String("QWin32PrintEngine::end: EndPage failed (")),
                 qPrintable(caught));
        const PrintEngineFailures next;
        QVERIFY(next.first().isEmpty());
    }
};

QTEST_GUILESS_MAIN(PrintEngineTest)
#include "tst_printengine.moc"
