#pragma once

#include <QString>
#include <QStringList>

class CAnalyReport;

// What the fix pass and the apply last said, kept so that the window can say it again (a
// language switch, the end of a pass): the last fix message's count, code and value as the
// report page (or the analysis) sent them, whether the pass reached the recognition service, the
// songs the last apply could not write; and the sentences made of them.
//
// Threading: GUI thread. Plain values; the report page is handed in where it is read.
class CFixRunWords
{
public:
    // The page's fix message: the count it names, the category's code and value.
    void Said(const QString& count, int code, int value);
    // A pause forgets the category the message named.
    void ForgetCategory();
    const QString& Count() const { return m_strCount; }
    int Code() const { return m_iCode; }
    int Value() const { return m_iValue; }

    // No request of the last fix pass of the shown result reached the recognition service.
    void SetServiceUnreached(bool unreached) { m_bServiceUnreached = unreached; }
    bool ServiceUnreached() const { return m_bServiceUnreached; }

    // The titles of the songs the last apply could not write (empty before an apply ends).
    void SetApplyFailures(const QStringList& failures) { m_applyFailures = failures; }

    // No song of the result has a problem fixed, whichever road brought the page here.
    bool FixPassFailed(const CAnalyReport& report) const;
    // The hints at the end of a fix pass: praise only for a run that fixed something.
    QStringList FixEndHints(const CAnalyReport& report) const;
    // What the last apply could not do, one sentence for each kind of failure; empty when all
    // was done.
    QStringList ApplyFailureSentences(const CAnalyReport& report) const;
    // The first `named` of these names, each in its own direction, between separators, and how
    // many more there are.
    static QString FewNames(const QStringList& names, int named = 5,
                            const QString& separator = QStringLiteral(", "));

private:
    QString m_strCount;
    int m_iCode = 0;
    int m_iValue = 0;
    bool m_bServiceUnreached = false;
    QStringList m_applyFailures;
};
