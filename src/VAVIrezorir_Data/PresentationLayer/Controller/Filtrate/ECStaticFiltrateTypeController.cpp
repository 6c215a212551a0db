/*
 * Builds the sheet once, when its view loads, and afterwards moves it by a single number,
 * m_progress, from which applyProgress derives the panel's left edge and the backdrop's alpha
 * before layoutPanel places the children. show sets m_isShow, loads and attaches the sheet, then
 * starts the slide; closeShow clears the flag, starts the slide back and collects the choices.
 * Tap, swipe, back bar and bottom bar all end in closeShow, whose m_isShow check lets just the
 * first of them count. The table callbacks read the group models by section index, and
 * collectionFiltrate reads the same models.
 */
#include "ECStaticFiltrateTypeController.h"

#include "ECStaticFiltrateTypeBackNaviView.h"
#include "ECStatisticsFiltrateStyle.h"
#include "ECStatisticsFiltrateTypeBottomOpView.h"
#include "ECStatisticsFiltrateTypeHeader.h"
#include "ECStatisticsOverlay.h"
#include "PZIphoneAdaptation.h"
#include "UIScreen_PZ.h"
#include "UIView_Extension.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVariantAnimation>

namespace {
// The clear area beside the panel: a tap on it closes the sheet.
class ECStaticFiltrateTypeTapView : public QWidget
{
public:
    ECStaticFiltrateTypeTapView(QWidget *parent, std::function<void()> tapped)
        : QWidget(parent)
        , m_tapped(std::move(tapped))
    {
        setObjectName(QStringLiteral("filtrateTapView"));
    }

protected:
    // Accepting the left press makes this widget receive the matching release; other buttons are
    // left unaccepted and go on to the parent.
    void mousePressEvent(QMouseEvent *event) override { event->setAccepted(event->button() == Qt::LeftButton); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The release also arrives here when the pointer has moved off the widget, so the position
        // is checked before it counts as a tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_tapped)
            m_tapped();
    }

private:
    std::function<void()> m_tapped;
};
} // namespace

ECStaticFiltrateTypeController::ECStaticFiltrateTypeController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
    setObjectName(QStringLiteral("ECStaticFiltrateTypeController"));
    // Not on screen until show(), even when its owner is.
    hide();
}

ECStaticFiltrateTypeController::~ECStaticFiltrateTypeController()
{
    // Takes the application-wide event filter off if the sheet is destroyed while still shown.
    setSwipeWatching(false);
}

void ECStaticFiltrateTypeController::setFiltrateTypes(const QList<ECStatisticsFiltrateTypeModelPtr> &types)
{
    // The list is copied but its elements are pointers, so collectionFiltrate later writes request
    // keys into the caller's own option models. Before loading there is no table to reload.
    m_filtrateTypes = types;
    if (isViewLoaded())
        tableView()->reloadData();
}

void ECStaticFiltrateTypeController::viewDidLoad()
{
    namespace S = ECStatisticsFiltrateStyle;
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    resize(int(UIScreen_PZ::width()), int(UIScreen_PZ::height()));
    // The ground is painted: clear for a nested sheet, else black darkening as it shows.
    setAutoFillBackground(false);
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    S::setBackground(table, S::white());
    S::setBackground(table->viewport(), S::white());
    table->setAutoFillBackground(true);
    table->viewport()->setAutoFillBackground(true);
    // Both this flag and m_inFiltrate are read while the view loads and the bars are built here,
    // so changing them later adds or removes no bar. The inset given to addTableViewlayout must
    // match the space the bottom bar needs, including the strip under it on notched phones.
    if (m_isNotShowBottomView) {
        addTableViewlayout(0);
        layoutPanel();
    } else {
        addTableViewlayout(S::kBottomBarHeight + (PZIphoneAdaptation::isIPhoneX() ? S::kHomeIndicator : 0));
        addBottomOpView();
    }
    addTap();
    addSwipeGesture();
}

void ECStaticFiltrateTypeController::tableHeaderBeginRefreshing()
{
    // The sheet asks for nothing: its groups come from the page that opens it.
    tableView()->reloadData();
}

void ECStaticFiltrateTypeController::addSubTableview()
{
    QNTableView *table = tableView();
    // The table becomes a direct child of the sheet so that layoutPanel can place it in sheet
    // coordinates. Changing the parent hides a widget, hence the show call below.
    table->setParent(this);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->show();
    layoutPanel();
}

double ECStaticFiltrateTypeController::topHeight() const
{
    namespace S = ECStatisticsFiltrateStyle;
    double height = UIScreen_PZ::statusBarFrameHeight();
    // Falls back to a fixed height when the platform reports no status bar. With a reported 20,
    // the result is 20 for a plain sheet and 64 for a nested one.
    if (height <= 0)
        height = PZIphoneAdaptation::isIPhoneX() ? S::kNotchedStatusBar : S::kPlainStatusBar;
    if (m_inFiltrate)
        height += S::kBackBarHeight;
    return height;
}

void ECStaticFiltrateTypeController::addTableViewlayout(double bottomInset)
{
    namespace S = ECStatisticsFiltrateStyle;
    m_bottomInset = bottomInset;
    if (m_inFiltrate) {
        addBackNavBarView();
    } else {
        auto *strip = new QWidget(this);
        strip->setObjectName(QStringLiteral("filtrateTopStrip"));
        S::setBackground(strip, S::white());
        strip->setAutoFillBackground(true);
        strip->show();
        m_topNavView = strip;
    }
    layoutPanel();
}

void ECStaticFiltrateTypeController::addBackNavBarView()
{
    auto *bar = new ECStaticFiltrateTypeBackNaviView(this);
    QPointer<ECStaticFiltrateTypeController> self(this);
    bar->backCallback = [self] {
        if (self)
            self->closeShow();
    };
    bar->show();
    m_topNavView = bar;
    layoutPanel();
}

void ECStaticFiltrateTypeController::addBottomOpView()
{
    auto *bar = new ECStatisticsFiltrateTypeBottomOpView(this);
    QPointer<ECStaticFiltrateTypeController> self(this);
    // The action value is ignored: whatever the bar reports, the sheet closes and hands back the
    // choices.
    bar->bottomOpViewActionBlock = [self](qint64) {
        if (self)
            self->closeShow();
    };
    bar->show();
    m_bottomOpView = bar;
    layoutPanel();
}

void ECStaticFiltrateTypeController::addTap()
{
    QPointer<ECStaticFiltrateTypeController> self(this);
    auto *tap = new ECStaticFiltrateTypeTapView(this, [self] {
        if (self)
            self->closeShow();
    });
    tap->show();
    // The tap view covers the whole sheet, so it has to lie beneath the bars and the table. A
    // press that a panel widget ignores goes to that widget's parent, not to this sibling, and so
    // does not count as a tap beside the panel.
    tap->lower();
    m_tapView = tap;
    layoutPanel();
}

void ECStaticFiltrateTypeController::addSwipeGesture()
{
    // The presses are watched only while the sheet is shown (setSwipeWatching).
    m_swipeGesture = true;
    // On a first show the view loads after m_isShow is set, so watching starts here and the later
    // call in show changes nothing. If the view was loaded earlier, show starts it.
    if (m_isShow)
        setSwipeWatching(true);
}

void ECStaticFiltrateTypeController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutPanel();
}

void ECStaticFiltrateTypeController::layoutPanel()
{
    namespace S = ECStatisticsFiltrateStyle;
    const double w = width();
    const double h = height();
    // A negative edge means no progress has been applied yet, so the panel is parked just past the
    // right border.
    if (m_panelLeft < 0)
        m_panelLeft = w;
    // The width does not depend on the progress: the panel slides as a whole and its contents are
    // not laid out anew at each step.
    const double panelWidth = w - S::kPanelLeft;
    const double top = topHeight();
    if (m_topNavView)
        m_topNavView->setGeometry(QRectF(m_panelLeft, 0, panelWidth, top).toRect());
    const QRect tableRect = QRectF(m_panelLeft, top, panelWidth, qMax(0.0, h - top - m_bottomInset)).toRect();
    if (isViewLoaded())
        tableView()->setGeometry(tableRect);
    // The bar takes what the table leaves. QRect::bottom() is the last row inside the rectangle,
    // hence the +1: with height 800, top 64 and inset 49 the table is 687 high and ends at row
    // 750, so the bar starts at 751 and is 49 high.
    if (m_bottomOpView)
        m_bottomOpView->setGeometry(tableRect.x(), tableRect.bottom() + 1, tableRect.width(),
                                    qMax(0, int(h) - tableRect.bottom() - 1));
    if (m_tapView)
        m_tapView->setGeometry(rect());
}

void ECStaticFiltrateTypeController::applyProgress(double progress)
{
    namespace S = ECStatisticsFiltrateStyle;
    m_progress = progress;
    const double w = width();
    // Interpolates from the right border to the open position. With a width of 375 and an open
    // edge of 45, progress 0 gives 375, 0.5 gives 210 and 1 gives 45.
    m_panelLeft = w + (S::kPanelLeft - w) * progress;
    m_backgroundAlpha = m_inFiltrate ? 0 : S::kDimAlpha * progress;
    layoutPanel();
    update();
}

void ECStaticFiltrateTypeController::paintEvent(QPaintEvent *)
{
    ECStatisticsOverlay::paintDim(this, m_backgroundAlpha);
}

void ECStaticFiltrateTypeController::show()
{
    if (m_isShow)
        return;
    m_isShow = true;
    loadViewIfNeeded();
    ECStatisticsOverlay::attachToKeyWindow(this);
    // Derives the edge again from the current width, because layoutPanel keeps an edge that is
    // already set.
    applyProgress(m_progress);
    setSwipeWatching(true);
    showAnimate();
}

void ECStaticFiltrateTypeController::showAnimate()
{
    namespace S = ECStatisticsFiltrateStyle;
    // The direction is captured now, since m_isShow may change before the slide ends. Starting
    // from m_progress lets a sheet closed halfway through opening turn back from where it stands.
    const bool shown = m_isShow;
    QPointer<ECStaticFiltrateTypeController> self(this);
    ECStatisticsOverlay::slide(
        m_slide, this, m_progress, shown ? 1.0 : 0.0, S::kSlideSeconds,
        [self](double progress) {
            if (self)
                self->applyProgress(progress);
        },
        [self, shown] {
            // Only a closing slide detaches the sheet, and not if it was shown again in the
            // meantime.
            if (!self || shown || self->m_isShow)
                return;
            ECStatisticsOverlay::detach(self);
        });
}

void ECStaticFiltrateTypeController::closeShow()
{
    // A sheet that is not on screen has nothing to hand back.
    if (!m_isShow)
        return;
    // Cleared before anything else, because showAnimate takes its direction from it and a second
    // close, even one made from the receiver's callback, must return early.
    m_isShow = false;
    setSwipeWatching(false);
    showAnimate();
    collectionFiltrate();
}

void ECStaticFiltrateTypeController::collectionFiltrate()
{
    m_selectFiltrateArray.clear();
    for (const ECStatisticsFiltrateTypeModelPtr &group : m_filtrateTypes) {
        // Groups without a choice are left out, so positions in the result need not match
        // sections: with three groups and nothing chosen in the second, the list holds two
        // options.
        if (!group || !group->selectItem)
            continue;
        group->selectItem->requestKey = group->fieldName;
        m_selectFiltrateArray.append(group->selectItem);
    }
    if (filtrateTypeBlcok) {
        // Calls a copy, so the receiver may assign a new callback while this one runs. It is
        // called with false and an empty list when nothing is chosen.
        const FiltrateTypeBlock block = filtrateTypeBlcok;
        block(!m_selectFiltrateArray.isEmpty(), m_selectFiltrateArray);
    }
}

void ECStaticFiltrateTypeController::setSwipeWatching(bool on)
{
    on = on && m_swipeGesture;
    // Repeated calls do nothing, so the filter is installed and removed in pairs. The application
    // object may already be gone when the destructor calls this.
    if (on == m_swipeWatching || !qApp)
        return;
    m_swipeWatching = on;
    // Forgets a half-finished gesture, so a press from before cannot pair with a release after the
    // change.
    m_swipePressed = false;
    // A rightward swipe may start on any part of the sheet (a chip, the strip beside the panel).
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool ECStaticFiltrateTypeController::eventFilter(QObject *watched, QEvent *event)
{
    namespace S = ECStatisticsFiltrateStyle;
    const QEvent::Type type = event->type();
    if (m_swipeWatching && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // The filter sees events for the entire application; those outside the sheet and its
        // descendants are passed over.
        if (widget && (widget == this || isAncestorOf(widget))) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (type == QEvent::MouseButtonPress) {
                m_swipePressed = true;
                m_swipeStart = mouse->globalPosition().toPoint();
            } else if (m_swipePressed) {
                // An ignored release is offered to parent widgets too and may pass here several
                // times; clearing the flag makes the first one count alone.
                m_swipePressed = false;
                const QPoint delta = mouse->globalPosition().toPoint() - m_swipeStart;
                // The movement must be long enough and more than twice as wide as high: 100 right
                // and 40 down qualifies if it reaches the minimum distance, 100 right and 50 down
                // does not.
                if (delta.x() >= S::kSwipeMinDistance && delta.x() > 2 * qAbs(delta.y())) {
                    QPointer<ECStaticFiltrateTypeController> self(this);
                    // Queued so that the release is delivered before the sheet closes. If the
                    // release also lands as a tap beside the panel, that tap closes first and this
                    // call finds m_isShow already false.
                    QMetaObject::invokeMethod(
                        this,
                        [self] {
                            if (self)
                                self->closeShow();
                        },
                        Qt::QueuedConnection);
                }
            }
        }
    }
    return QNBaseGeneralTableController::eventFilter(watched, event);
}

int ECStaticFiltrateTypeController::numberOfSectionsInTableView(QNTableView *)
{
    return int(m_filtrateTypes.size());
}

int ECStaticFiltrateTypeController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    // One row per group, since a single cell holds the group's whole grid of chips.
    return 1;
}

double ECStaticFiltrateTypeController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // value() yields a null pointer for a section out of range, which gives height 0, as does a
    // group whose cellHeight is not positive.
    const ECStatisticsFiltrateTypeModelPtr group = m_filtrateTypes.value(indexPath.section);
    return group && group->cellHeight > 0 ? group->cellHeight : 0;
}

double ECStaticFiltrateTypeController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECStatisticsFiltrateStyle::kHeaderHeight;
}

double ECStaticFiltrateTypeController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECStatisticsFiltrateStyle::kFooterHeight;
}

QWidget *ECStaticFiltrateTypeController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    auto *header = new ECStatisticsFiltrateTypeHeader;
    const ECStatisticsFiltrateTypeModelPtr group = m_filtrateTypes.value(section);
    header->setSection(section);
    header->setTitle(group ? group->filterName : QString());
    header->setShowDetail(false);
    return header;
}

QWidget *ECStaticFiltrateTypeController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

QNTableViewCell *ECStaticFiltrateTypeController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsFiltrateTypeCell>(table);
    cell->setIndexPath(indexPath);
    cell->dataFill(m_filtrateTypes.value(indexPath.section));
    return cell;
}

#include "moc_ECStaticFiltrateTypeController.cpp"
