#include "ActionButtons.h"

#include "ActionButtonLook.h"
#include "MainUI.h"
#include "PauseControl.h"
#include "StyleTemplates.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStackedWidget>

// The texts keep the window's translation context ("CMainUI"), where they were first looked up.

void CActionButtons::Build(QWidget* scanning, QWidget* window)
{
    m_pStack = new QStackedWidget(scanning);
    m_pStack->setFixedSize(ScaledInt(132), ScaledInt(43));
    m_pStack->setFocusPolicy(Qt::NoFocus);
    m_pPauseControl = new CPauseControl(
        CActionButtonLook::MakeButton(m_pStack, QCoreApplication::translate("CMainUI", "   Pause"),
                                      QStringLiteral("main_cancelbut"), QStringLiteral("pause"),
                                      QStringLiteral("#3d90c5"), 132),
        window);
    m_pFixAll = CActionButtonLook::MakeButton(m_pStack, QCoreApplication::translate("CMainUI", "   Fix All"),
                                              QStringLiteral("main_fixallbut"), QStringLiteral("fixallbut"),
                                              QStringLiteral("#954804"), 132);
    m_pApply = CActionButtonLook::MakeButton(m_pStack, QCoreApplication::translate("CMainUI", "Apply"),
                                             QStringLiteral("main_applybut"), QStringLiteral("apply"),
                                             QStringLiteral("#954804"), 132);
    m_pReturn = CActionButtonLook::MakeButton(m_pStack, QCoreApplication::translate("CMainUI", "  Try Again"),
                                              QStringLiteral("main_selectbut"), QStringLiteral("return"),
                                              QStringLiteral("#954804"), 132);
    m_pScan = CActionButtonLook::MakeButton(m_pStack, QCoreApplication::translate("CMainUI", "   Scan"),
                                            QStringLiteral("main_scanbut"), QStringLiteral("scan"),
                                            QStringLiteral("#3d90c5"), 132);
    m_pRemove = CActionButtonLook::MakeButton(m_pStack, QCoreApplication::translate("CMainUI", "   Remove"),
                                              QStringLiteral("main_removebut"), QStringLiteral("remove"),
                                              QStringLiteral("#954804"), 132);
    for (QPushButton* button :
         {m_pPauseControl->Button(), m_pFixAll, m_pApply, m_pReturn, m_pScan, m_pRemove})
        m_pStack->addWidget(button);
    m_pStack->setCurrentIndex(CMainUI::ActionPause);
    CActionButtonLook::FitStack(m_pStack);
    QObject::connect(m_pStack, &QStackedWidget::currentChanged, window,
                     [stack = m_pStack] { CActionButtonLook::FitStack(stack); });
    // The button pictures carry their icon at the left and are never mirrored: the texts keep
    // their room beside it in both directions.
    m_pStack->setLayoutDirection(Qt::LeftToRight);

    m_pHome = new QPushButton(QCoreApplication::translate("CMainUI", "  Home"), window);
    m_pHome->setObjectName(QStringLiteral("main_gohome"));
    m_pHome->setFocusPolicy(Qt::StrongFocus);
    m_pHome->setAutoDefault(true);
    m_pHome->setLayoutDirection(Qt::LeftToRight);
    // Its picture carries the icon at the left like the action buttons': the same padding keeps
    // the text clear of the icon. Leading blanks alone do not, because in right-to-left they are
    // laid out after the text, and the text then runs into the icon.
    m_pHome->setProperty("actionPicture", QStringLiteral("home"));
    m_pHome->setProperty("actionColour", QStringLiteral("#3d90c5"));
    m_pHome->setProperty("actionWidth", 112.0);
    CActionButtonLook::FitText(m_pHome);
}

void CActionButtons::FitTexts()
{
    for (QPushButton* button :
         {m_pPauseControl->Button(), m_pFixAll, m_pApply, m_pReturn, m_pScan, m_pRemove, m_pHome})
        CActionButtonLook::FitText(button);
}

void CActionButtons::Retranslate()
{
    m_pPauseControl->RetranslateTexts();
    m_pFixAll->setText(QCoreApplication::translate("CMainUI", "   Fix All"));
    m_pApply->setText(QCoreApplication::translate("CMainUI", "Apply"));
    m_pReturn->setText(QCoreApplication::translate("CMainUI", "  Try Again"));
    m_pScan->setText(QCoreApplication::translate("CMainUI", "   Scan"));
    m_pRemove->setText(QCoreApplication::translate("CMainUI", "   Remove"));
    m_pHome->setText(QCoreApplication::translate("CMainUI", "  Home"));
}
