/*
 * Runs a form page in which a merchant enters how returned goods come back. After the page
 * operations load, an embedded logistics form becomes the table's header, the buyer rows and a
 * notice appear if they apply, and a button bar is added at the bottom. A height change reported
 * by the form lays out the header again and decides anew whether the buyer part shows. A tap on
 * the bar commits the fields, validates, asks for confirmation, sends the request and, on success,
 * refreshes other pages and leaves. Typed buyer texts live in the view model, not in the cells.
 */
#include "ECRightsDetailInputLogisticsViewController.h"
#include "QNLine.h"

#include "ECEditGateTextField.h"
#include "ECGlobalVariable.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECRightsDetailBottomBar.h"
#include "ECRightsDetailInputLogisticsViewModel.h"
#include "ECRightsDetailStyle.h"
#include "QNAlertView.h"
#include "QNGeneralButtonsView.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"

#include <QLabel>
#include <QPalette>
#include <QResizeEvent>

#include <cmath>

namespace {
const QString kRilNotice = QStringLiteral(
    "本单退换货可赔付运费给买家，需上传买家身份证和支付宝账号，用于理赔打款，不填写或信息与买家真实信息不符，将导致无法赔付运费");

// An invalid or null value becomes a 64-bit zero; anything else passes through with its type
// unchanged.
QVariant rilNumberOrZero(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? value : QVariant(qint64(0));
}
} // namespace

// The index path is read into a local and assigned only when the map had one, so otherwise
// args.indexPath keeps its default.
ECRightsDetailInputLogisticsViewController::Args
ECRightsDetailInputLogisticsViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("status", args.status);
    map.take("types", args.types);
    map.take("isShowFreightInsuranceInfo", args.isShowFreightInsuranceInfo);
    map.take("rightsId", args.rightsId);
    QNIndexPath at;
    if (map.take("indexPath", at))
        args.indexPath = at;
    if (taken)
        *taken = map.taken();
    return args;
}

// Answers the names of the parameters this page took from the map.
QStringList ECRightsDetailInputLogisticsViewController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    setArgs(fromVariantMap(params, &taken));
    return taken;
}

// rightsId reaches the view model only in viewDidLoad, so arguments set after that do not change
// which record is loaded.
void ECRightsDetailInputLogisticsViewController::setArgs(const Args &args)
{
    m_status = args.status;
    m_types = args.types;
    isShowFreightInsuranceInfo = args.isShowFreightInsuranceInfo;
    rightsId = args.rightsId;
    m_indexPath = args.indexPath;
}

ECRightsDetailInputLogisticsViewController::ECRightsDetailInputLogisticsViewController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECRightsDetailInputLogisticsViewController::~ECRightsDetailInputLogisticsViewController() = default;

QVariant ECRightsDetailInputLogisticsViewController::status() const
{
    return rilNumberOrZero(m_status);
}

QVariant ECRightsDetailInputLogisticsViewController::types() const
{
    return rilNumberOrZero(m_types);
}

ECRightsDetailInputLogisticsViewModel *ECRightsDetailInputLogisticsViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECRightsDetailInputLogisticsViewModel>(this);
    return m_viewModel.get();
}

// Creates the form on first use, without a parent; addTableHeaderView later puts it into the
// header view. The titles and flags are set on it before it is first shown.
ECOrderLogisticsController *ECRightsDetailInputLogisticsViewController::logisticsController()
{
    if (!m_logisticsController) {
        auto *form = new ECOrderLogisticsController;
        ECOrderLogisticsViewModel *model = form->viewModel();
        model->setOrderMenuTitles({QStringLiteral("物流退货"), QStringLiteral("到店退货"), QStringLiteral("取消")});
        model->deliverywayTitle = QStringLiteral("退货方式");
        model->expressChannel = 0;
        // The merchant enters the buyer's company: no default courier is looked up.
        form->isFillData = true;
        // The form holds this block, so it keeps a guarded pointer and does nothing once the page
        // is gone.
        QPointer<ECRightsDetailInputLogisticsViewController> self(this);
        form->heightChangeBlock = [self](double height) {
            if (self)
                self->reloadTableHeaderViewHeight(height);
        };
        m_logisticsController = form;
    }
    return m_logisticsController;
}

// Only addBottomView calls this, and only when there are buttons, so until then layoutBottom
// passes a null holder.
QWidget *ECRightsDetailInputLogisticsViewController::bottomBGView()
{
    if (!m_bottomBGView) {
        auto *view = new QWidget(this);
        view->setObjectName(QStringLiteral("returnLogisticsBottom"));
        ECRightsDetailStyle::paint(view, ECRightsDetailStyle::theme(ECRightsDetailStyle::kWhite));
        m_bottomBGView = view;
    }
    return m_bottomBGView;
}

// Sign type 0 is a return by courier, and any other value is a return at the store, which needs no
// buyer data. The order of the tests matters: while m_loaded is false the form is not created just
// to answer a table query.
bool ECRightsDetailInputLogisticsViewController::showsBuyerSection()
{
    return m_loaded && isShowFreightInsuranceInfo && logisticsController()->viewModel()->logisticsSignType() == 0;
}

void ECRightsDetailInputLogisticsViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    // The id is copied before the request goes out, since the view model has no other source for
    // it here.
    viewModel()->rightsId = rightsId;
    queryPageOperations();
}

void ECRightsDetailInputLogisticsViewController::queryPageOperations()
{
    showLoading();
    QPointer<ECRightsDetailInputLogisticsViewController> self(this);
    viewModel()->queryPageOperations(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            // Set before the interface is built, because showsBuyerSection answers false without
            // it and the footer would be left out.
            self->m_loaded = true;
            self->upDataAndUI();
            // The bar's buttons come from the view model, so it is built only after the load.
            self->addBottomView();
            self->tableView()->reloadData();
        },
        [self](const QString &) {
            // No form, no buyer section, no bar; the request layer showed the message.
            if (self)
                self->hideLoading();
        });
}

void ECRightsDetailInputLogisticsViewController::upDataAndUI()
{
    setWindowTitle(QStringLiteral("填写退货物流"));
    addTableHeaderView();
    updateTableViewFooter();
    tableView()->reloadData();
}

// May run again: the container is made once, and the later steps only renew its size and hand it
// to the table.
void ECRightsDetailInputLogisticsViewController::addTableHeaderView()
{
    ECOrderLogisticsController *form = logisticsController();
    if (!m_tableHeaderView) {
        m_tableHeaderView = new QWidget;
        ECRightsDetailStyle::paint(m_tableHeaderView, ECRightsDetailStyle::theme(ECRightsDetailStyle::kGreyFill));
        // setParent hides a widget, which is why show() follows once the geometry is set.
        form->setParent(m_tableHeaderView);
    }
    const double height = form->viewModel()->viewHeitht;
    // Before its first layout the table can have width 0; the page's own width then stands in.
    const int w = tableView()->width() > 0 ? tableView()->width() : width();
    // Widget geometry takes whole pixels, so a height of 120.5 becomes 121 here, while the table
    // is given the exact value.
    form->setGeometry(0, 0, w, int(std::lround(height)));
    form->show();
    m_tableHeaderView->resize(w, int(std::lround(height)));
    tableView()->setTableHeaderView(m_tableHeaderView);
    tableView()->setTableHeaderViewHeight(height);
    m_tableHeaderView->show();
}

// Called by the form when its height changes. The container, the form inside it and the table's
// header height have to change together, or the form would be cut off or leave a gap.
void ECRightsDetailInputLogisticsViewController::reloadTableHeaderViewHeight(double height)
{
    // The form can report a height before the header exists. Nothing is lost, as
    // addTableHeaderView reads the height from the form's view model.
    if (!m_tableHeaderView)
        return;
    const int w = m_tableHeaderView->width();
    logisticsController()->setGeometry(0, 0, w, int(std::lround(height)));
    m_tableHeaderView->resize(w, int(std::lround(height)));
    tableView()->setTableHeaderViewHeight(height);
    // The way may have changed: the buyer section and the notice follow it.
    tableView()->reloadData();
    // Has to follow a change of return way in both directions: the notice is added for a courier
    // return and removed for a store return.
    updateTableViewFooter();
}

void ECRightsDetailInputLogisticsViewController::updateTableViewFooter()
{
    if (showsBuyerSection())
        addTableFooterView();
    else
        tableView()->setTableFooterView(nullptr);
}

// Creates the notice once, then measures it again for the current width on each call.
void ECRightsDetailInputLogisticsViewController::addTableFooterView()
{
    if (!m_footerView) {
        m_footerView = new QWidget;
        ECRightsDetailStyle::paint(m_footerView, ECRightsDetailStyle::theme(ECRightsDetailStyle::kGreyFill));
        m_noticeLabel = new QLabel(m_footerView);
        m_noticeLabel->setWordWrap(true);
        m_noticeLabel->setFont(ECRightsDetailStyle::font(15));
        QPalette palette = m_noticeLabel->palette();
        palette.setColor(QPalette::WindowText, ECRightsDetailStyle::theme(ECRightsDetailStyle::kGrey));
        m_noticeLabel->setPalette(palette);
        m_noticeLabel->setText(kRilNotice);
    }
    const int w = tableView()->width() > 0 ? tableView()->width() : width();
    const int m = ECRightsDetailStyle::kMargin;
    const int labelWidth = qMax(1, w - 2 * m);
    // The height comes from the wrapped text at exactly this width, plus 1 pixel of slack. If the
    // text needs 80, the label gets 81 and the footer 81 plus two margins.
    const int labelHeight = m_noticeLabel->heightForWidth(labelWidth) + 1;
    m_noticeLabel->setGeometry(m, m, labelWidth, labelHeight);
    m_footerView->resize(w, labelHeight + 2 * m);
    tableView()->setTableFooterView(m_footerView);
    tableView()->setTableFooterViewHeight(labelHeight + 2 * m);
    m_footerView->show();
}

// Builds the bar at most once. With no operations there is no holder and no bar, and
// m_bottomHeight is not changed.
void ECRightsDetailInputLogisticsViewController::addBottomView()
{
    if (m_buttonsView)
        return;
    const QList<QNGeneralButtonsModel> buttons = viewModel()->loadOpBtnsModel();
    if (buttons.isEmpty())
        return;
    QWidget *holder = bottomBGView();
    m_bottomHeight = ECRightsDetailBottomBar::height();
    QPointer<ECRightsDetailInputLogisticsViewController> self(this);
    auto *bar = ECRightsDetailBottomBar::build(holder, width(), buttons, [self](qsizetype position) {
        // The position is -1 when the tapped model is not found in the list; such a tap is
        // ignored.
        if (!self || position < 0)
            return;
        // The chosen operation is stored before sendAction, because the request is sent later,
        // from the confirmation's answer, and no longer knows the tap.
        self->viewModel()->selectOpIndex = position;
        self->sendAction();
    });
    holder->show();
    m_buttonsView = bar;
    // No resize event follows the creation of the bar, so the table is shortened and the bar
    // placed here.
    layoutBottom();
}

void ECRightsDetailInputLogisticsViewController::layoutBottom()
{
    ECRightsDetailBottomBar::layout(this, tableView(), m_bottomBGView, m_buttonsView, m_bottomHeight);
}

void ECRightsDetailInputLogisticsViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottom();
}

// Everything entered is committed and the logistics form checked before the question appears. The
// buyer's number is checked only after the user confirms, in updateRightsDeliveryInfo.
void ECRightsDetailInputLogisticsViewController::sendAction()
{
    ECOrderLogisticsController *form = logisticsController();
    // Comes before the check, so that the check sees the text of a field still being edited.
    form->commitEditing();
    if (!form->valiuelogisticsSign())
        return;
    commitBuyerFields();
    const bool atStore = form->viewModel()->logisticsSignType() != 0;
    QPointer<ECRightsDetailInputLogisticsViewController> self(this);
    QNAlertView::ask(
        [self](int index) {
            // Only answer 1, the confirm button, sends; any other answer leaves the page as it is.
            if (self && index == 1)
                self->updateRightsDeliveryInfo();
        },
        QStringLiteral("确认发起退货？"), atStore ? QStringLiteral("点击确定则视为已将货物退回至门店") : QString(),
        QStringLiteral("取消"), {QStringLiteral("确定")});
}

void ECRightsDetailInputLogisticsViewController::commitBuyerFields()
{
    // A field still being edited has not reported its text yet.
    if (!showsBuyerSection())
        return;
    for (int row = 0; row < 3; ++row) {
        // A row without a live cell gives null and is skipped; its text stays as the view model
        // has it. The others go through the same method as normal typing, so the cell's tag
        // decides where the text goes.
        if (auto *cell = qobject_cast<ECRightsLogisticsInputCell *>(tableView()->cellForRowAtIndexPath({0, row})))
            rightLogisticsInputCell(cell, cell->inputStr());
    }
}

// Gathers the values of the embedded form into this page's view model and sends them. The form's
// values are read at this moment, after the confirmation.
void ECRightsDetailInputLogisticsViewController::updateRightsDeliveryInfo()
{
    // The buyer check applies only while its rows are shown, so a wrong number typed before
    // switching to a store return does not block sending.
    if (showsBuyerSection() && !verifyBuyerInfo())
        return;
    ECOrderLogisticsViewModel *form = logisticsController()->viewModel();
    ECRightsDetailInputLogisticsViewModel *model = viewModel();
    model->deliveryNo = form->sacnNo;
    model->isNeedLogistics = form->logisticsSignType() == 0;
    model->expressesModel = form->expressesModel();
    model->isShowFreightInsuranceInfo = isShowFreightInsuranceInfo;
    showLoading();
    QPointer<ECRightsDetailInputLogisticsViewController> self(this);
    model->updateRightsDeliveryInfo(
        [self](const QString &message) {
            if (!self)
                return;
            QNSVP::showSVPWithType(ECRightsDetailStyle::kToastType, message, ECRightsDetailStyle::kToastSeconds, true,
                                   nullptr);
            // Runs after the message is put up, since it may take this page off the navigation
            // stack.
            self->actionBatchSuccessEvent();
        },
        [self](const QString &) {
            // The request layer showed the server's message; everything entered stays.
            if (self)
                self->hideLoading();
        });
}

// An empty number passes, as the buyer data is optional; only a number that is filled in and fails
// the check stops the sending. The name and the payment account are not checked here.
bool ECRightsDetailInputLogisticsViewController::verifyBuyerInfo()
{
    const QString number = viewModel()->buyerCertNo;
    if (!number.isEmpty() && !ECGlobalVariable::verifyIDCard(number)) {
        QNSVP::showSVPWithType(1, QStringLiteral("请输入正确的身份证号码"), ECRightsDetailStyle::kToastSeconds, true, nullptr);
        return false;
    }
    return true;
}

// Tells the list and detail pages to refresh, then goes back. The callback runs first, while this
// page is still on the navigation stack.
void ECRightsDetailInputLogisticsViewController::actionBatchSuccessEvent()
{
    // status() and types() are used instead of the members, so the receivers get 0 for a value
    // that was not handed over.
    const QVariantMap params{{QStringLiteral("operationType"), QStringLiteral("commomRefresh")},
                             {QStringLiteral("status"), status()},
                             {QStringLiteral("types"), types()},
                             {QStringLiteral("indexPath"), QVariant::fromValue(indexPath())},
                             {QStringLiteral("rightsId"), rightsId}};
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECRightsListViewController"), QStringLiteral("ECRightsDetailViewController")}, params);
    // Outside a navigation controller there is nothing to pop and the page stays open.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

// The tag is the row number set in tableViewCellForRowAtIndexPath: 0 is the name, 1 the identity
// number, and anything else the account. A change in the row order has to be made in both
// switches.
void ECRightsDetailInputLogisticsViewController::rightLogisticsInputCell(ECRightsLogisticsInputCell *cell,
                                                                        const QString &inputText)
{
    ECRightsDetailInputLogisticsViewModel *model = viewModel();
    switch (cell->tag()) {
    case 0:
        model->buyerCertName = inputText;
        break;
    case 1:
        model->buyerCertNo = inputText;
        break;
    default:
        model->buyerAlipayAccountNo = inputText;
        break;
    }
}

// Uses the same test as the row count, so the section and its header vanish together with the
// rows.
int ECRightsDetailInputLogisticsViewController::numberOfSectionsInTableView(QNTableView *)
{
    return showsBuyerSection() ? 1 : 0;
}

int ECRightsDetailInputLogisticsViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return showsBuyerSection() ? 3 : 0;
}

QNTableViewCell *ECRightsDetailInputLogisticsViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                            const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<ECRightsLogisticsInputCell *>(
        table->dequeueReusableCellWithIdentifier(QStringLiteral("ECRightsLogisticsInputCell")));
    // An empty reuse queue gives a null cast result, and a new cell is made.
    if (!cell)
        cell = new ECRightsLogisticsInputCell;
    cell->setDelegate(this);
    // Set on every use, because a reused cell may still carry the tag of another row and would
    // write its text into the wrong field.
    cell->setTag(indexPath.row);
    ECRightsDetailInputLogisticsViewModel *model = viewModel();
    switch (indexPath.row) {
    case 0:
        cell->setTitleStr(QStringLiteral("身份证姓名"));
        cell->setMaxInputNum(10);
        cell->setTextFieldKeyboardType(Qt::ImhNone);
        // The text is restored from the view model, so a reload, such as the one after a height
        // change, keeps what was reported before it.
        cell->setInputStr(model->buyerCertName);
        break;
    case 1:
        cell->setTitleStr(QStringLiteral("身份证号码"));
        cell->setMaxInputNum(40);
        cell->setTextFieldKeyboardType(Qt::ImhLatinOnly);
        cell->setInputStr(model->buyerCertNo);
        break;
    default:
        cell->setTitleStr(QStringLiteral("支付宝账号"));
        cell->setMaxInputNum(20);
        cell->setTextFieldKeyboardType(Qt::ImhNone);
        cell->setInputStr(model->buyerAlipayAccountNo);
        break;
    }
    return cell;
}

double ECRightsDetailInputLogisticsViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECRightsDetailStyle::kInputRowHeight;
}

double ECRightsDetailInputLogisticsViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECRightsDetailStyle::kBuyerHeaderHeight;
}

double ECRightsDetailInputLogisticsViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECRightsDetailStyle::kNoneHeight;
}

// Makes a new header without a parent on each call and hands it to the table. The white panel
// starts 10 below the top, which leaves a strip between it and the logistics form.
QWidget *ECRightsDetailInputLogisticsViewController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    const int w = tableView()->width() > 0 ? tableView()->width() : width();
    const int m = ECRightsDetailStyle::kMargin;
    auto *header = new QWidget;
    header->resize(w, int(ECRightsDetailStyle::kBuyerHeaderHeight));
    auto *panel = new QWidget(header);
    ECRightsDetailStyle::paint(panel, ECRightsDetailStyle::theme(ECRightsDetailStyle::kWhite));
    panel->setGeometry(0, 10, w, 50);
    auto *title = new QLabel(QStringLiteral("买家信息"), panel);
    title->setFont(ECRightsDetailStyle::font(15));
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, ECRightsDetailStyle::theme(ECRightsDetailStyle::kBlack));
    title->setPalette(palette);
    title->setGeometry(m, 0, qMax(0, w - 2 * m), 50);
    // 0.1 high at y 49.9: the screen's thinnest line, at the header's bottom.
    auto *line = new QNLineView(ECRightsDetailStyle::buyerLine(), panel, 0.1);
    line->setEdge(Qt::BottomEdge);
    line->setGeometry(m, 49, qMax(0, w - 2 * m), 1);
    return header;
}

QWidget *ECRightsDetailInputLogisticsViewController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

#include "moc_ECRightsDetailInputLogisticsViewController.cpp"
