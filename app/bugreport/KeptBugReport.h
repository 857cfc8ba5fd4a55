#pragma once

#include "BugMailContent.h"

#include <QList>
#include <QString>

#include <optional>

// A report the user sent that was not mailed, kept in the reports folder for mailing by hand under
// one stem, "<reports>/report-<date>-<time>[-n]": its record "<stem>.unsent.txt" (the mail's To and
// Subject, the name and address as typed, the archive's name, then the description), renamed to
// "<stem>.txt" once the user was told of it, and its archive "<stem>.7z" when it has one.
// While a report is packed and sent its archive lies in the sending folder; keeping it writes the
// record first and then moves the archive in, so a record is what makes a report kept: the next
// start (Settle) finishes a keep a close or a kill cut short after its record, and clears an
// archive no record names. An earlier version kept a record without the name and address lines,
// or an archive alone; both still read.
struct KeptBugReport
{
    QString stem;
    QString name;
    QString email;
    QString description;
    bool hasRecord = false;  // an archive alone holds none of the fields
    bool hasArchive = false; // "<stem>.7z" is there
    bool told = false;       // the record is "<stem>.txt"

    // Keeps the report of `content` (its archive, if any, in the sending folder) under `stem`:
    // the archive flushed to disk, the record written as a complete copy renamed into place and
    // the archive moved beside it, every step checked, each file readable by the user alone in a
    // folder only the user may enter. False when any step failed: then nothing of it is left,
    // its archive gone too. Blocks on the disk, so never on the GUI thread.
    static bool Keep(const BugMailContent& content, const QString& stem);
    // What is kept under `stem`, or nothing when neither a record nor an archive is there. Any
    // thread, never the GUI thread.
    static std::optional<KeptBugReport> Read(const QString& stem);
    // After the user was told of a kept report: its record takes its told name. Not on the GUI thread.
    static bool MarkTold(const QString& stem);
    // Removes a kept report the user declined to mail by hand, its archive first: what a kill
    // between the two leaves is the description, still told. Not on the GUI thread.
    static void Discard(const QString& stem);

    // What the start finds in `folder` (the reports folder): the reports whose user was not yet
    // told, and how many archives were left in the sending folder by a report that a kill ended
    // before it was kept (they are removed). Also removes our unfinished temporary copies.
    struct Found
    {
        QList<KeptBugReport> untold;
        int lost = 0;
    };
    static Found Settle(const QString& folder);

    // The stem of the report whose archive is, or would have been, `archive` (in either folder).
    static QString StemOf(const QString& archive);
};
