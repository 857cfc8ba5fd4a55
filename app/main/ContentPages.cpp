#include "ContentPages.h"

#include "AnalyReport.h"
#include "AnalyWidget.h"
#include "CFramelessWindow.h"
#include "Duplicate.h"
#include "MainUI.h"
#include "StartUI.h"

#include <QStackedWidget>
#include <QVBoxLayout>

void CContentPages::BuildStack(QWidget* window)
{
    m_pStack = new QStackedWidget(window);
    m_pStack->setFocusPolicy(Qt::NoFocus);
    m_pStack->setContentsMargins(0, 0, 0, 0);
}

void CContentPages::BuildPages(QWidget* window, int mediaHandle, CMusicLink* link)
{
    m_pReport = new CAnalyReport(mediaHandle, window);
    m_pReport->setFocusPolicy(Qt::ClickFocus);
    m_pStart = new CStartUI(window);
    m_pStart->setObjectName(QStringLiteral("StartUIName"));
    m_pDuplicate = new CDuplicate(mediaHandle, link, window);
}

void CContentPages::LayOut(CFramelessWindow* window, QWidget* scanView)
{
    m_pStack->addWidget(scanView);
    m_pStack->addWidget(m_pReport);
    m_pStack->addWidget(m_pStart);
    m_pStack->addWidget(m_pDuplicate);
    m_pStack->setCurrentIndex(CMainUI::PageStart);

    auto* container = new QWidget(window);
    auto* containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->setSpacing(0);
    containerLayout->addWidget(m_pStack, 1);
    window->SetCentralWidget(container);

    m_pBanner = new CAnalyWidget(m_pStack, container);
    m_pBanner->hide();
}

void CContentPages::DeletePages()
{
    delete m_pStack;
    m_pStack = nullptr;
    m_pReport = nullptr;
    m_pStart = nullptr;
    m_pDuplicate = nullptr;
}
