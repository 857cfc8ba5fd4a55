#include "KeptBugReport.h"

#include "AtomicFileEdit.h"
#include "BugReportPackage.h"
#include "BugreportThread.h"
#include "DurableStep.h"
#include "OwnFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

#include <cstdio>

namespace
{

constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

const QString kToldSuffix = QStringLiteral(".txt");
const QString kArchiveSuffix = QStringLiteral(".7z");

std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString ArchiveOf(const QString& stem)
{
    return stem + kArchiveSuffix;
}

QString SendingArchiveOf(const QString& stem)
{
    const QFileInfo info(stem);
    return CBugReportPackage::SendingFolderOf(info.absolutePath()) + QLatin1Char('/') + info.fileName() +
           kArchiveSuffix;
}

// Only a name of the exact shape the package gives is a report of ours.
bool IsReportName(const QString& name)
{
    static const QRegularExpression shape(QStringLiteral("^report-\\d{8}-\\d{6}(-\\d+)?$"));
    return shape.match(name).hasMatch();
}

// A name and an address are one line each in the record; what the user typed comes back whole.
QString Escaped(QString value)
{
    return value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"));
}

QString Unescaped(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i)
    {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size())
        {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        out += next == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
               : next == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                                          : next;
    }
    return out;
}

bool Remove(const QString& path, const char* step)
{
    if (::unlink(Native(path).c_str()) != 0)
        return false;
    NoteDurableStep(step);
    return true;
}

bool Rename(const QString& from, const QString& to, const char* step)
{
    if (std::rename(Native(from).c_str(), Native(to).c_str()) != 0)
        return false;
    NoteDurableStep(step);
    return true;
}

bool SyncFolder(const QString& folder)
{
    if (!OwnFile::syncFolder(Native(folder)))
        return false;
    NoteDurableStep("bug report: folder synced");
    return true;
}

// Reads a record of either version into `report`.
void ReadRecord(const QByteArray& bytes, KeptBugReport& report)
{
    const QString text = QString::fromUtf8(bytes);
    const qsizetype end = text.indexOf(QStringLiteral("\n\n"));
    const QStringList headers = text.left(end < 0 ? text.size() : end).split(QLatin1Char('\n'));
    report.description = end < 0 ? QString() : text.mid(end + 2);
    if (report.description.endsWith(QLatin1Char('\n')))
        report.description.chop(1);
    QString subject;
    bool named = false;
    for (const QString& line : headers)
    {
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        const QString key = line.left(colon);
        const QString value = colon < 0 ? QString() : line.mid(colon + 2);
        if (key == QLatin1String("Subject"))
            subject = value;
        else if (key == QLatin1String("Name"))
            report.name = Unescaped(value), named = true;
        else if (key == QLatin1String("E-mail"))
            report.email = Unescaped(value);
    }
    // The earlier record has the subject alone, "<name> - <address> -> <product>( Linux )"; an
    // accepted address holds no space.
    if (!named)
    {
        const qsizetype product = subject.lastIndexOf(QStringLiteral(" -> "));
        const qsizetype dash = subject.lastIndexOf(QStringLiteral(" - "), product);
        if (product >= 0 && dash >= 0)
        {
            report.name = subject.left(dash);
            report.email = subject.mid(dash + 3, product - dash - 3);
        }
    }
}

} // namespace

QString KeptBugReport::StemOf(const QString& archive)
{
    const QFileInfo info(archive);
    QString folder = info.absolutePath();
    if (QFileInfo(folder).fileName() == CBugReportPackage::SendingFolderName())
        folder = QFileInfo(folder).absolutePath();
    return folder + QLatin1Char('/') + info.completeBaseName();
}

bool KeptBugReport::Keep(const BugMailContent& content, const QString& stem)
{
    const QString folder = QFileInfo(stem).absolutePath();
    const QString sending = SendingArchiveOf(stem);
    const bool withArchive = !content.archivePath.isEmpty() && QFileInfo(content.archivePath).isFile();
    const QString record =
        QStringLiteral("To: %1\nSubject: %2\nName: %3\nE-mail: %4\n")
            .arg(content.supportAddress, BugreportThread::Subject(content), Escaped(content.userName),
                 Escaped(content.userEmail)) +
        (withArchive ? QStringLiteral("Archive: %1\n").arg(QFileInfo(ArchiveOf(stem)).fileName())
                     : QString()) +
        QLatin1Char('\n') + content.description + QLatin1Char('\n');

    // The archive is flushed before the record that names it exists; the record is complete
    // before the archive joins it, so a kill anywhere leaves a whole report or one the next start
    // can finish or clear.
    bool kept = OwnFile::makeFolder(Native(folder), kFolderMode);
    if (kept && withArchive)
    {
        kept = content.archivePath == sending && OwnFile::sync(Native(sending), kFileMode);
        if (kept)
            NoteDurableStep("bug report: archive synced");
    }
    // The copy's sync and its rename are steps of their own (AtomicFileEdit).
    kept = kept && AtomicFileEdit::replaceOwn(Native(stem + CBugReportPackage::UnsentSuffix()),
                                              record.toUtf8().toStdString(), kFileMode);
    if (kept && withArchive)
        kept = Rename(sending, ArchiveOf(stem), "bug report: archive kept");
    kept = kept && SyncFolder(folder);
    if (!kept)
    {
        // Nothing half: the user is told that nothing was kept.
        Remove(stem + CBugReportPackage::UnsentSuffix(), "bug report: record removed");
        Remove(ArchiveOf(stem), "bug report: archive removed");
        Remove(sending, "bug report: archive removed");
    }
    return kept;
}

std::optional<KeptBugReport> KeptBugReport::Read(const QString& stem)
{
    KeptBugReport report;
    report.stem = stem;
    report.hasArchive = QFileInfo(ArchiveOf(stem)).isFile();
    for (const bool told : {false, true})
    {
        QFile file(stem + (told ? kToldSuffix : CBugReportPackage::UnsentSuffix()));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ReadRecord(file.readAll(), report);
        report.hasRecord = true;
        report.told = told;
        break;
    }
    if (!report.hasRecord && !report.hasArchive)
        return std::nullopt;
    return report;
}

bool KeptBugReport::MarkTold(const QString& stem)
{
    return Rename(stem + CBugReportPackage::UnsentSuffix(), stem + kToldSuffix, "bug report: told") &&
           SyncFolder(QFileInfo(stem).absolutePath());
}

void KeptBugReport::Discard(const QString& stem)
{
    Remove(ArchiveOf(stem), "bug report: archive removed");
    Remove(stem + CBugReportPackage::UnsentSuffix(), "bug report: record removed");
    Remove(stem + kToldSuffix, "bug report: record removed");
}

KeptBugReport::Found KeptBugReport::Settle(const QString& folder)
{
    Found found;
    AtomicFileEdit::sweepLeftovers(Native(folder + QLatin1Char('/')));
    const QDir reports(folder);
    QStringList named;
    for (const QString& name :
         reports.entryList({QLatin1Char('*') + CBugReportPackage::UnsentSuffix()}, QDir::Files, QDir::Name))
    {
        const QString stem = reports.filePath(name.chopped(CBugReportPackage::UnsentSuffix().size()));
        if (!IsReportName(QFileInfo(stem).fileName()))
            continue;
        named << QFileInfo(stem).fileName();
        // Kept up to its record: the archive the record names joins it now.
        if (!QFileInfo::exists(ArchiveOf(stem)) && QFileInfo(SendingArchiveOf(stem)).isFile())
            Rename(SendingArchiveOf(stem), ArchiveOf(stem), "bug report: archive kept") && SyncFolder(folder);
        if (std::optional<KeptBugReport> report = Read(stem))
            found.untold << *report;
    }
    // An archive no record names belonged to a report that was ended before it was kept.
    const QDir sending(CBugReportPackage::SendingFolderOf(folder));
    for (const QString& name : sending.entryList({QLatin1Char('*') + kArchiveSuffix}, QDir::Files))
    {
        const QString base = name.chopped(kArchiveSuffix.size());
        struct stat info
        {
        };
        if (!IsReportName(base) || named.contains(base) ||
            ::lstat(Native(sending.filePath(name)).c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            !AtomicFileEdit::olderThanThisRun(info))
            continue;
        if (Remove(sending.filePath(name), "bug report: archive removed"))
            ++found.lost;
    }
    return found;
}
