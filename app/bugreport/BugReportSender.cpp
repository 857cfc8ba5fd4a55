#include "BugReportSender.h"

#include "AppGlobals.h"
#include "BackgroundPool.h"
#include "BugReportPackage.h"
#include "BugreportThread.h"
#include "CWarnMessage.h"
#include "GeneralUtils.h"
#include "KeptBugReport.h"
#include "MailAccount.h"
#include "UILog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <utility>

namespace
{

QString SupportAddress()
{
    return g_strSupportMail.isEmpty() ? tidewell::mail::SupportAddress() : g_strSupportMail;
}

// Runs file work of the reports folder on the background pool, so the GUI thread never waits on
// the disk.
void OffGuiThread(std::function<void()> work)
{
    BackgroundPool()->start(std::move(work));
}

void ShowNotice(QWidget* parent, const QString& text)
{
    CWarnMessage::ShowMessage(parent, CBugReportSender::tr("Bug Report"), text, 0, QString(), QString(),
                              QString(), 0);
}

} // namespace

CBugReportSender::CBugReportSender(QObject* parent) : QObject(parent) {}

CBugReportSender::~CBugReportSender()
{
    // The threads are children: their destructors stop them and wait until each report that
    // ended unsent was kept. Nothing is said any more.
    m_bAbandoned = true;
    StopAll();
}

bool CBugReportSender::IsBusy() const
{
    return m_pPackage != nullptr || !m_threads.isEmpty();
}

void CBugReportSender::Report(QWidget* parent, const SmtpAccount& account, void* context)
{
    if (m_pPackage || m_bAbandoned)
        return;
    WriteUILog(QStringLiteral("Start Package Bugreport!"));

    // This report's question is open before the archiver starts: an archiver that cannot start
    // ends the packing from within Start, and that end must wait for this report's answer
    // rather than go on with the previous report's.
    m_account = account;
    m_pContext = context;
    m_pParent = parent;
    m_answer = BugReportAnswer();
    m_bAsking = true;
    m_pPackage = new CBugReportPackage(this);
    connect(m_pPackage, &CBugReportPackage::done, this, &CBugReportSender::PackageDone);
    m_pPackage->Start();

    const QPointer<CBugReportSender> self(this);
    g_strBugReportResult.clear();
    BugReportAnswer answer;
    {
        CBugReport dialog(parent);
        m_pDialog = &dialog;
        dialog.exec();
        answer = dialog.Answer();
    }
    if (!self)
        return;
    m_bAsking = false;
    // A close while the dialog was open has abandoned this report: nothing goes.
    if (m_bAbandoned)
        return;
    m_answer = answer;
    PackageDone();
}

void CBugReportSender::PackageDone()
{
    // Both the archiver and the user must be done; whichever ends last goes on.
    if (m_bAsking || !m_pPackage || !m_pPackage->IsDone())
        return;
    CBugReportPackage* package = m_pPackage;
    m_pPackage = nullptr;
    QString archive = package->ArchivePath();
    const bool packed = package->Succeeded();
    package->RemoveCopies();
    package->deleteLater();
    const BugReportAnswer answer = std::exchange(m_answer, BugReportAnswer());
    if (!answer.accepted || !packed)
        QFile::remove(archive);
    if (!answer.accepted)
        return;
    if (!packed)
    {
        // The dialog promised the files: without them the report goes only when the user says so.
        WriteUILog(QStringLiteral("Bug report archive could not be packed"));
        const QPointer<CBugReportSender> self(this);
        const int choice = CWarnMessage::ShowMessage(
            m_pParent, tr("Bug Report"),
            tr("The report's files could not be packed. Send the description alone?"), 2,
            QObject::tr("Continue"), QObject::tr("Cancel"), QString(), 0);
        if (!self)
            return;
        // Sent by the user, then the program closed while asked: the description stays.
        if (m_bAbandoned)
        {
            StartThread(Content(answer, QString()), KeptBugReport::StemOf(archive), false);
            SettleAbandoned();
        }
        if (m_bAbandoned || choice != 1)
            return;
        StartThread(Content(answer, QString()), KeptBugReport::StemOf(archive), true);
        return;
    }
    StartThread(Content(answer, archive), KeptBugReport::StemOf(archive), true);
}

void CBugReportSender::StartThread(const BugMailContent& content, const QString& stem, bool send)
{
    auto* thread = new BugreportThread(content, m_account, this);
    thread->KeepUnsentAs(stem);
    if (!send)
        thread->Stop();
    m_threads << thread;
    connect(thread, &BugreportThread::updateResultUI, this,
            [this, thread](bool sent, const QString&, void* context)
            { OnThreadResult(thread, sent, context); });
    thread->start(QThread::InheritPriority);
}

BugMailContent CBugReportSender::Content(const BugReportAnswer& answer, const QString& archive) const
{
    BugMailContent content;
    content.owner = m_pContext;
    content.context = m_pContext;
    content.archivePath = archive;
    content.userName = answer.name;
    content.userEmail = answer.email;
    content.description = answer.description;
    content.productName = g_strAppName;
    content.appPath = QCoreApplication::applicationFilePath();
    content.supportAddress = SupportAddress();
    return content;
}

void CBugReportSender::OnThreadResult(BugreportThread* thread, bool sent, void* context)
{
    m_threads.removeOne(thread);
    thread->deleteLater();
    const QString archive = thread->Content().archivePath;
    if (!m_bAbandoned)
    {
        // Unsent, the window is given where the report was kept, or nothing when it could not be.
        emit sendResult(sent,
                        sent               ? archive
                        : thread->IsKept() ? thread->KeptStem() + QStringLiteral(".7z")
                                           : QString(),
                        context);
        return;
    }
    // A report that went out just now but whose result is still on its way needs nothing.
    if (sent && !archive.isEmpty())
        OffGuiThread([archive] { QFile::remove(archive); });
    else if (!sent && !thread->IsKept())
        ++m_iUnkept;
    if (m_threads.isEmpty() && m_pSettling)
        m_pSettling->quit();
}

void CBugReportSender::StopAll()
{
    if (m_pDialog)
        m_pDialog->close();
    // A report the user sent while its archive is still being packed is kept without it: the
    // archiver is killed and its unfinished archive removed, what the user wrote stays.
    const bool keep = m_pPackage && !m_bAsking && m_answer.accepted;
    const BugMailContent content = Content(m_answer, QString());
    m_answer = BugReportAnswer();
    // The archive of a report abandoned here goes too, also when the archiver had already
    // finished it (its end not yet told, or the dialog still open): no one sends it now.
    if (m_pPackage)
    {
        const QString archive = m_pPackage->ArchivePath();
        delete std::exchange(m_pPackage, nullptr);
        if (!archive.isEmpty())
            QFile::remove(archive);
        if (keep)
            StartThread(content, KeptBugReport::StemOf(archive), false);
    }
    for (BugreportThread* thread : std::as_const(m_threads))
        thread->Stop();
}

void CBugReportSender::Abandon()
{
    m_bAbandoned = true;
    StopAll();
    SettleAbandoned();
}

void CBugReportSender::SettleAbandoned()
{
    // The stopped reports end within a moment of the mail client, then are kept on their own
    // threads; meanwhile the window keeps drawing.
    if (!m_threads.isEmpty())
    {
        QEventLoop loop;
        m_pSettling = &loop;
        loop.exec();
        m_pSettling = nullptr;
    }
    const QPointer<CBugReportSender> self(this);
    for (; self && m_iUnkept > 0; --m_iUnkept)
        ShowNotice(m_pParent, tr("The bug report could not be sent before the program closed, and it could "
                                 "not be kept in this folder:\n%1")
                                  .arg(QDir::toNativeSeparators(CBugReportPackage::ReportsFolder())));
}

void CBugReportSender::ShowSendResult(QWidget* parent, bool sent, const QString& archivePath)
{
    if (sent)
    {
        QFile::remove(archivePath);
        ShowNotice(parent, tr("The bug report was sent. Thank you."));
        return;
    }
    const QString folder = QDir::toNativeSeparators(CBugReportPackage::ReportsFolder());
    if (archivePath.isEmpty())
    {
        ShowNotice(
            parent,
            tr("The bug report could not be sent, and it could not be kept in this folder:\n%1").arg(folder));
        return;
    }
    const QString stem = KeptBugReport::StemOf(archivePath);
    const int answer = CWarnMessage::ShowMessage(
        parent, QObject::tr("Information"),
        QObject::tr("Bug sending failed. Would you like to send the bug via email manually?"), 2,
        QObject::tr("Continue"), QObject::tr("Cancel"), QString(), 0);
    if (answer != 1)
    {
        // Declined: the copy of the user's files goes, and what the user wrote with it.
        OffGuiThread([stem] { KeptBugReport::Discard(stem); });
        return;
    }
    // Told now: the next start need not tell it again.
    OffGuiThread([stem] { KeptBugReport::MarkTold(stem); });
    // Where the report lies and where it goes, whether or not a file manager shows it: the user
    // sends it with their own mail program. Nothing of the program empties that folder.
    QStringList files{stem + QStringLiteral(".txt")};
    if (QFileInfo::exists(archivePath))
        files << archivePath;
    ShowInExplorer(files.constLast());
    for (QString& file : files)
        file = QDir::toNativeSeparators(file);
    ShowNotice(parent, tr("Please attach these files to an email to %1:\n%2")
                           .arg(SupportAddress(), files.join(QLatin1Char('\n'))));
}

void CBugReportSender::TellKeptReports(QWidget* parent)
{
    const QString folder = CBugReportPackage::ReportsFolder();
    if (folder.isEmpty())
        return;
    // Read on a pool thread; said on the GUI thread, over the window while it lives; marked as
    // said once it was. The window is watched on the GUI thread alone: the pool thread only
    // carries the watch and hands it back, so it never copies or drops a guard of a widget.
    auto window = std::make_shared<const QPointer<QWidget>>(parent);
    OffGuiThread(
        [folder, window = std::move(window), parented = parent != nullptr]() mutable
        {
            const KeptBugReport::Found found = KeptBugReport::Settle(folder);
            QMetaObject::invokeMethod(qApp,
                                      [found, folder, window = std::move(window), parented]
                                      {
                                          if (found.untold.isEmpty() && found.lost == 0)
                                              return;
                                          if (!parented || *window)
                                              TellFound(*window, found, folder);
                                      });
        });
}

void CBugReportSender::TellFound(QWidget* parent, const KeptBugReport::Found& found, const QString& folder)
{
    QStringList told;
    if (!found.untold.isEmpty())
    {
        // Each report named as its user wrote it, so it is known again.
        QStringList reports;
        for (const KeptBugReport& report : found.untold)
            reports << QFileInfo(report.stem).fileName() + QStringLiteral(": ") +
                           (report.name.isEmpty() ? QString() : report.name + QLatin1Char(' ')) +
                           QLatin1Char('<') + report.email + QLatin1Char('>');
        told << tr("%n bug report(s) could not be sent before the program closed. They are kept in "
                   "this folder; please attach their files to an email to %1:\n%2",
                   "", static_cast<int>(found.untold.size()))
                        .arg(SupportAddress(), QDir::toNativeSeparators(folder)) +
                    QStringLiteral("\n\n") + reports.join(QLatin1Char('\n'));
    }
    if (found.lost > 0)
        told << tr("%n bug report(s) had not been sent when the program ended, and could not be kept. "
                   "Please report again.",
                   "", found.lost);
    ShowNotice(parent, told.join(QStringLiteral("\n\n")));
    QStringList stems;
    for (const KeptBugReport& report : found.untold)
        stems << report.stem;
    OffGuiThread(
        [stems]
        {
            for (const QString& stem : stems)
                KeptBugReport::MarkTold(stem);
        });
}
