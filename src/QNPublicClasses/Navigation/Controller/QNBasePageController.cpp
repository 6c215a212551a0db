/*
 * Keeps a title menu and a stacked widget in step through one selected index. Loading first asks
 * the subclass for titles and pages, then setUpUI sets the look and reloads, which rebuilds the
 * menu, lays out both parts and selects again. Title taps and reloads with titles meet in
 * selectIndex, which is also where pages replaced while on screen finally leave the stack. Titles
 * must be in place before the item width is computed, because it depends on their count.
 */
#include "QNBasePageController.h"

#include "PZThemeManager.h"
#include "PZViewAnimation.h"
#include "QNBaseStyle.h"
#include "QNLog.h"
#include "QNScreen.h"
#include "QNPageMenuView.h"

#include <QStackedWidget>

QNBasePageController::QNBasePageController(QWidget *parent)
    : QNBaseViewController(parent)
{
    m_menu = new QNPageMenuView(this);
    m_content = new QStackedWidget(this);
    connect(m_menu, &QNPageMenuView::itemClicked, this, &QNBasePageController::selectIndex);
    m_dynamicItemMinWidth = screenWidth() / 5;
}

QNBasePageController::~QNBasePageController()
{
    QNLog(QStringLiteral("----%1----dealloc----").arg(QString::fromLatin1(metaObject()->className())));
}

double QNBasePageController::screenWidth()
{
    return QNScreen::mainScreenWidth();
}

QList<QWidget *> QNBasePageController::subControllers() const
{
    QList<QWidget *> pages;
    // A child deleted elsewhere leaves a null pointer that is skipped, so positions in this list
    // can differ from menu indexes.
    for (const auto &p : m_subControllers)
        if (p)
            pages.append(p);
    return pages;
}

void QNBasePageController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    initDataUI();
}

void QNBasePageController::initDataUI()
{
    loadData();
    setUpUI();
}

void QNBasePageController::loadData()
{
    m_titles = pageTitles();
    setSubControllers(pageSubControllers());
}

QStringList QNBasePageController::pageTitles()
{
    return {};
}

QList<QWidget *> QNBasePageController::pageSubControllers()
{
    return {};
}

void QNBasePageController::setUpUI()
{
    navigationHeight = 0;
    menuViewHeight = 44;
    contentY = -1;
    titleSizeNormal = 16;
    titleSizeSelected = 16;
    menuViewStyle = kMenuViewStyleLine;
    progressHeight = 3;
    progressWidth = 20;
    showDynamicItemMinWidth(0);
    titleColorSelected = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
    titleColorNormal = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"));
    // The width call above has already reloaded with the earlier colours; this second reload
    // brings the two set since then into the menu.
    reloadData();
}

void QNBasePageController::loadDataAndUI()
{
    m_titles = pageTitles();
    setSubControllers(pageSubControllers());
    showDynamicItemMinWidth(0);
    reloadData();
}

void QNBasePageController::showDynamicItemMinWidth(double width)
{
    const double W = screenWidth();
    const double minimum = width != 0 ? width : W / 5;
    m_dynamicItemMinWidth = minimum;
    const double n = m_titles.isEmpty() ? 5 : double(m_titles.size());
    const double share = std::max(0.0, W - 2 * menuViewContentMargin) / n;
    // Few titles stretch, many keep the minimum. On a screen 400 wide with no margin and width 0,
    // the minimum is 80: 3 titles get 133.3 each, while 8 titles would get 50 and so stay at 80.
    m_menuItemWidth = share > minimum ? share : minimum;
    reloadData();
}

void QNBasePageController::setSubControllers(const QList<QWidget *> &pages)
{
    // Pages no longer listed go; placeholders are rebuilt for the new titles.
    for (const auto &old : std::as_const(m_subControllers))
        if (old && !pages.contains(old.data()))
            retirePage(old);
    for (const auto &empty : std::as_const(m_emptyPages))
        if (empty)
            retirePage(empty);
    m_emptyPages.clear();
    m_subControllers.clear();
    for (QWidget *p : pages) {
        // A null entry is skipped, which moves the later pages one index down against the titles.
        if (!p)
            continue;
        m_subControllers.append(p);
        // A page carried over from the previous list is already in the stack and is not added
        // again.
        if (m_content->indexOf(p) < 0)
            m_content->addWidget(p);
    }
}

void QNBasePageController::retirePage(QWidget *page)
{
    page->deleteLater();
    // The one on screen stays in the stack until another is shown: taking it out now would
    // show (and load) whichever page follows it.
    if (m_content->currentWidget() == page) {
        m_retiring.append(page);
        return;
    }
    leaveContent(page);
}

void QNBasePageController::leaveContent(QWidget *page)
{
    // Out of the stack and out of the content, hidden, until its deletion: the new pages are
    // laid out, shown and painted without the old ones among their siblings, however many
    // loads come before the deferred deletes run.
    m_content->removeWidget(page);
    // removeWidget leaves the stacked widget as parent, so this call is what takes the page from
    // among its children.
    page->setParent(this);
}

QWidget *QNBasePageController::childControllerAtIndex(int index)
{
    if (index < 0 || index >= numbersOfChildControllers())
        return nullptr;
    // A title whose page is missing or already deleted falls through to a blank widget, made on
    // first request and kept for that index.
    if (index < m_subControllers.size() && m_subControllers.at(index))
        return m_subControllers.at(index);
    QPointer<QWidget> &empty = m_emptyPages[index];
    if (!empty) {
        empty = new QWidget;
        m_content->addWidget(empty);
    }
    return empty;
}

QRectF QNBasePageController::menuFrame() const
{
    return QRectF(0, navigationHeight, width(), menuViewHeight);
}

QRectF QNBasePageController::contentFrame() const
{
    // A contentY of -1 means directly below the menu: with navigationHeight 0 and menuViewHeight
    // 44 the content starts at 44.
    const double top = contentY != -1 ? contentY : navigationHeight + menuViewHeight;
    return QRectF(0, top, width(), height() - top);
}

void QNBasePageController::reloadData()
{
    QNPageMenuView::Look look;
    look.itemWidth = m_menuItemWidth;
    look.titleSizeNormal = titleSizeNormal;
    look.titleSizeSelected = titleSizeSelected;
    look.normalColor = titleColorNormal;
    look.selectedColor = titleColorSelected;
    look.underline = menuViewStyle == kMenuViewStyleLine;
    look.progressHeight = progressHeight;
    look.progressWidth = progressWidth;
    look.contentMargin = menuViewContentMargin;
    m_menu->reload(m_titles, look);
    layoutParts();
    if (m_titles.isEmpty()) {
        // Dropping to -1 emits no signal, and the next reload with titles starts from index 0.
        m_selected = -1;
        return;
    }
    // The selection survives where it can: -1 becomes 0, and index 4 with three titles left
    // becomes 2.
    selectIndex(std::clamp(m_selected, 0, int(m_titles.size()) - 1));
}

void QNBasePageController::updateTitle(int index, const QString &title)
{
    if (index < 0 || index >= m_titles.size())
        return;
    m_titles[index] = title;
    reloadData();
}

void QNBasePageController::selectIndex(int index)
{
    QWidget *page = childControllerAtIndex(index);
    if (!page)
        return;
    // Compared before m_selected is overwritten. Selecting the same index again emits nothing but
    // still runs the steps below, since a reload may have put another widget behind it.
    const bool changed = index != m_selected;
    m_selected = index;
    m_menu->setSelectedIndex(index);
    m_content->setCurrentWidget(page);
    // Runs after setCurrentWidget, when a replaced page is normally no longer current and can
    // leave. The index advances only past a page still shown, because removeAt moves the next
    // entry into the freed position.
    for (qsizetype i = 0; i < m_retiring.size();) {
        QWidget *retired = m_retiring.at(i);
        if (retired && retired == m_content->currentWidget()) {
            ++i;
            continue;
        }
        if (retired)
            leaveContent(retired);
        m_retiring.removeAt(i);
    }
    if (changed)
        emit selectedIndexChanged(index);
}

void QNBasePageController::layoutParts()
{
    // Each layout, one from a resize included, takes a new number, which stops an animation
    // started under an older one.
    ++m_contentMoves;
    m_menu->setGeometry(menuFrame().toRect());
    m_content->setGeometry(contentFrame().toRect());
}

void QNBasePageController::relayoutPartsAnimated(double seconds)
{
    const QRect from = m_content->geometry();
    layoutParts();
    const QRect to = m_content->geometry();
    if (from == to)
        return;
    // layoutParts has already moved the content to find the target frame, so it goes back to its
    // old place before the animation starts.
    m_content->setGeometry(from);
    const int move = m_contentMoves;
    PZViewAnimation::animate(this, seconds, [this, from, to, move](double t) {
        if (move != m_contentMoves)
            return;
        // Moving from 44 to 0, t 0.25 gives 33.
        auto lerp = [t](int a, int b) { return qRound(a + (b - a) * t); };
        m_content->setGeometry(QRect(QPoint(lerp(from.x(), to.x()), lerp(from.y(), to.y())),
                                     QSize(lerp(from.width(), to.width()), lerp(from.height(), to.height()))));
    });
}

void QNBasePageController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutParts();
}

#include "moc_QNBasePageController.cpp"
