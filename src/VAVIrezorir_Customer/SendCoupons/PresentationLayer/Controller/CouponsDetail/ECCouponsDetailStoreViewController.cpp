/*
 * Lists the names of the stores one coupon template applies to, a plain text cell per store. As on
 * the goods page, the id lives in both the page and its lazily made view model, and the setter
 * keeps the two equal. Unlike that page, this one leaves tableHeaderBeginRefreshing to the base
 * class and starts no load itself.
 */
#include "ECCouponsDetailStoreViewController.h"

#include "ECSendCouponsPageStyle.h"
#include "QNTableView.h"
#include "UIView_Extension.h"

#include <QFont>
#include <QLabel>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

using namespace ECSendCouponsPageStyle;

ECCouponsDetailStoreViewController::ECCouponsDetailStoreViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
    setObjectName(QStringLiteral("ECCouponsDetailStoreViewController"));
}

ECCouponsDetailStoreViewController::~ECCouponsDetailStoreViewController() = default;

ECCouponsDetailStoreViewModel *ECCouponsDetailStoreViewController::viewModel()
{
    // An id set earlier is copied in here; a later one reaches the model through the setter.
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCouponsDetailStoreViewModel>(this);
        m_viewModel->cardTemplateId = m_cardTemplateId;
    }
    return m_viewModel.get();
}

void ECCouponsDetailStoreViewController::setCardTemplateId(qint64 id)
{
    // The call to viewModel() makes the model if need be, so the setter works before the page is
    // loaded.
    m_cardTemplateId = id;
    viewModel()->cardTemplateId = id;
}

void ECCouponsDetailStoreViewController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("适用门店"));
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setTableHeaderView(UIView_Extension::tableViewSpaceView());
}

QNTableViewCell *ECCouponsDetailStoreViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                   const QNIndexPath &indexPath)
{
    const QString identifier = QStringLiteral("UITableViewCell");
    QNTableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = new QNTableViewCell(QNTableViewCell::CellStyle::Default, identifier);
    // From here on everything is set for new and reused cells alike, so nothing depends on what a
    // cell showed before.
    cell->setSeparatorInset(QMargins(15, 0, 15, 0));
    QLabel *label = cell->textLabel();
    // QLabel guesses the format by default; plain text keeps a store name containing tags from
    // being drawn as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(couponFont(15));
    setTextColor(label, hex(kStoreTextHex));
    // value() gives a null pointer for a row outside the list and the cast keeps it null, so the
    // label is emptied. The static cast is unchecked: the list must hold this model type.
    const auto store = std::static_pointer_cast<ECCouponsDetailStorePageListModel>(dataList().value(indexPath.row));
    label->setText(store ? store->storeName : QString());
    return cell;
}

ECCouponsDetailStoreViewController *ECCouponsDetailStoreViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECCouponsDetailStoreViewController>(from, args, animated);
}

ECCouponsDetailStoreViewController::Args ECCouponsDetailStoreViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("cardTemplateId", args.cardTemplateId);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECCouponsDetailStoreViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECCouponsDetailStoreViewController::setArgs(const Args &args)
{
    // Without an id in the hand-over, the one the page already has stays.
    if (args.cardTemplateId)
        setCardTemplateId(*args.cardTemplateId);
}

#include "moc_ECCouponsDetailStoreViewController.cpp"
