// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The printer loads Qt Print Support with its first job, from the printing library, and a
// library that cannot be loaded is the printer's own error, told with its reason.
#include "platform/printing/Printer.h"
#include "platform/runtime/PlatformError.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Searches the process's own memory map, where a loaded library is listed with its path, so a name
// without version or suffix is enough. The answer holds for the whole process, whichever object
// did the loading.
bool mapped(const QString &library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Ending the program here keeps an unreadable map from passing as proof that a library is
    // absent.
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("/proc/self/maps cannot be read");
    return QString::fromLocal8Bit(maps.readAll()).contains(library);
}

// An empty result means that beginJob threw nothing, so comparing with an expected message also
// fails when the job did begin.
QString beginError(Printer &printer)
{
    try {
        printer.beginJob();
    } catch (const PlatformError &error) {
        return error.message();
    }
    return QString();
}

} // namespace

// Each test makes its own Printer, but loaded libraries belong to the process. The test that
// checks for their absence therefore has to stay first, since Qt Test runs the slots in the order
// of their declaration.
class PrinterTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsPrintSupportWithTheFirstJob()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Printer printer{ QStringLiteral(CLAIRDECK_PRINTING_MODULE) };
        // Checked after the construction, because building a Printer must not load either library.
        QVERIFY(!mapped(QStringLiteral("libQt6PrintSupport")));
        QVERIFY(!mapped(QStringLiteral("libclairdeck-printing")));
        QCOMPARE(printer.verticalDpi(), 0);

        printer.redirectToPdf(folder.filePath(QStringLiteral("page.pdf")));
        printer.beginJob(QStringLiteral("page"));
        QVERIFY(mapped(QStringLiteral("libQt6PrintSupport")));
        QCOMPARE(printer.verticalDpi(), 300);
        printer.drawText(200, 300, QStringLiteral("Clairdeck"));
        printer.endJob();
        QVERIFY(!printer.printing());
        // The size of a missing file is zero too, so this covers both that the PDF exists and that
        // it has content.
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("page.pdf"))).size() > 0);
    }

    void libraryThatCannotBeLoadedIsThePrintersError_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QString() << QStringLiteral("is not there");
        // The empty reason leaves the pattern open at its end, so whatever the loader says about
        // the file is accepted.
        QTest::newRow("not a library") << QStringLiteral("not a library\n") << QString();
    }

    void libraryThatCannotBeLoadedIsThePrintersError()
    {
        QFETCH(QString, content);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString module = folder.filePath(QStringLiteral("libclairdeck-printing.so"));
        if (!content.isEmpty()) {
            // The file is closed at the end of this block, so its content is on disk before the
            // printer tries to load it.
            QFile file(module);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(content.toUtf8()) > 0);
        }
        Printer printer(module);
        printer.redirectToPdf(folder.filePath(QStringLiteral("page.pdf")));
        const QRegularExpression warning(QStringLiteral("^The printing library could not be "
                                                        "loaded: .*%1")
                                                 .arg(QRegularExpression::escape(reason)));
        // Every try is told, not only the first.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // An expected message is used up by one match, so it is announced anew for each
            // attempt.
            QTest::ignoreMessage(QtWarningMsg, warning);
            QCOMPARE(beginError(printer), QStringLiteral("Printer selected is not valid"));
            QVERIFY(!printer.printing());
        }
        // The failure has to come before the output file is created.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("page.pdf"))));
    }

    // A name without a folder would be looked up in the library path, the environment's.
    void relativeLibraryNameIsNotLookedUp()
    {
        Printer printer(QStringLiteral("libclairdeck-printing.so"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^The printing library could not "
                                                               "be loaded: .*is not there")));
        QCOMPARE(beginError(printer), QStringLiteral("Printer selected is not valid"));
    }
};

QTEST_MAIN(PrinterTest)
#include "tst_printer.moc"
