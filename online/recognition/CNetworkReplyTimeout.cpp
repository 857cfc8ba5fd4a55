#include "CNetworkReplyTimeout.h"

#include <QDebug>
#include <QNetworkReply>
#include <QTimer>

CNetworkReplyTimeout::CNetworkReplyTimeout(QNetworkReply* reply, int msec, qint64 maxBytes)
    : QObject(reply), m_maxBytes(maxBytes)
{
    Q_ASSERT(reply);
    if (reply->isRunning())
        QTimer::singleShot(msec, Qt::PreciseTimer, this, &CNetworkReplyTimeout::onTimeout);
}

const CNetworkReplyTimeout* CNetworkReplyTimeout::Of(const QNetworkReply* reply)
{
    return reply->findChild<const CNetworkReplyTimeout*>(QString(), Qt::FindDirectChildrenOnly);
}

void CNetworkReplyTimeout::onTimeout()
{
    auto* reply = qobject_cast<QNetworkReply*>(parent());
    if (!reply || !reply->isRunning())
        return;
    qDebug() << "Timeout";
    reply->abort();
}
