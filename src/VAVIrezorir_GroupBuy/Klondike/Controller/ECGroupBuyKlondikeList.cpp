/*
 * Feeds a sectioned table from the view model and turns taps and row events into page openings,
 * requests and clipboard copies. The table callbacks find their row by section number through
 * klondikeAt(), while klondikeListCell() receives button taps and ended countdowns from the cells.
 * The requests take their target from the view model's shared grouponId, so it is set just before
 * each one starts. Answers come back through callbacks that hold the page by QPointer and do
 * nothing once it is gone. A confirmed receipt and an ended countdown both finish in reloadRow().
 */
#include "ECGroupBuyKlondikeList.h"

#include "CTMediator_VAVIrezorir_GroupBuy.h"
#include "ECGroupBuyShareController.h"
#include "QNAlertView.h"
#include "QNBaseWebViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNUrlPolicy.h"
#include "UIView_Extension.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>

namespace {
void klondikeListToast(const QString &message)
{
    // Callers pass request messages on as they arrive; an empty one would otherwise show a blank
    // toast.
    if (!message.isEmpty())
        QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}
} // namespace

ECGroupBuyKlondikeList::ECGroupBuyKlondikeList(quint64 type, const ECStoreContext &store, QWidget *parent)
    : QNBaseGeneralTableController(1, parent), m_type(type), m_store(store)
{
}

ECGroupBuyKlondikeList::~ECGroupBuyKlondikeList() = default;

// Created on first use, since viewDidLoad() and the table callbacks all come through here. Store
// and type are filled in with the creation, so no caller meets a view model without them. The
// controller keeps ownership, and the pointer lives no longer than the page.
ECGroupBuyKlondikeListViewModel *ECGroupBuyKlondikeList::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyKlondikeListViewModel>(this);
        m_viewModel->store = m_store;
        m_viewModel->type = m_type;
    }
    return m_viewModel.get();
}

void ECGroupBuyKlondikeList::viewDidLoad()
{
    // Set ahead of the base class's viewDidLoad(), so that whatever it starts already finds this
    // tab's state.
    viewModel()->type = m_type;
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
    VAVIrezorir_GroupBuyStyle::paint(tableView()->viewport(),
                                     VAVIrezorir_GroupBuyStyle::theme(VAVIrezorir_GroupBuyStyle::kSpacerTheme));
}

// Row 0 is the section's one row. The result is null when the table returns no cell or one of
// another class, so callers must check it.
ECGroupBuyKlondikeListCell *ECGroupBuyKlondikeList::cellOfSection(int section)
{
    return qobject_cast<ECGroupBuyKlondikeListCell *>(tableView()->cellForRowAtIndexPath({section, 0}));
}

// One section per solitaire, so that the section header forms the gap between cards. The section
// number is therefore the index into dataList().
int ECGroupBuyKlondikeList::numberOfSectionsInTableView(QNTableView *) { return int(viewModel()->dataList().size()); }

int ECGroupBuyKlondikeList::tableViewNumberOfRowsInSection(QNTableView *, int) { return 1; }

QNTableViewCell *ECGroupBuyKlondikeList::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = ECGroupBuyKlondikeListCell::cellFromTableView<ECGroupBuyKlondikeListCell>(table);
    // The table hands cells out again for other rows. Without this mark each reuse would add
    // another connection, and one tap would copy and toast several times.
    if (!cell->property("klondikeWired").toBool()) {
        cell->setProperty("klondikeWired", true);
        connect(cell, &ECGroupBuyKlondikeListCell::copyGrouponId, this, [](const QString &grouponId) {
            if (grouponId.isEmpty())
                return;
            QGuiApplication::clipboard()->setText(grouponId);
            klondikeListToast(QStringLiteral("复制成功"));
        });
    }
    // The sign goes in before setIsPrice(), because the cell passes it to the picture strip only
    // while that call creates the strip.
    cell->setCurrencySign(m_store.currencySign);
    // A recycled cell still carries its last row's position. Delegate and index path are renewed
    // before the model, because the countdown and buttons set up from the model report through
    // them.
    cell->delegate = this;
    cell->setIsPrice(true);
    cell->indexPath = indexPath;
    if (const auto row = viewModel()->klondikeAt(indexPath.section)) {
        // The flag goes in before the model: filling the cell reads it to build the button bar or
        // to drop one left from an earlier row.
        cell->setIsBtns(!row->operationList.isEmpty());
        cell->setBaseModel(row);
    }
    return cell;
}

// The two flags come from the same model fields that shape the cell's card, so the table's row and
// the card drawn in it agree in height. A negative cellHeight marks a model not yet measured.
double ECGroupBuyKlondikeList::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto row = viewModel()->klondikeAt(indexPath.section);
    if (!row)
        return 0;
    // Measured once per row model; a reloaded row is a new model and is measured again.
    if (row->cellHeight < 0)
        row->cellHeight = ECGroupBuyKlondikeListCell::heightFor(row->isActive, !row->operationList.isEmpty());
    return row->cellHeight;
}

double ECGroupBuyKlondikeList::tableViewHeightForHeaderInSection(QNTableView *, int) { return 15; }

double ECGroupBuyKlondikeList::tableViewHeightForFooterInSection(QNTableView *, int) { return 0.01; }

QWidget *ECGroupBuyKlondikeList::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECGroupBuyKlondikeList::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECGroupBuyKlondikeList::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // Cleared at once, so the row does not stay highlighted behind the opened detail.
    table->deselectRowAtIndexPath(indexPath, false);
    openDetail(viewModel()->klondikeAt(indexPath.section));
}

void ECGroupBuyKlondikeList::openDetail(const ECGroupBuyKlondikeListModelPtr &model)
{
    // A row without an address ignores the tap silently; an address that is present but refused
    // gets a toast below.
    if (!model || model->grouponDetailH5Url.isEmpty())
        return;
    // The server's address opens only over https (http only on this machine).
    const QUrl url(model->grouponDetailH5Url);
    if (!QNUrlPolicy::isHttpsOrLoopbackHttp(url)) {
        klondikeListToast(QStringLiteral("链接地址无效"));
        return;
    }
    QNBaseWebViewController::open(this, {url.toString(), model->activityName});
}

void ECGroupBuyKlondikeList::klondikeListCell(ECGroupBuyKlondikeListCell *, const ECGroupBuyKlondikeListModelPtr &model,
                                              const QNIndexPath &, bool isTimeDownOver, quint64 operationType)
{
    if (!model)
        return;
    // Tested before the operation: the cell reports an ended countdown with operationType 0 as a
    // mere filler, not as a button the user chose.
    if (isTimeDownOver) {
        reloadRow(model->grouponId);
        return;
    }
    switch (operationType) {
    case ECGroupBuyOperation::kView:
        openDetail(model);
        break;
    case ECGroupBuyOperation::kShare: {
        auto *sheet = new ECGroupBuyShareController;
        sheet->activityId = model->activityId;
        sheet->grouponId = model->grouponId;
        sheet->shareFromeDot = QStringLiteral("dragonlist");
        sheet->store = m_store;
        sheet->show();
        break;
    }
    case ECGroupBuyOperation::kLogistics:
        CTMediator_VAVIrezorir_GroupBuy::goToECLogistics(this, {{QStringLiteral("deliveryNo"), model->deliveryNo},
                                                                {QStringLiteral("deliveryCompanyCode"), model->deliveryCompanyCode},
                                                                {QStringLiteral("deliveryCompanyName"), model->deliveryCompanyName},
                                                                {QStringLiteral("showDelivery"), true},
                                                                {QStringLiteral("beginStar"), true}});
        break;
    case ECGroupBuyOperation::kConfirmReceipt:
        confirmReceipt(model->grouponId);
        break;
    case ECGroupBuyOperation::kCopyOrders:
        copyOrderSummary(model->grouponId);
        break;
    default:
        // Reachable from the row, because buttonModels() makes a button for types this switch does
        // not know as well.
        klondikeListToast(QStringLiteral("暂不支持此类型"));
        break;
    }
}

void ECGroupBuyKlondikeList::confirmReceipt(const QString &grouponId)
{
    QPointer<ECGroupBuyKlondikeList> self(this);
    QNAlertView::ask(
        [self, grouponId](int index) {
            // Index 1 is the confirming button; with any other answer nothing is sent. The page
            // may also have been closed while the question stood open.
            if (!self || index != 1)
                return;
            // Set after the answer and not before the question, since another row's action may
            // change the shared number in between.
            self->viewModel()->grouponId = grouponId;
            self->showLoading();
            self->viewModel()->confirmGoodsRequestSuccessBlock(
                [self, grouponId](const QString &message) {
                    if (!self)
                        return;
                    // Hidden before reloadRow() shows the indicator again for its own request; in
                    // the reverse order this call would hide the newer one.
                    self->hideLoading();
                    klondikeListToast(message);
                    self->reloadRow(grouponId);
                },
                [self](const QString &message) {
                    if (!self)
                        return;
                    self->hideLoading();
                    klondikeListToast(message);
                });
        },
        QString(), QStringLiteral("确定已收到货？收货后可通知买家到提货地址提货"), QStringLiteral("取消"),
        {QStringLiteral("确定")});
}

void ECGroupBuyKlondikeList::copyOrderSummary(const QString &grouponId)
{
    viewModel()->grouponId = grouponId;
    showLoading();
    QPointer<ECGroupBuyKlondikeList> self(this);
    viewModel()->queryGrouponOrderInfoSuccessBlock(
        [self](const QString &summary) {
            if (!self)
                return;
            self->hideLoading();
            // An empty summary leaves the clipboard as it was, and no toast claims a copy.
            if (summary.isEmpty())
                return;
            QGuiApplication::clipboard()->setText(summary);
            klondikeListToast(QStringLiteral("快去粘贴晒单信息吧~"));
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            klondikeListToast(message);
        });
}

// Reads one solitaire again and swaps it into the list. The table is redrawn only if
// replaceGroupon() reports success.
void ECGroupBuyKlondikeList::reloadRow(const QString &grouponId)
{
    viewModel()->grouponId = grouponId;
    showLoading();
    QPointer<ECGroupBuyKlondikeList> self(this);
    viewModel()->loadSingleGrouponInfoSuccessBlock(
        [self, grouponId] {
            if (!self)
                return;
            self->hideLoading();
            // Found again by its number: the list may have been refreshed meanwhile.
            if (self->viewModel()->replaceGroupon(grouponId, self->viewModel()->loadSingleModel))
                self->tableView()->reloadData();
        },
        [self](const QString &) {
            // A failed reload keeps the old row and shows no message.
            if (self)
                self->hideLoading();
        });
}

#include "moc_ECGroupBuyKlondikeList.cpp"
