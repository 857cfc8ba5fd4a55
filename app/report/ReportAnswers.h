#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>

class CFailedTreeWidget;
class CFixWriter;
class CListItem;
class CMusicLink;
class CMusicObj;
class CReportCategoryTree;
class CReportPull;
class CReportRows;
class CReportViews;
class CTreeItem;
struct FixRunState;
struct ReportPullAnswer;

// The report page's handling of the recognition answers: each answer, found or not, fixes or
// fails the rows and cells of its song and hands its fields to the fix writer; the run's end waits
// for those writes, shows what they stored, and moves the songs still unrecognised to their page.
// It also keeps, per page, the rows still waiting for an answer of the run.
//
// Threading: the recognition jobs call the Emit* functions and IsPullStopped from any thread (the
// signals reach their slots queued on the GUI thread), CountPullAnswer and PullFailSlot on the GUI
// thread; everything else is the GUI thread's.
// Ownership: a member of the page, which waits for the jobs before it goes; what it works on is
// the page's (given in Host).
class CReportAnswers : public QObject
{
    Q_OBJECT

public:
    // What the answers work on, and what they ask the page to do.
    struct Host
    {
        std::function<CMusicLink*()> link;
        CFixWriter& writer;
        CReportViews& views;
        CReportRows& rows;
        CReportPull& pull;
        CReportCategoryTree& categories;
        FixRunState& fixRun;
        // Set when an answer stored something still to apply.
        std::atomic<bool>& unapplied;
        // The stop word of the recognition run.
        const std::atomic<bool>& stop;
        // Lists a song among the Unrecognized Songs.
        std::function<void(CMusicObj* track, int kind, int checkState)> addUnrecognized;
        // Whether an Unrecognized Songs row marked fixed may leave that page (see the page).
        std::function<bool(CTreeItem* row)> checkUnrecognized;
        // The run's progress has moved (the page tells it).
        std::function<void()> progressed;
        // The rows failed by the run have left their pages: the page moves them on and ends the run.
        std::function<void()> moveFailed;
    };

    // The run's cells and rows still waiting for their answer, per page.
    struct Remaining
    {
        int artwork = 0;
        int artist = 0;
        int album = 0;
    };

    explicit CReportAnswers(Host host);
    ~CReportAnswers() override;

    bool IsPullStopped() const { return m_host.stop.load(); }
    Remaining& Waiting() { return m_remaining; }
    // A reset of the page: an end of a run that comes back from the writer after it is dropped.
    void NewGeneration() { ++m_uGeneration; }

    // Decodes an answer's cover and stores it as a JPEG at target, which must lie in the Picture
    // folder. Returns target, or empty when nothing was stored. Any thread.
    static QString StoreAnswerArtwork(const QByteArray& bytes, const QString& target);
    // Where the cover of the song with this identify number is stored in folder: named by the
    // song's id, never by an answer's title.
    QString ArtworkTarget(const QString& folder, int identify) const;
    // A song the continued pass does not ask: the rows its stored answer left unfixed fail, as
    // they did when the answer came.
    void TakeStoredAnswer(CMusicObj* track, int identify);

    void EmitPullStart(int identify) { emit PullStartSignal(identify); }
    void EmitPullSuccess(const QMap<QString, QVariant>& answer) { emit PullSuccessSignal(answer); }
    void EmitPullComplete() { emit PullCompleteSignal(); }
    // Each answer of a run, found or not: the progress follows the answers received.
    void CountPullAnswer(int identify, bool reached);
    void PullFailSlot(int identify);

signals:
    void PullStartSignal(int identify);
    void PullSuccessSignal(QMap<QString, QVariant> answer);
    void PullCompleteSignal();

private:
    void PullStartSlot(int identify);
    void PullSuccessSlot(const QMap<QString, QVariant>& answer);
    void PullCompleteSlot();
    void FinishPull();
    QString AnswerArtworkPath(const QMap<QString, QVariant>& answer, int identify);
    bool FixAnsweredRow(CTreeItem* row, CFailedTreeWidget* tree, int& remaining, const ReportPullAnswer& read,
                        const QString& field);
    bool FixAnsweredCell(CListItem* cell, int identify, const QString& artworkPath);
    void TakeAnsweredFix(CMusicObj* track, const ReportPullAnswer& read);
    // Once the run's answers are written: the answered rows of the artist and album pages show
    // what Apply will write (CMusicLink::ShownRecord), which the answer itself cannot tell.
    void ReshowAnsweredRows();
    void RecheckAnsweredUnrecognized();

    const Host m_host;
    Remaining m_remaining;
    // Counts resets, so the end of a run that comes back from the writer after one is dropped.
    quint64 m_uGeneration = 0;
};
