#pragma once

#include "BugMailContent.h"
#include "BugReport.h"
#include "KeptBugReport.h"

#include <QList>
#include <QObject>
#include <QPointer>

class BugreportThread;
class CBugReportPackage;
class QEventLoop;
class QWidget;

// The "Bug Report" command from start to result: packs the report's own archive (asynchronously,
// while the dialog is open), asks the user, and once both are done mails the report on its own
// BugreportThread. Every thread is deleted after its own result, so a second report never
// disturbs the first. GUI thread only; the owner (the main window) keeps one sender.
class CBugReportSender : public QObject
{
    Q_OBJECT

public:
    explicit CBugReportSender(QObject* parent = nullptr);
    // Abandons what is still going on (see Abandon).
    ~CBugReportSender() override;

    // Packs, asks (modally, with parent) and starts the mail. Ignored while an earlier report
    // is still being packed. context comes back with the result. An archive that could not be
    // packed is said; the report then goes without it only when the user agrees.
    void Report(QWidget* parent, const SmtpAccount& account, void* context);

    bool IsBusy() const;
    // For closing: an open dialog closes unanswered, the packing ends, and every report the user
    // sent that is still being packed or sending is stopped and kept in the reports folder with
    // what the user wrote (and its archive, once packed), for mailing by hand; the next start says
    // so (TellKeptReports). Waits, processing events, until each stopped report's own thread has
    // kept it (the mail client stops within a moment), and says at once each that could not be
    // kept. No result comes for them, and no further report starts.
    void Abandon();

    // The window's answer to a result: a sent report is said and its archive removed. A report
    // that could not be sent comes with where it was kept ("<stem>.7z", whether or not it has an
    // archive; see KeptBugReport): the user is offered to mail it by hand (the file manager shows
    // it, where it stays) or it goes; one that could not be kept (an empty path) is said so.
    static void ShowSendResult(QWidget* parent, bool sent, const QString& archivePath);
    // At start: finishes or clears what a close or a kill left of a report being kept, then says
    // once which reports an earlier close left unsent, by what their users typed, and where they
    // are, and how many were lost. The folder is read off the GUI thread.
    static void TellKeptReports(QWidget* parent);

signals:
    // One per report that was sent or failed (never for a cancelled dialog); for a failed one,
    // archivePath says where it was kept (see ShowSendResult).
    void sendResult(bool sent, const QString& archivePath, void* context);

private:
    void PackageDone();
    // Mails the report on a thread of its own, or with send false only keeps it there, under stem.
    void StartThread(const BugMailContent& content, const QString& stem, bool send);
    // Closes the dialog, ends the packing (keeping a report the user sent) and stops every thread.
    void StopAll();
    // Waits until the stopped reports were kept, then says each that could not be.
    void SettleAbandoned();
    static void TellFound(QWidget* parent, const KeptBugReport::Found& found, const QString& folder);
    // What the mail of this report carries: the user's answer and the archive (may be empty).
    BugMailContent Content(const BugReportAnswer& answer, const QString& archive) const;
    void OnThreadResult(BugreportThread* thread, bool sent, void* context);

    CBugReportPackage* m_pPackage = nullptr; // child; the report being packed or asked for
    QPointer<CBugReport> m_pDialog;          // the open dialog of that report
    QPointer<QWidget> m_pParent;
    bool m_bAsking = false;
    bool m_bAbandoned = false;
    BugReportAnswer m_answer;
    SmtpAccount m_account;
    void* m_pContext = nullptr;
    QList<BugreportThread*> m_threads; // children, each until its result
    QEventLoop* m_pSettling = nullptr; // SettleAbandoned's wait, while it runs
    int m_iUnkept = 0;                 // stopped reports that could not be kept, not yet said
};
