/*
 * Presents the settlement account as an editable form whose data lives in the view model. Each way
 * of editing (typing, bank list, region sheet, payment kind, wallet lookup) writes to the view
 * model and then calls formatDataSource(), which rebuilds the rows, sets the save button and
 * reloads the table. Closures that outlive a call keep a RowRef instead of a row pointer and look
 * the row up again when they run, because the rows may have been rebuilt by then. m_saving blocks
 * a second save while one is under way.
 */
#include "ECGuideSettlementAccountViewController.h"

#include "ECBaseBankListVC.h"
#include "ECBottomBtnView.h"
#include "ECComInputTableViewCell.h"
#include "ECGuidePayEditInfoViewController.h"
#include "ECGuidePayMethodPopController.h"
#include "ECGuideRewardStyle.h"
#include "ECGuideRewardWaitCell.h"
#include "ECGuideSettleAccountInfoHeader.h"
#include "ECStatisticsDesMonostratumController.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSTAreaModel.h"
#include "QNSVP.h"
#include "QNSelectReceiveAddressController.h"
#include "QN_Title_Detail_Arrows.h"

using RowRef = ECGuideSettlementAccountViewModel::RowRef;

ECGuideSettlementAccountViewController::ECGuideSettlementAccountViewController(QWidget *parent)
    : QNBaseTableViewController(1, parent)
{
}

ECGuideSettlementAccountViewController::~ECGuideSettlementAccountViewController()
{
    // The wallet page is created without a parent, so this page has to delete it. The QPointer is
    // null if it is gone already, and deleteLater() waits for the event loop in case one of its
    // own calls is still running.
    if (m_payEdit)
        m_payEdit->deleteLater();
}

ECGuideSettlementAccountViewController *ECGuideSettlementAccountViewController::open(QWidget *from, const Args &args,
                                                                                   bool animated)
{
    return qnOpenPage<ECGuideSettlementAccountViewController>(from, args, animated);
}

ECGuideSettlementAccountViewController::Args ECGuideSettlementAccountViewController::fromVariantMap(
    const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("showOnlineInfo", args.showOnlineInfo);
    map.take("withdrawStoreId", args.withdrawStoreId);
    // Entered by name (the router, the workbench's prompt): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGuideSettlementAccountViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECGuideSettlementAccountViewController::setArgs(const Args &args)
{
    // An absent argument leaves the present value alone. The two form settings reach the view
    // model in viewDidLoad(), so a call after that no longer changes the form.
    if (args.showOnlineInfo)
        m_showOnlineInfo = *args.showOnlineInfo;
    if (args.withdrawStoreId)
        m_withdrawStoreId = *args.withdrawStoreId;
    if (args.store)
        m_store = *args.store;
}

ECGuideSettlementAccountViewModel *ECGuideSettlementAccountViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGuideSettlementAccountViewModel>(this);
    return m_viewModel.get();
}

ECGuidePayEditInfoViewController *ECGuideSettlementAccountViewController::weChatPayEditInfoView()
{
    // Built on the first tap and reused, so its isOnline flag has to be set again before each
    // showing.
    if (!m_payEdit) {
        m_payEdit = new ECGuidePayEditInfoViewController;
        QPointer<ECGuideSettlementAccountViewController> self(this);
        m_payEdit->callBackBlock = [self](const QString &, const ECGuideWeChatChannelInfoModel &account) {
            if (self)
                self->refreshWechatInfoData(account);
        };
    }
    return m_payEdit;
}

QNSelectReceiveAddressController *ECGuideSettlementAccountViewController::selectAreaBankAddress()
{
    if (!m_areaSheet) {
        // A child of this page, so Qt deletes it along with the page and the destructor need not
        // mention it.
        m_areaSheet = new QNSelectReceiveAddressController(this);
        m_areaSheet->setAreasType(3);
        m_areaSheet->setShowCountry(false);
        QPointer<ECGuideSettlementAccountViewController> self(this);
        m_areaSheet->setSelectAreasClose([self](const QNSTAreaModel &area) {
            if (self)
                self->getAreaBankAddressData(area);
        });
    }
    return m_areaSheet;
}

void ECGuideSettlementAccountViewController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("结算账户"));
    QNBaseTableViewController::viewDidLoad();
    namespace S = ECGuideRewardStyle;
    S::setBackground(this, S::hex(S::kPage));
    tableView()->setSeparatorColor(Qt::transparent);
    m_bottomBtnView = ECBottomBtnView::buttonsViewWithFrame(QRect(), QStringLiteral("保存"), 0, 0);
    // Off until the record has arrived and formatDataSource() has run both checks.
    m_bottomBtnView->setButtonEnabled(false);
    QPointer<ECGuideSettlementAccountViewController> self(this);
    m_bottomBtnView->actionBlock = [self] {
        if (self)
            self->save();
    };
    m_bottomBtnView->addSuperView(this);
    addSubTableview();
    // Both settings go in before the request starts, so that the request and the rows built from
    // its answer can use them. An empty store id leaves the view model's own value in place.
    viewModel()->showOnlineInfo = m_showOnlineInfo;
    if (!m_withdrawStoreId.isEmpty())
        viewModel()->withdrawStoreId = m_withdrawStoreId;
    // Only success is handled here: after a failure no rows are built and the button stays off.
    viewModel()->requestGuiderSettleAccountSuccessBlock(
        [self] {
            if (self)
                self->formatDataSource();
        },
        nullptr);
}

void ECGuideSettlementAccountViewController::addSubTableview()
{
    tableView()->setParent(this);
    // The table takes the height above the button bar: with a bar of 60, a page of 800 leaves 740,
    // and a page of 40 gives 0 rather than a negative height.
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - ECBottomBtnView::barHeight()));
    tableView()->show();
}

void ECGuideSettlementAccountViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    // Resize events can come before the view is loaded, when the table has not been placed yet.
    if (isViewLoaded())
        addSubTableview();
}

void ECGuideSettlementAccountViewController::formatDataSource()
{
    // The order matters: rows are rebuilt first, the checks then judge the new state, and the
    // reload shows it. The button also stays off while a save runs, so an edit made meanwhile
    // cannot switch it on again.
    viewModel()->formatDataSource();
    if (m_bottomBtnView)
        m_bottomBtnView->setButtonEnabled(!m_saving && viewModel()->checkOnlineParameterMethod()
                                          && viewModel()->checkOfflineParameterMethod());
    tableView()->reloadData();
}

QList<RowRef> ECGuideSettlementAccountViewController::rowsOfSection(int section) const
{
    // The offline rows move with the online section: when it is shown, section 0 is online and 1
    // offline; when it is hidden, section 0 is offline and 1 is empty. The method is const, so it
    // reads m_viewModel directly and returns no rows if none has been created.
    const bool online = m_viewModel && m_viewModel->iSShowOnlineInfo();
    if (!m_viewModel)
        return {};
    if (section == 0 && online)
        return m_viewModel->onlineInfoList();
    if (section == (online ? 1 : 0))
        return m_viewModel->offlineInfoGroupList();
    return {};
}

ECGuideSettlementAccountInfoModel *ECGuideSettlementAccountViewController::rowAt(const QNIndexPath &indexPath)
{
    const QList<RowRef> rows = rowsOfSection(indexPath.section);
    // The pointer is meant for use at once; anything that runs later should keep the RowRef and
    // resolve it again.
    return indexPath.row >= 0 && indexPath.row < rows.size() ? viewModel()->row(rows.at(indexPath.row)) : nullptr;
}

bool ECGuideSettlementAccountViewController::isBound(const ECGuideSettlementAccountInfoModel &row)
{
    // One id is enough, whichever of the two channels it belongs to.
    return !row.weChatOfflineOpenid.isEmpty() || !row.weChatOnlineOpenid.isEmpty();
}

int ECGuideSettlementAccountViewController::numberOfSectionsInTableView(QNTableView *)
{
    // No sections until the account is there, so the table stays empty during the first load.
    return viewModel()->hasAccount() ? int(viewModel()->sectionInfoList().size()) : 0;
}

int ECGuideSettlementAccountViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return int(rowsOfSection(section).size());
}

QNTableViewCell *ECGuideSettlementAccountViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                      const QNIndexPath &indexPath)
{
    namespace S = ECGuideRewardStyle;
    const QList<RowRef> rows = rowsOfSection(indexPath.section);
    ECGuideSettlementAccountInfoModel *row = rowAt(indexPath);
    if (!row)
        return QN_Title_Detail_Arrows::cellFromTableView(table);
    // Within bounds, because rowAt() has already found a row at this index.
    const RowRef ref = rows.at(indexPath.row);
    if (row->style == 3) {
        ECComInputTableViewCell *cell = QNBaseTableViewCell::cellFromTableView<ECComInputTableViewCell>(table);
        // A row starts as a new cell would: an empty value keeps the field's text, so a reused
        // cell must not carry another row's.
        cell->valueTF()->clear();
        cell->setCellShowStyle(row->fieldName == QLatin1String("bankNum") ? 2 : 0);
        cell->setTitleStr(row->key);
        cell->setContentStr(row->value);
        cell->setPlaceholder(row->placeholder);
        // The last row goes without a line: of four rows, those at 0 to 2 have one and the row at
        // 3 has none.
        cell->showLine(indexPath.row != rows.size() - 1);
        QPointer<ECGuideSettlementAccountViewController> self(this);
        cell->inputBlock = [self, ref](const QString &text) {
            if (!self)
                return;
            if (ECGuideSettlementAccountInfoModel *edited = self->viewModel()->row(ref)) {
                // Unchanged text stops here, so a field that reports the text it was just given
                // does not set off another rebuild and reload.
                if (edited->value == text)
                    return;
                edited->value = text;
            }
            self->formatDataSource();
        };
        return cell;
    }
    // A wallet row without an id falls through to the plain cell below. The height callback makes
    // the same test, so the two must change together.
    if (row->style == 2 && isBound(*row)) {
        ECGuideRewardWaitCell *cell = QNBaseTableViewCell::cellFromTableView<ECGuideRewardWaitCell>(table);
        cell->setCellData(*row);
        return cell;
    }
    QN_Title_Detail_Arrows *cell = QN_Title_Detail_Arrows::cellFromTableView(table);
    cell->setCellTitle(row->key);
    const bool wallet = row->style == 2;
    cell->setCellDetail(row->value);
    cell->setCellDetailColor(wallet ? S::theme("kMain_one") : S::hex(S::kTitleColour));
    cell->setShowArrows(row->showArrows);
    cell->setShowBottomLine(true);
    // The record can hold region codes without their names. A province code with an empty value
    // triggers the lookup; once the value is filled, or when both codes are 0, nothing is asked.
    if (row->type == 2 && row->value.isEmpty() && (row->province != 0 || row->city != 0))
        lookUpRegionName(ref);
    return cell;
}

void ECGuideSettlementAccountViewController::lookUpRegionName(const RowRef &ref)
{
    // Group 1 and index 3 give the key "1:3". It is stored before the request goes out, because
    // each reload passes here again while the answer is pending, and it is never removed, so a row
    // asks once in the page's life.
    const QString key = QStringLiteral("%1:%2").arg(int(ref.group)).arg(ref.index);
    if (m_regionAsked.contains(key))
        return;
    m_regionAsked.insert(key);
    // The reference must name an existing row, as the result is used without a test; the cell
    // callback calls this only after finding the row.
    const ECGuideSettlementAccountInfoModel *row = viewModel()->row(ref);
    QPointer<ECGuideSettlementAccountViewController> self(this);
    viewModel()->requestBanckAddressWithprovinceCode(
        QString::number(row->province), QString::number(row->city),
        [self, ref](const QString &names) {
            if (!self)
                return;
            // The form may have changed while the request ran, so the row is looked up again and
            // the names are dropped if it is gone.
            if (ECGuideSettlementAccountInfoModel *found = self->viewModel()->row(ref))
                found->value = names;
            self->formatDataSource();
        },
        nullptr);
}

double ECGuideSettlementAccountViewController::tableViewHeightForRowAtIndexPath(QNTableView *,
                                                                               const QNIndexPath &indexPath)
{
    const ECGuideSettlementAccountInfoModel *row = rowAt(indexPath);
    return row && row->style == 2 && isBound(*row) ? ECGuideRewardWaitCell::kHeight : 50;
}

double ECGuideSettlementAccountViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return 40;
}

double ECGuideSettlementAccountViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return 0.001;
}

QWidget *ECGuideSettlementAccountViewController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    const QList<ECGuideSettlementAccountViewModel::Section> sections = viewModel()->sectionInfoList();
    auto *header = new ECGuideSettleAccountInfoHeader;
    // The table needs a view in any case, so a section outside the list gets a bare header.
    if (section < 0 || section >= sections.size())
        return header;
    header->setTitleStr(sections.at(section).title);
    header->setIsShowPromptBtn(!sections.at(section).isShowPrompt);
    QPointer<ECGuideSettlementAccountViewController> self(this);
    header->prompBtnClickBlock = [self] {
        if (!self)
            return;
        // The explanation panel is made at the first press and kept as a child of the page; its
        // texts are read from the account at each press.
        if (!self->m_desController)
            self->m_desController = new ECStatisticsDesMonostratumController(self);
        self->m_desController->showToController(self, self->viewModel()->accountModel().dataDescList, 30, 175);
    };
    return header;
}

void ECGuideSettlementAccountViewController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const QList<RowRef> rows = rowsOfSection(indexPath.section);
    ECGuideSettlementAccountInfoModel *row = rowAt(indexPath);
    if (!row)
        return;
    const RowRef ref = rows.at(indexPath.row);
    QPointer<ECGuideSettlementAccountViewController> self(this);
    if (row->style == 0 || row->style == 1) {
        // The payment kind can be changed only where the row shows arrows; without them a tap does
        // nothing.
        if (row->type == 0 && row->showArrows) {
            m_payMethodPop = new ECGuidePayMethodPopController;
            const QList<ECGuidePayMethodPopModel> options = viewModel()->payPopData();
            m_payMethodPop->setDataSource(options);
            // The closure keeps its own copy of the options, so the position refers to the list
            // that was on offer even if the view model's list changes.
            m_payMethodPop->didSelectItemActionBlock = [self, options](int position) {
                if (!self || position < 0 || position >= options.size())
                    return;
                self->viewModel()->accountModel().settleType = options.at(position).settleType;
                self->formatDataSource();
            };
            m_payMethodPop->showFromParentVc(this);
        } else if (row->type == 1) {
            // The list opens with the bank now in the row, and the chosen label replaces it; the
            // second value handed back is not used.
            ECBaseBankListVC::open(this, {row->value, [self, ref](const QString &label, const QString &) {
                                              if (!self)
                                                  return;
                                              if (ECGuideSettlementAccountInfoModel *bank = self->viewModel()->row(ref))
                                                  bank->value = label;
                                              self->formatDataSource();
                                          }});
        } else if (row->type == 2) {
            selectAreaBankAddress()->show(this);
        }
        return;
    }
    if (row->style == 2) {
        // The flag is read again when the lookup answers, to decide which account the wallet goes
        // into. Section 0 counts as online only while the online section is shown; otherwise it
        // holds the offline rows.
        weChatPayEditInfoView()->isOnline = indexPath.section == 0 && viewModel()->iSShowOnlineInfo();
        weChatPayEditInfoView()->show(this);
    }
}

void ECGuideSettlementAccountViewController::getAreaBankAddressData(const QNSTAreaModel &area)
{
    // A region needs both a province and a city; a choice lacking either changes nothing.
    if (!area.stprovinceModel || !area.stcityModel)
        return;
    // toLongLong() turns a code that is not a number into 0, which the cell callback treats as no
    // code.
    viewModel()->setBankAddress(area.stprovinceModel->areaCode.toLongLong(), area.stprovinceModel->name,
                                area.stcityModel->areaCode.toLongLong(), area.stcityModel->name);
    formatDataSource();
}

void ECGuideSettlementAccountViewController::refreshWechatInfoData(const ECGuideWeChatChannelInfoModel &account)
{
    // The channel comes from the flag set at the tap, since the answer itself goes to the same
    // handler for both accounts.
    viewModel()->setWechatAccount(account, weChatPayEditInfoView()->isOnline);
    formatDataSource();
}

void ECGuideSettlementAccountViewController::save()
{
    if (m_saving)
        return;
    // Set before the request, so a second press, or a rebuild of the form during the save, cannot
    // start another one.
    m_saving = true;
    m_bottomBtnView->setButtonEnabled(false);
    QPointer<ECGuideSettlementAccountViewController> self(this);
    viewModel()->requestSaveSettleAccountSuccessBlock(
        [self] {
            if (!self)
                return;
            self->m_saving = false;
            QNSVP::showSVPWithType(1, QStringLiteral("收款账户保存成功"), 2.0, true, nullptr);
            // Null when the page is not inside a navigation stack; the message is shown all the
            // same and the page stays.
            if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(self))
                navigation->popViewControllerAnimated(true);
        },
        [self](const QString &) {
            if (!self)
                return;
            self->m_saving = false;
            // Runs the checks again with m_saving cleared, which switches the button back on if
            // the form still passes, so that the save can be repeated.
            self->formatDataSource();
        });
}

#include "moc_ECGuideSettlementAccountViewController.cpp"
