#include "RunHeader.h"

#include "StyleTemplates.h"

#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QProgressBar>
#include <QStackedLayout>
#include <QTimer>

#include <algorithm>

namespace
{

QString Number(double value)
{
    return QString::number(value, 'g', 6);
}

QString ProgressStyle()
{
    return QStringLiteral(
               "QProgressBar#%1 {min-width: %4px;min-height: %5px;max-height: %5px;"
               "background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #114c79, "
               "stop:0.295 "
               "#28699a, stop:0.855 #2473b0, stop:0.980 rgb(190,190,190),stop:1 rgba(255, 255, 255, 255));"
               "border-width: 0px;border-radius: %6px;border-style: solid;}"
               "QProgressBar#%1::chunk {background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
               "stop:0 "
               "#c2e05e, stop: 0.50 %2, stop: 1 %3);min-height: %7px;max-height: %7px;border-width: 0px;"
               "border-radius: %8px;border-style: solid;}")
        .arg(QStringLiteral("main_progress"), QStringLiteral("#41b104"), QStringLiteral("#b7e330"),
             Number(ScaledValue(15)), Number(ScaledValue(14)), Number(ScaledValue(7)),
             Number(ScaledValue(12)), Number(ScaledValue(6)));
}

int ProgressFloor(const QProgressBar* bar)
{
    const int width = bar->width();
    return width > 0 ? 150000 / width : 0;
}

} // namespace

void CRunHeader::BuildPicture(QWidget* scanning)
{
    m_pPicture = new QWidget(scanning);
    m_pPicture->setObjectName(QStringLiteral("label_back"));
    SetPicture(QStringLiteral("scanned_bg"));
    auto* pictureLayout = new QStackedLayout(m_pPicture);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new QLabel(m_pPicture);
    m_pLabel->setAlignment(Qt::AlignCenter);
    pictureLayout->addWidget(m_pLabel);
    m_pMovie = new QMovie(scanning);
}

void CRunHeader::BuildProgress(QWidget* scanning, QObject* window)
{
    m_pProgress = new QProgressBar(scanning);
    m_pProgress->setObjectName(QStringLiteral("main_progress"));
    m_pProgress->setMinimumWidth(ScaledInt(300));
    m_pProgress->setRange(0, 10000);
    m_pProgress->setValue(0);
    m_pProgress->setTextVisible(false);
    m_pProgress->setStyleSheet(ProgressStyle());
    // QProgressBar::setValue repaints at once; the per-track reports of a load or an analysis
    // arrive by the thousand, so they are shown at most once a frame.
    m_pProgressTimer = new QTimer(window);
    m_pProgressTimer->setSingleShot(true);
    m_pProgressTimer->setInterval(kProgressFrameMs);
    QObject::connect(m_pProgressTimer, &QTimer::timeout, window,
                     [this]()
                     {
                         if (m_iPendingProgress >= 0)
                             m_pProgress->setValue(m_iPendingProgress);
                         m_iPendingProgress = -1;
                     });
}

void CRunHeader::SetPicture(const QString& picture)
{
    m_pPicture->setStyleSheet(
        QStringLiteral(
            "QWidget#label_back{ border:0;min-width: %2;max-width: %2;max-height: %2;min-height: %2;"
            "border-image: url(:/res/res/win/label/%1.png); }")
            .arg(picture, QString::number(ScaledValue(kPictureSize), 'g', 6)));
}

void CRunHeader::StartMovie(const QString& file)
{
    m_pMovie->stop();
    m_pMovie->setFileName(file);
    m_pMovie->setScaledSize(QSize(ScaledInt(kPictureSize), ScaledInt(kPictureSize)));
    if (!m_pLabel->movie())
        m_pLabel->setMovie(m_pMovie);
    m_pMovie->start();
}

void CRunHeader::StopMovie(bool remove)
{
    m_pMovie->stop();
    if (remove)
    {
        if (m_pLabel->movie())
            m_pLabel->setMovie(nullptr);
        m_pLabel->clear();
    }
}

void CRunHeader::PauseMovie(bool paused)
{
    m_pMovie->setPaused(paused);
}

void CRunHeader::ShowStill(const QString& file)
{
    const QPixmap picture(file);
    if (!picture.isNull())
        m_pLabel->setPixmap(picture.scaledToWidth(ScaledInt(kPictureSize), Qt::SmoothTransformation));
}

void CRunHeader::ShowWarning()
{
    StopMovie(true);
    SetPicture(QStringLiteral("msg_warning"));
}

void CRunHeader::SetProgress(int value)
{
    m_iPendingProgress = std::min(10000, std::max(value, ProgressFloor(m_pProgress)));
    if (!m_pProgressTimer->isActive())
        m_pProgressTimer->start();
}

void CRunHeader::SetProgressNow(int value)
{
    m_pProgressTimer->stop();
    m_iPendingProgress = -1;
    m_pProgress->setValue(value);
}

int CRunHeader::ShownProgress() const
{
    return m_iPendingProgress >= 0 ? m_iPendingProgress : m_pProgress->value();
}
