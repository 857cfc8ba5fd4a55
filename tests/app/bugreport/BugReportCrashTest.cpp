// The bug report's keeping killed after each durable step: a report that meets a refused
// connection is kept and taken by hand. Started again, the reports folder holds the whole report,
// the user's alone, or none of it, and the start says which, naming each report by its fields (one
// an earlier version kept too, whose lone archive stays as it was).
#include "AppGlobals.h"
#include "AppSettings.h"
#include "BackgroundPool.h"
#include "BugReport.h"
#include "BugReportPackage.h"
#include "BugReportSender.h"
#include "CMessageSeam.h"
#include "CrashExplorer.h"
#include "WidgetTestEnv.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>

#include <iostream>

using namespace tidewell::test;

namespace
{

// A new report's name holds the time it was made: every run makes its own.
const QRegularExpression kNewReport("report-(?!20250101)\\d{8}-\\d{6}(-\\d+)?");

QString ReportsIn(const QString& world)
{
    return world + "/.local/share/Zavro/Tidewell/reports";
}

// Every file of the reports folder: name, permissions and content (our archive by its kind: it
// holds this run's logs).
QStringList KeptFiles(const QString& world)
{
    QStringList lines;
    const QDir reports(ReportsIn(world));
    for (QDirIterator it(reports.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
    {
        QFile file(it.next());
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        lines << QString(reports.relativeFilePath(file.fileName()) +
                         QString(" %1 ").arg(file.permissions(), 0, 16) +
                         (bytes.startsWith("7z\xbc\xaf\x27\x1c") ? "a 7z archive" : QString::fromUtf8(bytes)))
                     .replace(kNewReport, "report-<time>");
    }
    lines.sort();
    return lines;
}

} // namespace

class BugReportCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FillAppStrings();
        // A child works in the world the explorer lays: its settings, data folder and reports.
        if (crashPhase() != CrashPhase::Explore)
            GetAppSettings()->SaveSettings();
    }

    void keepingEndsWholeOrNotAtAll()
    {
        const QString reports = CBugReportPackage::ReportsFolder();
        if (crashPhase() == CrashPhase::Prepare)
        {
            QFile record(reports + "/report-20250101-101010.unsent.txt");
            QVERIFY(QDir().mkpath(reports) &&
                    QFile(reports + "/report-20250101-090909.7z").open(QIODevice::WriteOnly));
            QVERIFY(record.open(QIODevice::WriteOnly) &&
                    record.write("To: s@x.org\nSubject: Old Name - old@x.org -> Tidewell( Linux )\n\nold\n") >
                        0);
            return;
        }
        if (crashPhase() == CrashPhase::Run)
        {
            QTcpServer refusing;
            QVERIFY(refusing.listen(QHostAddress::LocalHost));
            const SmtpAccount account{"127.0.0.1", refusing.serverPort(), false, "bug@zavro.test",
                                      "ten-chars!"};
            refusing.close();
            CMessageSeam::Scope byHand([](const MessageQuestion&) { return 1; });
            CBugReportSender sender;
            QSignalSpy results(&sender, &CBugReportSender::sendResult);
            WhenVisible(
                [] { return TopLevelOf<CBugReport>(); },
                [](QWidget* dialog)
                {
                    dialog->findChild<QLineEdit*>("BugReportName")->setText("Åsa: Öberg");
                    dialog->findChild<QLineEdit*>("BugReportEmail")->setText("asa@example.org");
                    dialog->findChild<QTextEdit*>("BugReportDes")->setPlainText("It stops:\n\nTo: me");
                    QTest::mouseClick(dialog->findChild<QPushButton*>("ReportButton"), Qt::LeftButton);
                });
            sender.Report(nullptr, account, nullptr);
            QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 30000);
            CBugReportSender::ShowSendResult(nullptr, false, results[0][1].toString());
            BackgroundPool()->waitForDone();
            return;
        }
        if (crashPhase() == CrashPhase::Recover)
        {
            CMessageSeam::Scope told(
                [](const MessageQuestion& question)
                { return tellExplorer(QString(question.text).replace(kNewReport, "report-<time>")), 1; });
            // The start reads on the pool, says on this thread, then marks what it said.
            CBugReportSender::TellKeptReports(nullptr);
            BackgroundPool()->waitForDone();
            QCoreApplication::processEvents();
            BackgroundPool()->waitForDone();
            return;
        }
        CrashRoad road;
        road.name = "the bug report's keeping";
        road.arguments = {QTest::currentTestFunction()};
        road.mayEndAsBefore = true;
        road.snapshot = KeptFiles;
        road.check = [](const CrashKill& kill, const QString& world)
        {
            // The new report told by the run already, told by the start, or said to be lost.
            const QStringList files = KeptFiles(world);
            const bool kept = files.size() == 4,
                       untold = kill.k > 0 && kill.steps.filter("report: told").isEmpty();
            const QString told = kill.told.join(" / ");
            QStringList faults;
            if (kill.told.size() != 1 || !told.contains("report-20250101-101010: Old Name <old@x.org>") ||
                told.contains("report-<time>: Åsa: Öberg <asa@example.org>") != (kept && untold) ||
                told.contains("could not be kept. Please report again.") == kept)
                faults << "the start told: " + told;
            // Read and written by the user alone, in a folder only the user enters.
            if (files.filter(" 6600 ").size() != (kept ? 2 : 0) ||
                (kept && QFile::permissions(ReportsIn(world)) != QFileDevice::Permissions(0x7700)))
                faults << "kept for others too: " + files.join(" / ");
            return faults;
        };
        const CrashExploration found = exploreCrashes(road);
        QVERIFY2(found.faults().isEmpty(), qPrintable(found.faults().join('\n')));
        std::cout << found.summary().toStdString() << std::endl;
    }
};

QTEST_MAIN(BugReportCrashTest)
#include "BugReportCrashTest.moc"
