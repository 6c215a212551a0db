/*
 * Ties a chip bar and a set of list pages to the types held by the view model. viewDidLoad places
 * the bar and starts the request; the answer fills the bar and then loads the pages. Chips, titles
 * and pages are all built by walking tabs() in order, so one index fits all three. Selection runs
 * both ways: a chip tap or a swipe calls selectIndex, and selectedIndexChanged moves the chip.
 */
#include "QNMWBPublicNoticeSubPageController.h"

#include "ASCollectionData.h"
#include "QNMWBPublicMenuBar.h"
#include "QNMWBPublicNoticeController.h"
#include "QNTableView.h"

#include <QMouseEvent>
#include <cmath>

namespace {
constexpr double kSwipeDistance = 60;
} // namespace

QNMWBPublicNoticeSubPageController::QNMWBPublicNoticeSubPageController(QWidget *parent)
    : QNBasePageController(parent)
{
}

QNMWBPublicNoticeSubPageController::~QNMWBPublicNoticeSubPageController() = default;

QNMWBPublicNoticeSubPageViewModel *QNMWBPublicNoticeSubPageController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNMWBPublicNoticeSubPageViewModel>(this);
    return m_viewModel.get();
}

QNMWBPublicMenuBar *QNMWBPublicNoticeSubPageController::headerView()
{
    // The bar is a child of the page and is watched by a QPointer, so this test also holds if the
    // bar has been deleted.
    if (!m_headerView) {
        m_headerView = new QNMWBPublicMenuBar(this);
        m_headerView->setObjectName(QStringLiteral("noticeTypeBar"));
        m_headerView->init();
        m_headerView->hide();
        // Must name the entry that fillHeader puts into each item's map, as the chips take their
        // text from it.
        m_headerView->titleKey = QStringLiteral("annTypeName");
        QPointer<QNMWBPublicNoticeSubPageController> self(this);
        m_headerView->selectedItemBlock = [self](int index, const QVariant &item) {
            if (self)
                self->selectTab(index, item);
        };
    }
    return m_headerView;
}

void QNMWBPublicNoticeSubPageController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setUp();
}

void QNMWBPublicNoticeSubPageController::setUpUI()
{
    QNBasePageController::setUpUI();
    // The chip bar takes the place of the base's own menu.
    menuViewHeight = 0;
    // Set before reloadData so that the pages are laid out below the bar.
    contentY = QNMWBPublicMenuBarHeight;
    reloadData();
}

void QNMWBPublicNoticeSubPageController::setUp()
{
    headerView()->makeConstraints();
    // A swipe or any other change of page moves the bar's selection along.
    connect(this, &QNBasePageController::selectedIndexChanged, this, [this](int index) {
        if (m_headerView)
            m_headerView->changeSelectedIndex(index);
    });
    // Comes after the connection, so that index changes caused by the answer reach the bar.
    requestData();
}

void QNMWBPublicNoticeSubPageController::requestData()
{
    showLoading();
    // The answer may arrive after the page is gone; the guarded pointer then turns it into a
    // no-op.
    QPointer<QNMWBPublicNoticeSubPageController> self(this);
    // The result flag is not looked at: bar and pages are built from whatever tabs() holds, also
    // after a failure.
    viewModel()->requestTabWithCompleteBlock([self](bool) {
        if (!self)
            return;
        self->hideLoading();
        self->fillHeader();
        self->loadDataAndUI();
    });
}

void QNMWBPublicNoticeSubPageController::fillHeader()
{
    QVariantList items;
    for (const QNMWBPublicNoticeTabModel &tab : viewModel()->tabs())
        items << QVariantMap{{QStringLiteral("annType"), tab.annType}, {QStringLiteral("annTypeName"), tab.annTypeName}};
    QNMWBPublicMenuBar *bar = headerView();
    bar->setDataList(items);
    bar->reloadData();
    bar->show();
    // Lifts the bar above its sibling widgets, which could otherwise cover it.
    bar->raise();
}

void QNMWBPublicNoticeSubPageController::selectTab(int index, const QVariant &)
{
    ASCollectionData::sharedASCollectionData()->collectionData(
        QVariantMap{{QStringLiteral("button_name"), QStringLiteral("公告的类型tab点击")}}, ASCollectionData::EventTypeCustom,
        1);
    // The index alone is enough, because chips and pages share their order.
    selectIndex(index);
}

QStringList QNMWBPublicNoticeSubPageController::pageTitles()
{
    QStringList titles;
    for (const QNMWBPublicNoticeTabModel &tab : viewModel()->tabs())
        titles << tab.annTypeName;
    return titles;
}

QList<QWidget *> QNMWBPublicNoticeSubPageController::pageSubControllers()
{
    QList<QWidget *> pages;
    QPointer<QNMWBPublicNoticeSubPageController> self(this);
    for (const QNMWBPublicNoticeTabModel &tab : viewModel()->tabs()) {
        // pushBlock is read at the time of the tap, not copied here, so the opener may set or
        // change it after the lists exist.
        auto *list = new QNMWBPublicNoticeController(tab.annType, [self](const QNMWBPublicNoticeDetailController::Args &detail) {
            if (self && self->pushBlock)
                self->pushBlock(detail);
        });
        // Mouse events of a scroll area arrive at its viewport; a filter on the list itself would
        // not see them.
        list->tableView()->viewport()->installEventFilter(this);
        pages << list;
    }
    return pages;
}

bool QNMWBPublicNoticeSubPageController::eventFilter(QObject *watched, QEvent *event)
{
    // Only watched: the list still scrolls, and a sideways drag selects no row.
    if (event->type() == QEvent::MouseButtonPress) {
        // Global positions keep the distance right even if the list moves under the pointer.
        m_swipeStart = static_cast<QMouseEvent *>(event)->globalPosition();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const QPointF delta = static_cast<QMouseEvent *>(event)->globalPosition() - m_swipeStart;
        // Far enough and clearly sideways: a move of (-80, 30) counts, since 80 >= 60 and 80 > 60,
        // while (-80, 45) does not, since 80 is not above 90.
        if (std::abs(delta.x()) >= kSwipeDistance && std::abs(delta.x()) > 2 * std::abs(delta.y())) {
            const int target = selectedIndex() + (delta.x() < 0 ? 1 : -1);
            // At the first page a drag to the right gives -1 and at the last one a drag to the
            // left gives the page count; both are ignored, with no wrap-around.
            if (target >= 0 && target < numbersOfChildControllers())
                selectIndex(target);
        }
    }
    return QNBasePageController::eventFilter(watched, event);
}

void QNMWBPublicNoticeSubPageController::resizeEvent(QResizeEvent *event)
{
    QNBasePageController::resizeEvent(event);
    // Tests the member instead of calling headerView(), so an early resize does not create the
    // bar.
    if (m_headerView)
        m_headerView->makeConstraints();
}

#include "moc_QNMWBPublicNoticeSubPageController.cpp"
