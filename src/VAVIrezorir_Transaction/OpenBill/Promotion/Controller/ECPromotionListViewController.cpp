/*
 * Shows one suit per table section and turns a tap into a detail query whose answer decides what
 * opens next. Cells, row heights and taps all read the same view-model list by section index. Each
 * finished refresh arrives in tableViewDidFinishTriggerHeader, which builds the counting bar the
 * first time and then places the table below it. A tap goes through queryActivityDetailWithId to
 * handleSuccessGetDetail, which sorts out error codes before it looks at the suit type.
 */
#include "ECPromotionListViewController.h"

#include "ECFixSuitDetailViewController.h"
#include "ECFlexibleSuitDetailViewController.h"

#include "ECActivitySuitStyle.h"
#include "ECAlertController.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECPromotionActivityModel.h"
#include "ECPromotionListCell.h"
#include "QNImageAsset.h"
#include "QNScreen.h"
#include "QNTableView.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>

ECPromotionListViewController::ECPromotionListViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECPromotionListViewController::~ECPromotionListViewController() = default;

ECPromotionListViewModel *ECPromotionListViewController::viewModel()
{
    // Made on the first call and kept, so every caller works on the same list and count; the page
    // owns it.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPromotionListViewModel>(this);
    return m_viewModel.get();
}

void ECPromotionListViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    // The page's colour behind the rows, no separator lines, rows sized by their content.
    ECOpenBillStyle::setBackground(tableView(), palette().color(QPalette::Window));
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->setEstimatedRowHeight(137);
    // Scrolled by touch as on the phone: a bar would narrow the rows below the screen's width,
    // which the picture tiles are measured on.
    tableView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QPixmap ECPromotionListViewController::noDataShowImage()
{
    return QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ec_promotion_empty_list")));
}

// One section per suit, so that each row is followed by its 10-point footer.
int ECPromotionListViewController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

int ECPromotionListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return 1;
}

QNTableViewCell *ECPromotionListViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                               const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECPromotionListCell>(tableView);
    cell->setBaseModel(viewModel()->dataList().value(indexPath.section));
    return cell;
}

// The row sized by its content (pictures or none).
double ECPromotionListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // QList::value gives a null pointer for a section outside the list and the cast keeps it null,
    // so such a row is measured as one without pictures. The cast itself is unchecked: the list
    // must hold ECPromotionActivityModel objects.
    auto activity = std::static_pointer_cast<ECPromotionActivityModel>(viewModel()->dataList().value(indexPath.section));
    const bool pictures = activity && !activity->goodsList.isEmpty();
    return ECPromotionListCell::heightForRow(pictures, QNScreen::mainScreenWidth());
}

double ECPromotionListViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return kSectionGap;
}

QWidget *ECPromotionListViewController::tableViewViewForFooterInSection(QNTableView *tableView, int)
{
    auto *gap = new QWidget;
    gap->setObjectName(QStringLiteral("promotionSectionGap"));
    ECOpenBillStyle::setBackground(gap, tableView->palette().color(QPalette::Base));
    return gap;
}

void ECPromotionListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    auto activity = std::static_pointer_cast<ECPromotionActivityModel>(viewModel()->dataList().value(indexPath.section));
    if (activity)
        queryActivityDetailWithId(activity->activityId);
}

void ECPromotionListViewController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload, haveMoreDatas);
    // Loading a further page leaves the bar and its count as they are.
    if (!isHeader)
        return;
    // The bar and its label are created together, so one being set implies the other; resizeEvent
    // relies on this. updateUI uses both without a check and therefore has to come after this
    // step.
    if (!m_discountActivityLabel)
        configTopBar();
    updateUI();
    m_discountActivityLabel->setText(QStringLiteral("%1个进行中的优惠套装").arg(viewModel()->totalCount));
}

void ECPromotionListViewController::configTopBar()
{
    using namespace ECActivitySuitStyle;
    m_topBar = new QWidget(this);
    m_topBar->setGeometry(0, 0, width(), kTopBarHeight);
    ECOpenBillStyle::setBackground(m_topBar, ECOpenBillStyle::theme(kPageGreyId));
    m_discountActivityLabel = new QLabel(m_topBar);
    m_discountActivityLabel->setGeometry(15, 0, qMax(0, width() - 30), kTopBarHeight);
    m_discountActivityLabel->setFont(ECOpenBillStyle::systemFont(13));
    ECOpenBillStyle::setTextColor(m_discountActivityLabel, ECOpenBillStyle::theme(kMainThreeId));
    // Qt keeps a child added to an already visible parent hidden until it is shown explicitly.
    m_topBar->show();
    m_discountActivityLabel->show();
    tableView()->raise();
}

void ECPromotionListViewController::updateUI()
{
    // With suits in the list, a page 600 high gives the table a top of 37 and a height of 563;
    // with a total of 0 the bar hides and the table takes all 600.
    const bool shown = viewModel()->totalCount != 0;
    m_discountActivityLabel->setVisible(shown);
    m_topBar->setVisible(shown);
    const int top = shown ? kTopBarHeight : 0;
    tableView()->setGeometry(0, top, width(), height() - top);
}

void ECPromotionListViewController::resizeEvent(QResizeEvent *event)
{
    // The base class goes first so that the table geometry set by updateUI is the one that stays.
    // Before the first refresh there is no bar and the base layout is left alone.
    QNBaseGeneralTableController::resizeEvent(event);
    if (m_topBar) {
        m_topBar->setGeometry(0, 0, width(), kTopBarHeight);
        m_discountActivityLabel->setGeometry(15, 0, qMax(0, width() - 30), kTopBarHeight);
        updateUI();
    }
}

void ECPromotionListViewController::queryActivityDetailWithId(qint64 activityId)
{
    showLoading();
    // Without a billing instance the query is sent with customer 0.
    const qint64 wid = ECOpenBillGoodsSingleton::hasInstance() ? ECOpenBillGoodsSingleton::shareInstance()->customerWid() : 0;
    // The answer may come after the page is gone; the guarded pointer is then null and both
    // callbacks do nothing.
    QPointer<ECPromotionListViewController> self(this);
    viewModel()->queryActivityDetailInfoWithId(
        activityId, wid,
        [self](const ECPromotionSuitDetailModel &detail) {
            if (!self)
                return;
            // The loading sign goes before the answer is handled, because handling may put an
            // alert or another page on top.
            self->hideLoading();
            self->handleSuccessGetDetail(detail);
        },
        [self] {
            if (self)
                self->hideLoading();
        });
}

void ECPromotionListViewController::handleSuccessGetDetail(const ECPromotionSuitDetailModel &detail)
{
    // Tested ahead of the general error check, which would otherwise show this code as a plain
    // message with no way to choose a customer.
    if (detail.errorCode == 10110) {
        // The cart service's own ask: "不选了" or "选择客户", the picker storing the customer.
        ECOpenBillGoodsSingleton::shareInstance()->popAlertForRequireCustomerWithTitle(detail.errorMsg);
        return;
    }
    if (detail.errorCode != 0) {
        ECAlertController::alertControllerWithTitle(detail.errorMsg, QString(), QStringLiteral("知道了"), 0, {})
            ->showFromParentVC(this);
        return;
    }
    // Reached only with error code 0. Every type other than the combination one opens the
    // fixed-suit page.
    if (detail.subActivityType == ECPromotionSuitDetailModel::CombinationSuitType)
        ECFlexibleSuitDetailViewController::open(this, {detail});
    else
        ECFixSuitDetailViewController::open(this, {detail});
}

#include "moc_ECPromotionListViewController.cpp"
