#pragma once
// A menu bar of titles over a row (or column) of child pages, one page on screen at a time:
// a tap on a title shows its page, a finished swipe of the pages selects its title. The bar
// sits in the navigation bar (inNavigationBar, through the installed title-view hook) or as a
// strip at the page's top (underNavigationBar). The controller owns the bar, the page view and
// every child page for its whole life; the caller styles the bar after construction and before
// the view loads (the first show). What it tells back is only currentSelectIndex.
// GUI thread.

#include "PZMenuBar.h"
#include "PZMenuPageView.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include <functional>

enum class PZMenuPageMenuType : int { inNavigationBar = 0, underNavigationBar = 1 };

class PZMenuPageController : public QWidget
{
    Q_OBJECT
public:
    // The component library's bar height.
    static constexpr double menuBarHeight = 44;

    // Defaults only: no titles, no pages, vertical orientation, the bar in the navigation bar.
    explicit PZMenuPageController(QWidget *parent = nullptr);
    // Stores the four values; nothing is built until the view loads.
    PZMenuPageController(PZPageNavigationOrientation navigationOrientation, PZMenuPageMenuType menuType, const QStringList &titles,
                         const QList<QWidget *> &vcs, QWidget *parent = nullptr);
    ~PZMenuPageController() override;

    // A raw menu type outside the enumeration.
    static bool isValidMenuType(int raw) { return raw == 0 || raw == 1; }
    // Where the navigation bar takes a page's title view; installed by the navigation layer.
    static void setTitleViewHook(std::function<void(QWidget *page, QWidget *view)> hook);

    int currentSelectIndex() const { return m_currentSelectIndex; }
    void setCurrentSelectIndex(int index) { m_currentSelectIndex = index; }
    PZMenuPageMenuType menuType() const { return m_menuType; }
    void setMenuType(PZMenuPageMenuType type) { m_menuType = type; }
    QStringList titles() const { return m_titles; }
    void setTitles(const QStringList &titles) { m_titles = titles; }
    QList<QWidget *> vcs() const;
    // The controller takes the pages over.
    void setVcs(const QList<QWidget *> &vcs);
    PZPageNavigationOrientation navigationOrientation() const { return m_navigationOrientation; }
    void setNavigationOrientation(PZPageNavigationOrientation orientation) { m_navigationOrientation = orientation; }
    // Made on first access.
    virtual PZMenuBar *menuBar();
    virtual PZMenuPageView *pageContriller();

    bool isViewLoaded() const { return m_viewLoaded; }
    // Loads the view now when it has not loaded yet (otherwise the first show does).
    void loadViewIfNeeded();

    // Does nothing; never called by the controller.
    virtual void initData() {}
    virtual void initUI();
    // Fills the bar from the titles and shows the first page; leaves currentSelectIndex alone.
    virtual void reloadData();
    virtual QSizeF menuBarItemSize(PZMenuPageMenuType type);
    virtual QRectF menuBarFrame(PZMenuPageMenuType type);
    virtual QRectF pageContrillerViewFrame(PZMenuPageMenuType type);
    // Shows the page at the index; the same index or no pages does nothing.
    virtual void changeIndex(int index);

protected:
    virtual void viewDidLoad();
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();
    void pageViewDidFinishAnimating();

    int m_currentSelectIndex = 0;
    PZMenuPageMenuType m_menuType = PZMenuPageMenuType::inNavigationBar;
    QStringList m_titles;
    QList<QPointer<QWidget>> m_vcs;
    PZPageNavigationOrientation m_navigationOrientation = PZPageNavigationOrientation::vertical;
    QPointer<PZMenuBar> m_menuBar;
    PZMenuPageView *m_pageContriller = nullptr;
    bool m_viewLoaded = false;
};
