#pragma once

#include <QString>

class QLabel;
class QMovie;
class QObject;
class QProgressBar;
class QTimer;
class QWidget;

// The moving parts of the main window's scanning header: the picture at its left (a still, a
// movie, or the warning) and the progress bar, whose per-track reports are shown at most once a
// frame. The window says what to show; this keeps how.
//
// Threading: GUI thread. Ownership: the window owns this; the widgets it makes belong to the
// header they are made in, the frame timer to the window, as when the window made them itself.
class CRunHeader
{
public:
    // The picture and its movie, in the scanning header (shown with the scanned picture).
    void BuildPicture(QWidget* scanning);
    // The progress bar in the scanning header; its frame timer is a child of window.
    void BuildProgress(QWidget* scanning, QObject* window);
    QWidget* Picture() const { return m_pPicture; }
    QProgressBar* ProgressBar() const { return m_pProgress; }

    // The background picture of that name under the header's pictures.
    void SetPicture(const QString& picture);
    // Plays the movie of that file over the picture, from its start.
    void StartMovie(const QString& file);
    // Stops the movie; remove: a still picture goes too, so the next picture is the only one.
    void StopMovie(bool remove);
    void PauseMovie(bool paused);
    void ShowStill(const QString& file);
    // The warning picture, in place of the done picture or a movie.
    void ShowWarning();

    // A per-track progress report (0 to 10000): shown with the next frame.
    void SetProgress(int value);
    // The bar at once, dropping a report not shown yet.
    void SetProgressNow(int value);
    int ShownProgress() const;

private:
    // An action picture's frame: the movie's and the still's size, unscaled.
    static constexpr int kPictureSize = 89;
    static constexpr int kProgressFrameMs = 30;

    QWidget* m_pPicture = nullptr;
    QLabel* m_pLabel = nullptr;
    QMovie* m_pMovie = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QTimer* m_pProgressTimer = nullptr;
    int m_iPendingProgress = -1;
};
