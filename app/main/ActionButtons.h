#pragma once

class CPauseControl;
class QPushButton;
class QStackedWidget;
class QWidget;

// The main window's action row: the stack that shows one action at a time (Pause, Fix All,
// Apply, Try Again, Scan, Remove) and Home beside it. The window connects the buttons and says
// which action shows; this keeps the buttons and their look.
//
// Threading: GUI thread. Ownership: the window owns this; the stack and its buttons are children
// of the scanning header, Home and the pause control children of the window, as when the window
// made them itself.
class CActionButtons
{
public:
    void Build(QWidget* scanning, QWidget* window);

    QStackedWidget* Stack() const { return m_pStack; }
    CPauseControl* Pause() const { return m_pPauseControl; }
    QPushButton* FixAll() const { return m_pFixAll; }
    QPushButton* Apply() const { return m_pApply; }
    QPushButton* Return() const { return m_pReturn; }
    QPushButton* Scan() const { return m_pScan; }
    QPushButton* Remove() const { return m_pRemove; }
    QPushButton* Home() const { return m_pHome; }

    // Every button as wide as its text needs, after a text changed.
    void FitTexts();
    // The buttons' texts in the language now installed.
    void Retranslate();

private:
    QStackedWidget* m_pStack = nullptr;
    // The Pause/Continue button and menu entries.
    CPauseControl* m_pPauseControl = nullptr;
    QPushButton* m_pFixAll = nullptr;
    QPushButton* m_pApply = nullptr;
    QPushButton* m_pReturn = nullptr;
    QPushButton* m_pScan = nullptr;
    QPushButton* m_pRemove = nullptr;
    QPushButton* m_pHome = nullptr;
};
