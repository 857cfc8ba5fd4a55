// Continue after a kill, through the real main window in a child killed after each durable step
// (CrashExplorer.h): Apply in library and in folder mode, and the Fix All pass. Each road starts
// from a result the real window saved; started again, the user answers Continue (or, where a kill
// left nothing to continue, takes the road again) and lets it end.
#include "AnalyReport.h"
#include "AppGlobals.h"
#include "AppSettings.h"
#include "ApplyThread.h"
#include "AudioFixture.h"
#include "CMusicLink.h"
#include "CShadeLabel.h"
#include "CrashExplorer.h"
#include "EventLoopHttpServer.h"
#include "FixWriter.h"
#include "IdentifyAnswer.h"
#include "LibraryXml.h"
#include "MainWindowCase.h"
#include "ReportPull.h"
#include "ServiceKeys.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <sys/stat.h>

#include <cstdlib>
#include <mutex>

using namespace tidewell::test;

namespace
{

constexpr int kSongs = 3;
enum class ERoad
{
    ApplyLibrary,
    ApplyFolder,
    FixAll
};

QString Under(const char* relative)
{
    return crashWorld() + QLatin1String(relative);
}
QString Database(const QString& world)
{
    QDirIterator found(world + "/.local", {"MusicLibrary.db"}, QDir::Files, QDirIterator::Subdirectories);
    return found.hasNext() ? found.next() : QString();
}

// Every song is found, without a cover; its artist names a hash of the fingerprint the request
// carries, so the database tells which songs have their answer stored.
QByteArray SampleOf(const HttpRequest& request)
{
    qsizetype at = request.body.indexOf("name=\"sample\"");
    at = at < 0 ? -1 : request.body.indexOf("\r\n\r\n", at);
    const qsizetype end = request.body.indexOf("\r\n--", at + 4);
    const QByteArray sample = at < 0 ? QByteArray() : request.body.mid(at + 4, end - at - 4);
    return QCryptographicHash::hash(sample, QCryptographicHash::Sha1).toHex().left(12);
}
HttpResponse Found(const HttpRequest& request)
{
    return {HttpResponse::Mode::Full, 200, "application/json",
            IdentifyAnswer("Found Title", "Found " + SampleOf(request))};
}

// The identify service of the exploring process, on its own thread (the explorer waits for its
// children): it hears every request of every child.
class ServiceThread : public QThread
{
public:
    QString Start()
    {
        start();
        m_ready.acquire();
        std::lock_guard lock(m_mutex);
        return m_host;
    }
    QList<QByteArray> TakeAsked()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_asked, {});
    }
    ~ServiceThread() override
    {
        quit();
        wait();
    }

protected:
    void run() override
    {
        EventLoopHttpServer server;
        server.answerWith("/v1/identify",
                          [this](const HttpRequest& request)
                          {
                              std::lock_guard lock(m_mutex);
                              m_asked << SampleOf(request);
                              return Found(request);
                          });
        {
            std::lock_guard lock(m_mutex);
            m_host = server.start() ? server.hostPort() : QString();
        }
        m_ready.release();
        exec();
    }

private:
    QSemaphore m_ready;
    QString m_host;
    std::mutex m_mutex;
    QList<QByteArray> m_asked;
};

} // namespace

class ContinueCrashTest : public QObject, public MainWindowCase
{
    Q_OBJECT

    int Action() const { return m_window->ActionStack()->currentIndex(); }
    static QString Song(int i) { return Under("/Music/songs/b%1.mp3").arg(i); }
    void Click(const char* name)
    {
        auto* button = m_window->findChild<QAbstractButton*>(QLatin1String(name));
        QVERIFY2(button && button->isVisible() && button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Nothing runs and the page shows its result.
    bool Settled() const
    {
        return !m_window->ApplyThread()->isRunning() && !m_window->IsBusy() && m_window->Stage() != 0 &&
               m_window->RunState() != EWindowRunState::Running &&
               m_window->ReportPage()->Pull()->RunningJobs() == 0;
    }
    bool WaitFor(int action)
    {
        return QTest::qWaitFor([&] { return Action() == action && Settled(); }, 60000);
    }
    static void LoadSettings()
    {
        SetAppSettingsExitHandler([](int code) { qFatal("settings could not be loaded: %d", code); });
        GetAppSettings();
    }
    void LoadSavedResult()
    {
        CMessageSeam::FileScope pick([](const FileQuestion&)
                                     { return QStringList{Under("/Music/result.zavrodata")}; });
        Click("load_obj");
    }

    // Songs without an artist (library: listed by an iTunes library) on the score screen, then
    // (apply roads) Fix All against a service of this process, saved as a project; Home leaves no
    // working database behind.
    void Prepare(ERoad road)
    {
        QDir().mkpath(Under("/Music/iTunes"));
        QDir().mkpath(Under("/Music/songs"));
        std::vector<manager_test::XmlTrack> tracks;
        for (int i = 0; i < kSongs; ++i)
        {
            AudioSpec song; // long enough for a fingerprint, each its own noise
            song.seconds = 4.0;
            song.toneHz = 0.0;
            song.noiseSeed = i + 1;
            song.tags.title = QStringLiteral("Bare %1").arg(i + 1);
            if (road != ERoad::FixAll)
                song.artwork = makePicture(64, 64, 0x2080c0);
            QVERIFY(makeAudioFile(Song(i), song));
            tracks.push_back({100 + i,
                              QStringLiteral("%1").arg(0xA000 + i, 16, 16, QLatin1Char('0')).toUpper(),
                              song.tags.title,
                              {},
                              {},
                              {},
                              0,
                              QFileInfo(Song(i)).size(),
                              1000,
                              0,
                              Song(i),
                              Spelling::Plain});
        }
        // The library lists a song whose file is gone too: Apply removes its entry.
        tracks.push_back({200,
                          "000000000000B000",
                          "Gone",
                          {},
                          {},
                          {},
                          0,
                          1000,
                          1000,
                          0,
                          Under("/Music/gone.mp3"),
                          Spelling::Plain});
        if (road == ERoad::ApplyLibrary)
            QVERIFY(manager_test::WriteLibraryXml(Under("/Music/iTunes/iTunes Music Library.xml"), tracks));
        EventLoopHttpServer acr;
        acr.answerWith("/v1/identify", Found);
        QVERIFY(acr.start());
        const ScopedEnv host(tidewell::online::keys::kAcrHostVariable, acr.hostPort().toLatin1());
        LoadSettings();
        OpenWindow();
        const bool library = road == ERoad::ApplyLibrary;
        g_nWorkMode = library ? EWorkMode::ITunes : EWorkMode::Files;
        m_window->LoadStartParam(library ? QStringList() : QStringList{Under("/Music/songs")}, g_strDBPath,
                                 library ? RunModeITunes : RunModeFiles);
        QVERIFY(WaitFor(CMainUI::ActionFixAll));
        if (road != ERoad::FixAll)
        {
            Click("main_fixallbut");
            QVERIFY(WaitFor(CMainUI::ActionApply) && m_window->ReportPage()->StateWriter()->WaitIdle());
        }
        CMessageSeam::FileScope pick([](const FileQuestion&)
                                     { return QStringList{Under("/Music/result.zavrodata")}; });
        ClickMenuEntry(QCoreApplication::translate("CMainUI", "Save Project", "menu entry"));
        m_answer = 2; // Ignore: the result lives on in the project
        Click("main_gohome");
        QVERIFY(QFile::exists(Under("/Music/result.zavrodata")) && !QFile::exists(g_strDBPath));
        CloseWindow();
    }

    // The road from the saved result: Fix All, or Apply.
    void Run(ERoad road)
    {
        LoadSettings();
        OpenWindow();
        LoadSavedResult();
        const bool fix = road == ERoad::FixAll;
        QVERIFY(WaitFor(fix ? CMainUI::ActionFixAll : CMainUI::ActionApply));
        Click(fix ? "main_fixallbut" : "main_applybut");
        Leave();
    }

    // Started again: the start's own clearing and offer; Continue, or the road again from the saved
    // result where nothing was left; then, as the user would, the step the page still offers.
    void Recover(ERoad road)
    {
        // The songs the kill left written (apply) or with their answer stored (Fix All).
        int written = 0;
        QList<ino_t> inodes;
        for (int i = 0; i < kSongs; ++i)
        {
            TagLib::FileRef file(QFile::encodeName(Song(i)).constData());
            written +=
                !file.isNull() && file.tag() && file.tag()->artist().to8Bit(true).starts_with("Found ");
            struct stat st
            {
            };
            inodes << (::stat(QFile::encodeName(Song(i)).constData(), &st) == 0 ? st.st_ino : 0);
        }
        QStringList stored;
        for (const QString& row : databaseRows(Database(crashWorld())))
            if (const auto found = QRegularExpression("Found ([0-9a-f]{12})").match(row); found.hasMatch())
                stored << found.captured(1);
        tellExplorer(QStringLiteral("stored: ") + stored.join(u' '));
        LoadSettings();
        const bool offered =
            QFile::exists(g_strDBPath) && CMusicLink::CheckLeftDatabase(g_strDBPath).isEmpty();
        if (!offered && QFile::exists(g_strDBPath))
            return; // left settled: the road had ended
        OpenWindow();
        m_window->StartPage()->CheckingIsSave();
        if (offered)
            QVERIFY(QTest::qWaitFor([this] { return !m_questions.isEmpty(); }, 20000));
        else
            QVERIFY(QTest::qWaitFor([] { return leftoversUnder(crashWorld()).isEmpty(); }, 20000));
        tellExplorer(offered ? QStringLiteral("asked: ") + m_questions.first().text
                             : QStringLiteral("loaded again"));
        if (!offered)
            LoadSavedResult();
        QVERIFY(QTest::qWaitFor([this] { return m_window->Stage() != 0 && RoadEnded(); }, 60000));
        QTest::qWait(300);
        QVERIFY(QTest::qWaitFor([this] { return Settled(); }, 60000));
        const int next = road == ERoad::FixAll ? CMainUI::ActionFixAll : CMainUI::ActionApply;
        if (Action() == next && (road == ERoad::FixAll || m_window->ReportPage()->HasUnappliedChanges()))
            Click(road == ERoad::FixAll ? "main_fixallbut" : "main_applybut");
        QVERIFY(QTest::qWaitFor([this] { return Settled(); }, 60000));
        int again = 0;
        for (int i = 0; i < kSongs; ++i)
        {
            struct stat st
            {
            };
            again += ::stat(QFile::encodeName(Song(i)).constData(), &st) == 0 && st.st_ino != inodes[i];
        }
        tellExplorer(QStringLiteral("written before: %1, written again: %2").arg(written).arg(again));
        Leave();
    }

    // The end as the user sees it, kept in the world; the process ends with all of it stored
    // (closing the window would take the working database with it).
    void Leave()
    {
        QVERIFY(QTest::qWaitFor([this] { return Settled(); }, 60000) &&
                m_window->ReportPage()->StateWriter()->WaitIdle());
        m_window->WaitResultMarks();
        const QString shown =
            QStringList{m_window->ScoreText(), m_window->MessageText(),
                        m_window->findChild<CShadeLabel*>("MainUIScroll")->Texts().join(u'|'),
                        QString::number(Action())}
                .join(u'/');
        tellExplorer("page: " + shown);
        QFile page(Under("/page.txt"));
        QVERIFY(page.open(QIODevice::WriteOnly) && page.write(shown.toUtf8()) > 0);
        page.close();
        std::_Exit(0);
    }

    void Explore(ERoad road, const char* name)
    {
        switch (crashPhase())
        {
        case CrashPhase::Prepare:
            return Prepare(road);
        case CrashPhase::Run:
            return Run(road);
        case CrashPhase::Recover:
            return Recover(road);
        case CrashPhase::Explore:
            break;
        }
        ServiceThread service;
        const QString host = service.Start();
        QVERIFY(!host.isEmpty());
        const ScopedEnv acr(tidewell::online::keys::kAcrHostVariable, host.toLatin1());
        CrashRoad explored;
        explored.name = QLatin1String(name);
        explored.arguments = {QString::fromLatin1(QTest::currentTestFunction())};
        explored.snapshot = [](const QString& world)
        {
            return filesUnder(world + "/Music", {"iTunes"}) +
                   libraryEntries(world + "/Music/iTunes/iTunes Music Library.xml") +
                   databaseRows(Database(world));
        };
        // The page the uninterrupted road ended with: the page after Continue reads the same.
        QString page;
        int requests = 0, repeated = 0;
        const QString applyAsked =
            "asked: Applying your last fixes was interrupted unexpectedly. Do you want to continue it?";
        explored.check = [&](const CrashKill& kill, const QString& world)
        {
            QStringList faults;
            if (QFile shown(world + "/page.txt"); kill.k == 0 && shown.open(QIODevice::ReadOnly))
                page = "page: " + QString::fromUtf8(shown.readAll());
            if (const QString told = kill.told.filter("page: ").value(0);
                kill.k > 0 && !told.isEmpty() && told != page)
                faults << QStringLiteral("the page read \"%1\", not \"%2\"").arg(told, page);
            const QStringList counts = kill.told.filter("written before")
                                           .value(0)
                                           .split(QRegularExpression("\\D+"), Qt::SkipEmptyParts);
            const int before = counts.value(0).toInt(), again = counts.value(1).toInt();
            const QString asked = kill.told.filter("asked: ").value(0);
            if (road != ERoad::FixAll && before + again > kSongs + 1) // one may be in flight at the kill
                faults << QStringLiteral("%1 songs written before the kill, %2 written again")
                              .arg(before)
                              .arg(again);
            if (road != ERoad::FixAll && before > 0 && !asked.isEmpty() && asked != applyAsked)
                faults << "an apply under way was not named: " + asked;
            // Each request is the user's quota: a song asked twice had no answer stored at the kill.
            const QStringList stored =
                kill.told.filter("stored: ").value(0).mid(8).split(u' ', Qt::SkipEmptyParts);
            const QList<QByteArray> all = service.TakeAsked();
            requests += int(all.size());
            QSet<QByteArray> seen;
            for (const QByteArray& song : all)
            {
                repeated += seen.contains(song) ? 1 : 0;
                if (seen.contains(song) && stored.contains(QString::fromLatin1(song)))
                    faults << "song " + QString::fromLatin1(song) +
                                  " asked again although its answer was stored";
                seen.insert(song);
            }
            if (road == ERoad::FixAll && seen.size() != kSongs)
                faults << QStringLiteral("%1 songs asked, not %2").arg(seen.size()).arg(kSongs);
            return faults;
        };
        const CrashExploration found = exploreCrashes(explored);
        QVERIFY2(found.faults().isEmpty(), qPrintable(found.faults().join(u'\n')));
        qInfo().noquote()
            << found.stepNames.join(", ") << '\n'
            << found.summary()
            << QStringLiteral("; %1 requests, %2 again for a song in flight").arg(requests).arg(repeated);
    }

private slots:
    void applyInLibraryModeEndsAsTheUninterruptedApply() { Explore(ERoad::ApplyLibrary, "apply, library"); }
    void applyInFolderModeEndsAsTheUninterruptedApply() { Explore(ERoad::ApplyFolder, "apply, folder"); }
    void fixAllContinuedAsksNoStoredAnswerAgain() { Explore(ERoad::FixAll, "fix all"); }
};

QTEST_MAIN(ContinueCrashTest)
#include "ContinueCrashTest.moc"
