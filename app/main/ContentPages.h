#pragma once

class CAnalyReport;
class CAnalyWidget;
class CDuplicate;
class CFramelessWindow;
class CMusicLink;
class CStartUI;
class QStackedWidget;
class QWidget;

// The main window's content pages: the stack of the scan view, the report page, the start page
// and the duplicate view, and the busy banner over them. The window says which page shows; this
// makes them and keeps them.
//
// Threading: GUI thread. Ownership: the window owns this; the pages are the window's children
// until the stack takes them, the banner a child of the central widget, as when the window made
// them itself.
class CContentPages
{
public:
    // The stack, a child of window; made before the scan view.
    void BuildStack(QWidget* window);
    // The report page, the start page and the duplicate view; link: none yet, as the window
    // makes its link after its pages.
    void BuildPages(QWidget* window, int mediaHandle, CMusicLink* link);
    // The pages in the stack in page order with the start page shown, the stack in the window's
    // central widget, and the hidden busy banner over it.
    void LayOut(CFramelessWindow* window, QWidget* scanView);

    QStackedWidget* Stack() const { return m_pStack; }
    CAnalyWidget* Banner() const { return m_pBanner; }
    CAnalyReport* Report() const { return m_pReport; }
    CStartUI* Start() const { return m_pStart; }
    CDuplicate* Duplicate() const { return m_pDuplicate; }

    // The stack and its pages go: they hold track handles of the manager, and go before the
    // link that owns the manager. The banner stays to the window's end.
    void DeletePages();

private:
    QStackedWidget* m_pStack = nullptr;
    CAnalyWidget* m_pBanner = nullptr;
    CAnalyReport* m_pReport = nullptr;
    CStartUI* m_pStart = nullptr;
    CDuplicate* m_pDuplicate = nullptr;
};
