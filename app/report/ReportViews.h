#pragma once

#include <functional>
#include <memory>

class CArtworkList;
class CFailedTreeWidget;
class CListDelegate;
class CListWidget;
class CShowMaxPicture;
class QSplitter;
class QStackedWidget;
class QTreeWidget;
class QWidget;

// The report page's widgets: the stack of its five pages (0 artwork grid, 1 missing files,
// 2 album, 3 artist, 4 Unrecognized Songs), the grid's delegate, the enlarged picture and the
// candidates pop-up; built and laid out once. The grid alone is made afresh when the page lets its
// cells go (ReplaceArtworkList). What the widgets' signals do stays with the page.
//
// Threading: GUI thread.
// Ownership: every widget is a child of the page (the grid and the trees through the stack); the
// pop-up and the enlarged picture are windows of their own, children of the page.
class CReportViews
{
public:
    // Connects a grid made here to the page: the first one and each fresh one.
    using ArtworkWiring = std::function<void(CListWidget*)>;

    // Builds the grid and the three problem trees under page and Unrecognized Songs under right.
    CReportViews(QWidget* page, QWidget* right, ArtworkWiring wire);
    ~CReportViews();
    CReportViews(const CReportViews&) = delete;
    CReportViews& operator=(const CReportViews&) = delete;

    QStackedWidget* Stack() const { return m_pStack; }
    CListWidget* ArtworkList() const { return m_pArtworkList; }
    CListDelegate* Delegate() const { return m_pDelegate; }
    CFailedTreeWidget* AlbumTree() const { return m_pAlbumTree; }
    CFailedTreeWidget* ArtistTree() const { return m_pArtistTree; }
    CFailedTreeWidget* MissingTree() const { return m_pMissingTree; }
    CFailedTreeWidget* UnrecognizedTree() const { return m_pUnrecognizedTree; }
    CShowMaxPicture* MaxPicture() const { return m_pMaxPicture; }
    // The candidates pop-up, made once the page has its writer (null before).
    CArtworkList* ArtworkPopup() const { return m_pArtworkPopup; }
    void SetArtworkPopup(CArtworkList* popup) { m_pArtworkPopup = popup; }

    // The pages in their stack, the editor under them, the category tree and the pages side by
    // side in splitter, the splitter filling the page; then the enlarged picture.
    void LayOut(QSplitter* splitter, QWidget* right, QTreeWidget* categories, QWidget* editor);
    // A fresh, empty grid takes the grid's place in the stack at once (current if the old one
    // was), with the grid's delegate, wired as the first. Returns the old grid with its cells:
    // out of the stack, hidden, no one's child, its signals cut from the page and its model
    // quiet, for the row reaper to empty a batch per turn. O(1) in the cells.
    std::unique_ptr<CListWidget> ReplaceArtworkList();

private:
    CListWidget* MakeArtworkList(QWidget* parent);
    CFailedTreeWidget* MakeProblemTree();
    void BuildUnrecognizedTree(QWidget* right);

    QWidget* const m_pPage;
    const ArtworkWiring m_wire;
    QStackedWidget* m_pStack = nullptr;
    CListWidget* m_pArtworkList = nullptr;
    CListDelegate* m_pDelegate = nullptr;
    CFailedTreeWidget* m_pAlbumTree = nullptr;
    CFailedTreeWidget* m_pArtistTree = nullptr;
    CFailedTreeWidget* m_pMissingTree = nullptr;
    CFailedTreeWidget* m_pUnrecognizedTree = nullptr;
    CShowMaxPicture* m_pMaxPicture = nullptr;
    CArtworkList* m_pArtworkPopup = nullptr;
};
