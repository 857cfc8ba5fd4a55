#pragma once

#include <QObject>

class QNetworkReply;

// Watchdog for one network reply: aborts the reply when it is still running after a fixed time,
// so every request ends even when the server never answers. The abort finishes the reply with
// QNetworkReply::OperationCanceledError and the request's own failure path runs. It also keeps
// the size limit its owner set for the reply (-1: none), found again through Of().
//
// Ownership: a child of the reply it watches, destroyed with it (which also cancels the timer).
// Threading: lives on the reply's thread and is served by that thread's event loop.
class CNetworkReplyTimeout : public QObject
{
    Q_OBJECT

public:
    // reply must not be null. Nothing is armed when the reply has already finished.
    CNetworkReplyTimeout(QNetworkReply* reply, int msec, qint64 maxBytes = -1);

    // The watchdog of a reply, or null when it has none.
    static const CNetworkReplyTimeout* Of(const QNetworkReply* reply);
    qint64 MaxBytes() const { return m_maxBytes; }

public slots:
    void onTimeout();

private:
    const qint64 m_maxBytes;
};
