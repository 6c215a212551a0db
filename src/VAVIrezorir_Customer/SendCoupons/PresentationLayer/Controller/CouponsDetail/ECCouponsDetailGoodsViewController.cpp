/*
 * Shows the goods one coupon template applies to, as a table fed by a view model made on first
 * use. The template id is held twice, by the page and by the model, and the setter writes both, so
 * it may come before or after the model exists. The first refresh starts at the end of
 * viewDidLoad, so the id has to be set by then to count for page 1. Parameters handed over by name
 * pass from the map into Args and from there through setArgs to the setter.
 */
#include "ECCouponsDetailGoodsViewController.h"

#include "ECCouponsDetailGoodsCell.h"
#include "ECSearchCouponsGoodsViewController.h"
#include "ECSendCouponsPageStyle.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"
#include "UIView_Extension.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

using namespace ECSendCouponsPageStyle;

ECCouponsDetailGoodsViewController::ECCouponsDetailGoodsViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
    setObjectName(QStringLiteral("ECCouponsDetailGoodsViewController"));
}

ECCouponsDetailGoodsViewController::~ECCouponsDetailGoodsViewController() = default;

ECCouponsDetailGoodsViewModel *ECCouponsDetailGoodsViewController::listViewModel()
{
    // Whichever caller comes first makes the model, which then takes the id stored so far, 0 if
    // none was set.
    if (!m_listViewModel) {
        m_listViewModel = QNBaseViewModel::viewModelWithVC<ECCouponsDetailGoodsViewModel>(this);
        m_listViewModel->cardTemplateId = m_cardTemplateId;
    }
    return m_listViewModel.get();
}

void ECCouponsDetailGoodsViewController::setCardTemplateId(qint64 id)
{
    // Starts no load: rows already shown stay until the next refresh.
    m_cardTemplateId = id;
    listViewModel()->cardTemplateId = id;
}

void ECCouponsDetailGoodsViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->setTableHeaderView(UIView_Extension::tableViewSpaceView());
    tableView()->setTableFooterView(UIView_Extension::tableViewSpaceView());
    if (isStandalonePage()) {
        setWindowTitle(QStringLiteral("适用商品"));
        // The click handler holds a QPointer, which turns null when the page is destroyed, so a
        // late click does nothing.
        QPointer<ECCouponsDetailGoodsViewController> self(this);
        QNNavigationViewController::setRightBarButtonItem(
            this, UIBarButtonItem_Extension::itemWithImageName(kPictureSearch, kPictureSearch, [self](QAbstractButton *) {
                if (self)
                    self->openGoodsSearch();
            }));
    }
    beginRefresh();
}

void ECCouponsDetailGoodsViewController::openGoodsSearch()
{
    ECSearchCouponsGoodsViewController::open(this, {m_cardTemplateId});
}

void ECCouponsDetailGoodsViewController::beginRefresh()
{
    // The qualified call passes over this class's own empty override; a plain call would end there
    // and load nothing.
    QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

void ECCouponsDetailGoodsViewController::searchAction(const QString &text)
{
    // Set before the refresh, so that page 1 is already requested with the new name.
    listViewModel()->searchName = text;
    beginRefresh();
}

QNTableViewCell *ECCouponsDetailGoodsViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                   const QNIndexPath &indexPath)
{
    auto *cell = static_cast<ECCouponsDetailGoodsCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("ECCouponsDetailGoodsCell")));
    if (!cell)
        cell = new ECCouponsDetailGoodsCell;
    // at() needs a valid index, so a row outside the list gets a cell without a model being set
    // here.
    if (indexPath.row >= 0 && indexPath.row < dataList().size())
        cell->setBaseModel(dataList().at(indexPath.row));
    return cell;
}

double ECCouponsDetailGoodsViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECCouponsDetailGoodsCell::kRowHeight;
}

ECCouponsDetailGoodsViewController *ECCouponsDetailGoodsViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECCouponsDetailGoodsViewController>(from, args, animated);
}

ECCouponsDetailGoodsViewController::Args ECCouponsDetailGoodsViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("cardTemplateId", args.cardTemplateId);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECCouponsDetailGoodsViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECCouponsDetailGoodsViewController::setArgs(const Args &args)
{
    // The test is on presence, not on value: a missing id keeps the current one, while a given 0
    // is applied.
    if (args.cardTemplateId)
        setCardTemplateId(*args.cardTemplateId);
}

#include "moc_ECCouponsDetailGoodsViewController.cpp"
