#pragma once

#include "IDuplicateRoadHost.h"

class CActionButtons;
class CAnalyWidget;
class CFixRunWords;
class CHeaderTexts;
class CMainUI;
class CRunHeader;
class CWindowFlow;

// The main window's side of the duplicate road: what CDuplicateControl asks of the window, done
// on the window's header, action row, pages and state. Only the window makes this and hands it to
// its duplicate control.
//
// Threading: GUI thread. Ownership: the window owns this; every part it is given is the window's
// and outlives it.
class CDuplicateRoadHost final : public IDuplicateRoadHost
{
public:
    CDuplicateRoadHost(CMainUI& window, CWindowFlow& flow, const CFixRunWords& words, CRunHeader& header,
                       CHeaderTexts& texts, CActionButtons& actions)
        : m_window(window), m_flow(flow), m_words(words), m_header(header), m_texts(texts), m_actions(actions)
    {
    }
    // The busy banner over the pages, made after the duplicate control.
    void SetBusyBanner(CAnalyWidget* banner) { m_pBusyBanner = banner; }

    void ShowDuplicateStart() override;
    void ResetHints(const QStringList& tips) override;
    void SetMessageText(const QString& text) override;
    void ScanForDuplicates(const QStringList& paths) override;
    bool EnterRemoval() override;
    bool ApplyThreadRunning() const override;
    void StartApplyThread() override;
    bool RemoveEnabled() const override;
    void SetRemoveEnabled(bool enabled) override;
    bool ShowsRemoveAction() const override;
    int ScannedSongs() const override;
    int DuplicatesFound() const override;

private:
    CMainUI& m_window;
    CWindowFlow& m_flow;
    const CFixRunWords& m_words;
    CRunHeader& m_header;
    CHeaderTexts& m_texts;
    CActionButtons& m_actions;
    CAnalyWidget* m_pBusyBanner = nullptr;
};
