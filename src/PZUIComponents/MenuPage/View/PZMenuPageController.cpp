/*
 * Keeps a title bar and a page view in step, with a position in the titles standing for the same
 * position in the pages. The first show, or an earlier loadViewIfNeeded(), builds both, places
 * them and fills them. After that a tap on a title goes through changeIndex() to the page view,
 * and a finished swipe comes back through pageViewDidFinishAnimating() to the bar. Both paths end
 * by writing m_currentSelectIndex, the tap's path a little later than the call.
 */
#include "PZMenuPageController.h"

#include "PZMenuBar.h"
#include "UIScreen_PZ.h"

#include <QPalette>
#include <QShowEvent>

#include <algorithm>

namespace {
// One hook shared by all controllers. As a local static it is built on first use, so it can be
// installed at any point of the launch.
std::function<void(QWidget *, QWidget *)> &menuPageTitleViewHook()
{
    static std::function<void(QWidget *, QWidget *)> hook;
    return hook;
}

void paintWhite(QWidget *view)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    // A plain child widget does not paint its palette's window colour unless this is set.
    view->setAutoFillBackground(true);
}
} // namespace

PZMenuPageController::PZMenuPageController(QWidget *parent) : QWidget(parent) {}

PZMenuPageController::PZMenuPageController(PZPageNavigationOrientation navigationOrientation,
                                           PZMenuPageMenuType menuType, const QStringList &titles,
                                           const QList<QWidget *> &vcs, QWidget *parent)
    : PZMenuPageController(parent)
{
    m_navigationOrientation = navigationOrientation;
    m_menuType = menuType;
    m_titles = titles;
    setVcs(vcs);
}

// A bar still parented here is deleted with the other children. The QPointer reads null if another
// parent has already destroyed the bar.
PZMenuPageController::~PZMenuPageController()
{
    // The bar may sit in the navigation bar, outside this widget: it goes with the controller.
    if (m_menuBar && m_menuBar->parentWidget() != this)
        delete m_menuBar.data();
}

void PZMenuPageController::setTitleViewHook(std::function<void(QWidget *, QWidget *)> hook)
{
    menuPageTitleViewHook() = std::move(hook);
}

QList<QWidget *> PZMenuPageController::vcs() const
{
    QList<QWidget *> pages;
    // A page destroyed elsewhere stays in the list as null, so the pages after it keep their
    // positions and still match their titles.
    for (const QPointer<QWidget> &page : m_vcs)
        pages.append(page.data());
    return pages;
}

void PZMenuPageController::setVcs(const QList<QWidget *> &vcs)
{
    m_vcs.clear();
    for (QWidget *page : vcs) {
        m_vcs.append(page);
        // Held for the controller's whole life; hidden until the page view shows it.
        QWidget *holder = page ? page->parentWidget() : nullptr;
        // A page already held by this controller or its page view keeps its parent and visibility,
        // so setting the same list again does not hide the page on screen.
        if (page && (!holder || (holder != this && holder != m_pageContriller))) {
            page->hide();
            page->setParent(this);
        }
    }
}

PZMenuBar *PZMenuPageController::menuBar()
{
    if (!m_menuBar) {
        // Made without a parent; initUI() gives it one.
        m_menuBar = PZMenuBar::barWithFrame(QRect(0, 0, int(UIScreen_PZ::width()), int(menuBarHeight)),
                                            int(PZMenuItemEqualSpace::equalWidth));
        m_menuBar->setObjectName(QStringLiteral("menuBar"));
        m_menuBar->setBackgroundColor(std::nullopt);
        m_menuBar->setNormalBackgroundColor(Qt::transparent);
        m_menuBar->setSelectedBackgroundColor(Qt::transparent);
        // reloadData() shows the bar, and only when there are titles to fill it.
        m_menuBar->hide();
    }
    return m_menuBar;
}

PZMenuPageView *PZMenuPageController::pageContriller()
{
    if (!m_pageContriller) {
        // The orientation is handed over once, on this first access. A later
        // setNavigationOrientation() changes only the stored value, so it has to be called before
        // the view loads.
        m_pageContriller = new PZMenuPageView(m_navigationOrientation, this);
        m_pageContriller->setObjectName(QStringLiteral("pageContriller"));
        paintWhite(m_pageContriller);
        m_pageContriller->viewControllerBefore = [this](QWidget *page) -> QWidget * {
            const QList<QWidget *> pages = vcs();
            const qsizetype at = pages.indexOf(page);
            // The first page (0) and an unknown page (-1) both have nothing before them.
            return at <= 0 ? nullptr : pages.at(at - 1);
        };
        m_pageContriller->viewControllerAfter = [this](QWidget *page) -> QWidget * {
            const QList<QWidget *> pages = vcs();
            const qsizetype at = pages.indexOf(page);
            // With three pages, position 1 gives the page at 2, while position 2 and an unknown
            // page (-1) give none.
            return at < 0 || at >= pages.size() - 1 ? nullptr : pages.at(at + 1);
        };
        m_pageContriller->didFinishAnimating = [this](bool) { pageViewDidFinishAnimating(); };
    }
    return m_pageContriller;
}

void PZMenuPageController::loadViewIfNeeded()
{
    if (m_viewLoaded)
        return;
    // Set before the work starts, so a show or a second call during loading does not build the
    // view twice.
    m_viewLoaded = true;
    viewDidLoad();
}

void PZMenuPageController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example when a minimised window is
    // restored, and do not trigger loading.
    if (!event->spontaneous())
        loadViewIfNeeded();
}

void PZMenuPageController::viewDidLoad()
{
    initUI();
    // The bar may sit under another parent, so its action holds a guarded pointer that reads null
    // once the controller is gone.
    QPointer<PZMenuPageController> self(this);
    menuBar()->setDidSelectedItemAction([self](const PZIndexPath &indexPath) {
        if (self)
            self->changeIndex(indexPath.item);
    });
    reloadData();
}

void PZMenuPageController::initUI()
{
    paintWhite(this);
    PZMenuPageView *pages = pageContriller();
    pages->show();
    placeViews();
    menuBar()->setContentScrollDirection(m_navigationOrientation == PZPageNavigationOrientation::horizontal
                                             ? PZMenuContentScrollDirection::horizontal
                                             : PZMenuContentScrollDirection::vertical);
    // Always inside the page first, so the bar never shows as a window of its own; the
    // navigation bar, when one takes it, moves it into itself while the page is on top.
    menuBar()->setParent(this);
    menuBar()->raise();
    if (m_menuType == PZMenuPageMenuType::inNavigationBar && menuPageTitleViewHook())
        menuPageTitleViewHook()(this, menuBar());
}

void PZMenuPageController::placeViews()
{
    // The bar first: the page area under the bar starts at its bottom edge.
    menuBar()->setGeometry(menuBarFrame(m_menuType).toRect());
    pageContriller()->setGeometry(pageContrillerViewFrame(m_menuType).toRect());
}

void PZMenuPageController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A desktop window changes size after the view has loaded: the frames follow it.
    if (m_viewLoaded)
        placeViews();
}

void PZMenuPageController::reloadData()
{
    PZMenuBar *bar = menuBar();
    // In the navigation bar the item width depends on the number of titles, so it is worked out
    // again at each reload.
    bar->setMinItemSize(menuBarItemSize(m_menuType));
    if (!m_titles.isEmpty()) {
        bar->show();
        bar->updateWithTitleItems(m_titles);
        bar->didSelectItemAtIndex(0);
    }
    const QList<QWidget *> pages = vcs();
    if (!pages.isEmpty())
        pageContriller()->setViewControllers(pages.first(), PZMenuPageView::Direction::forward, false);
}

QSizeF PZMenuPageController::menuBarItemSize(PZMenuPageMenuType type)
{
    if (type == PZMenuPageMenuType::inNavigationBar) {
        // Without titles the bar has no items: no width to share (and nothing to divide by).
        const qsizetype divisor = std::min<qsizetype>(4, m_titles.size());
        // At most four items share the bar's width: a bar 200 wide gives 100 each for two titles
        // and 50 each for six, so the items beyond four do not fit at once.
        const double width = divisor > 0 ? menuBar()->width() / double(divisor) : 0;
        return {width, menuBarHeight};
    }
    // Under the navigation bar the bar keeps the minimum size it already has, including one set by
    // the caller.
    return menuBar()->minItemSize();
}

QRectF PZMenuPageController::menuBarFrame(PZMenuPageMenuType type)
{
    if (type == PZMenuPageMenuType::inNavigationBar)
        return {0, 0, 200, menuBarHeight};
    return {0, 0, UIScreen_PZ::width(), menuBarHeight};
}

QRectF PZMenuPageController::pageContrillerViewFrame(PZMenuPageMenuType type)
{
    // The bar takes no room from the page here, so the pages fill the whole widget.
    if (type == PZMenuPageMenuType::inNavigationBar)
        return {0, 0, double(width()), double(height())};
    // A bar at 0 with height 44 in a widget 600 high leaves the pages 556 from 44 down. The
    // maximum keeps the height from going negative when the widget is shorter than the bar.
    const double top = menuBar()->y() + menuBar()->height();
    return {0, top, UIScreen_PZ::width(), std::max(0.0, height() - top)};
}

void PZMenuPageController::changeIndex(int index)
{
    const QList<QWidget *> pages = vcs();
    if (pages.isEmpty() || index == m_currentSelectIndex)
        return;
    // A title without a page changes nothing.
    if (index < 0 || index >= pages.size())
        return;
    const auto direction =
        index < m_currentSelectIndex ? PZMenuPageView::Direction::reverse : PZMenuPageView::Direction::forward;
    QPointer<PZMenuPageController> self(this);
    // The page view shows the page at once but runs this completion in a later turn of the event
    // loop. Until then currentSelectIndex() still gives the old value. This path does not trigger
    // didFinishAnimating, so the bar is not told to select again.
    pageContriller()->setViewControllers(pages.at(index), direction, false, [self, index](bool) {
        if (self)
            self->m_currentSelectIndex = index;
    });
}

void PZMenuPageController::pageViewDidFinishAnimating()
{
    const QList<QWidget *> current = pageContriller()->viewControllers();
    if (current.isEmpty())
        return;
    const qsizetype at = vcs().indexOf(current.last());
    if (at < 0)
        return;
    // After a drag that fell short the current page is unchanged, so this writes the same index
    // and selects the same title again.
    m_currentSelectIndex = int(at);
    menuBar()->didSelectItemAtIndex(int(at));
}

#include "moc_PZMenuPageController.cpp"
