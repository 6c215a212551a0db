/*
 * Shows one after-sale case as a table with a note under it, an operation bar at the bottom and a
 * flag button at the top right. loadDetail fills the view model, and refreshData then redraws the
 * table, bar, note and flag from that one record. A bar button goes through the view model, which
 * answers with a page to push or a request to send; a request that succeeds loads the case again
 * and tells the list. Other pages report back through operationCallback. Completions hold the page
 * by QPointer, so an answer that comes after the page has gone does nothing.
 */
#include "ECRightsDetailViewController.h"

#include "ECOrderDetailController.h"
#include "ECOrderLogisticsflowController.h"
#include "ECRightsDetailBottomBar.h"
#include "ECRightsDetailNoneLogisticsTableViewCell.h"
#include "ECRightsDetailSignViewController.h"
#include "ECRightsDetailStyle.h"
#include "ECRightsDetailViewModel.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECTSCustomMadeController.h"
#include "ECTSGoodsCombinationController.h"
#include "ECTSPhotoBrowser.h"
#include "ECRightsOperationModel.h"
#include "ECTitlePromptCell.h"
#include "QNCallManagerVC.h"
#include "QNBarButtonItem.h"
#include "QNCommonCell.h"
#include "QNCommonFoldCell.h"
#include "QNGeneralButtonsView.h"
#include "QNHandOffMap.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "UIResponder_Callback.h"
#include "UIBarButtonItem_Extension.h"
#include "UIView_Extension.h"
#include "QNPageOpen.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
// Row styles of the view model under short names. Cell choice, row height and row taps all branch
// on them, so a new style needs a look in each of the three places.
constexpr qint64 kRdvPictureStyle = ECRightsDetailViewModel::PictureStyle;
constexpr qint64 kRdvLogisticsStyle = ECRightsDetailViewModel::LogisticsStyle;
constexpr qint64 kRdvPromptStyle = ECRightsDetailViewModel::PromptStyle;
constexpr qint64 kRdvFoldStyle = ECRightsDetailViewModel::FoldStyle;
constexpr qint64 kRdvKeyValueStyle = ECRightsDetailViewModel::KeyValueStyle;
// The order is the rule here: flag rank n shows the image at index n - 1, so rank 1 is the red
// mark and rank 5 the last. The list's size is also the highest rank accepted.
const QStringList kRdvFlagImages{QStringLiteral("ec_icon_red_mark"), QStringLiteral("ec_icon_yellow_mark"),
                                 QStringLiteral("ec_icon_green_mark"), QStringLiteral("ec_icon_babyblue_mark"),
                                 QStringLiteral("ec_icon_oldblue_mark")};
// Events that reload this page whatever case they concern, unlike "commomRefresh", which is
// matched against the page's case id.
const QStringList kRdvReloadEvents{QStringLiteral("refuseRights"), QStringLiteral("batchRightsHandleOne"),
                                   QStringLiteral("batchRightsHandleAll")};

void rdvToast(const QString &message)
{
    QNSVP::showSVPWithType(ECRightsDetailStyle::kToastType, message, ECRightsDetailStyle::kToastSeconds, true, nullptr);
}

void rdvPaint(QWidget *view, const char *colourId)
{
    ECRightsDetailStyle::paint(view, ECRightsDetailStyle::theme(colourId));
}

// The note under the table: as many lines as the text takes, broken at any character (a long
// refund reason or a waybill number has no space to break at), the block centred upright.
class RdvNoteLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // Height depends on width through the same layout that paints, so the measured height and the
    // drawn lines agree.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        QTextLayout layout;
        // Rounded up so that a fractional text height keeps its last part of a pixel: 33.2 gives
        // 34.
        return int(std::ceil(layOut(layout, width)));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QTextLayout layout;
        const double height = layOut(layout, width());
        QPainter painter(this);
        painter.setClipRect(rect());
        painter.setPen(palette().color(QPalette::WindowText));
        // The free height is halved above and below: a 16 high block in a 40 high label starts at
        // 12. Text taller than the label gets a negative start, so 50 in 40 starts at -5 and the
        // clip cuts both ends equally.
        layout.draw(&painter, QPointF(0, (this->height() - height) / 2));
    }

private:
    // Lays the text out at `width` and answers the height of its lines.
    double layOut(QTextLayout &layout, int width) const
    {
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAnywhere);
        layout.setText(text());
        layout.setFont(font());
        layout.setTextOption(option);
        double y = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A width of 0 or less is laid out as 1, so the line always gets a positive width.
            // Lines are stacked by their own heights: two lines of 16 stand at 0 and 16, and the
            // answer is 32.
            line.setLineWidth(std::max(1, width));
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        return y;
    }
};
} // namespace

ECRightsDetailViewController *ECRightsDetailViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECRightsDetailViewController>(from, args, animated);
}

void ECRightsDetailViewController::registerEntry()
{
    // Lets a caller open the page by passing an Args value to the page entry. The lambda captures
    // nothing, so it depends on no page being alive.
    QNPageEntry<Args>::install([](QWidget *from, const Args &args, bool animated) -> QWidget * {
        return open(from, args, animated);
    });
}

ECRightsDetailViewController::Args ECRightsDetailViewController::fromVariantMap(const QVariantMap &params,
                                                                                QStringList *taken)
{
    // Keys that are absent leave the Args defaults. The row and the index path go through a local
    // value first, so that their optionals stay empty unless the key was really taken; an empty
    // one can then be told from a default one.
    Args args;
    QNHandOffMap map(params);
    map.take("rightsId", args.rightsId);
    ECRightsModel row;
    if (map.take("rightsModel", row))
        args.rightsModel = row;
    map.take("status", args.status);
    map.take("types", args.types);
    QNIndexPath at;
    if (map.take("indexPath", at))
        args.indexPath = at;
    map.take("showOpBtns", args.showOpBtns);
    map.take("isEnterOrderDetail", args.isEnterOrderDetail);
    // Entered by name (the order detail, a route, the guide pages): the store of the moment.
    args.store = ECStoreContext::current();
    // The keys actually read are reported on request; handOffParameters returns them to whoever
    // handed the map over.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECRightsDetailViewController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    setArgs(fromVariantMap(params, &taken));
    return taken;
}

void ECRightsDetailViewController::setArgs(const Args &args)
{
    // The id and showOpBtns must be set before the store below, because reaching viewModel() for
    // the first time builds it from these two members.
    rightsId = args.rightsId;
    m_rightsModel = args.rightsModel;
    m_status = args.status;
    m_types = args.types;
    m_indexPath = args.indexPath;
    showOpBtns = args.showOpBtns;
    isEnterOrderDetail = args.isEnterOrderDetail;
    // Without a store in the arguments the view model keeps the one it already has.
    if (args.store)
        viewModel()->store = *args.store;
}

ECRightsDetailViewController::ECRightsDetailViewController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECRightsDetailViewController::~ECRightsDetailViewController() = default;

void ECRightsDetailViewController::setRightsModel(const ECRightsModel &rightsModel)
{
    // A row of another case is ignored, so the row later sent to the list belongs to this page.
    // The comparison is by text after trimming: case 42 matches " 42 " but not "042".
    if (QString::number(rightsModel.rightsId) != rightsId.trimmed())
        return;
    m_rightsModel = rightsModel;
}

QVariant ECRightsDetailViewController::status() const
{
    // An absent or null value reads as the number 0, so the view model and the list get a valid
    // value.
    return m_status.isValid() && !m_status.isNull() ? m_status : QVariant(qint64(0));
}

QVariant ECRightsDetailViewController::types() const
{
    return m_types.isValid() && !m_types.isNull() ? m_types : QVariant(qint64(0));
}

ECRightsDetailViewModel *ECRightsDetailViewController::viewModel()
{
    // Made on first use and kept. rightsId and showOpBtns are copied in at that moment, so setting
    // these members later does not reach a view model that already exists.
    if (!m_viewModel) {
        m_viewModel = ECRightsDetailViewModel::initWithVC(this, rightsId);
        m_viewModel->showOpBtns = showOpBtns;
    }
    return m_viewModel.get();
}

QWidget *ECRightsDetailViewController::bottomBGView()
{
    // Made again on demand after rightsDetailDataFillWithModel has dropped it for a case without
    // operations.
    if (!m_bottomBGView) {
        auto *view = new QWidget(this);
        view->setObjectName(QStringLiteral("rightsDetailBottom"));
        rdvPaint(view, ECRightsDetailStyle::kWhite);
        m_bottomBGView = view;
    }
    return m_bottomBGView;
}

ECLogisticsflowCell *ECRightsDetailViewController::logisticsflowCell()
{
    // This cell is the prototype that measures the logistics step; the cells shown in the table
    // come from the table's own reuse in tableViewCellForRowAtIndexPath.
    if (!m_logisticsflowCell) {
        m_logisticsflowCell.reset(ECLogisticsflowCell::xibView());
        m_logisticsflowCell->setIsShowArrow(true);
    }
    return m_logisticsflowCell.get();
}

QWidget *ECRightsDetailViewController::spaceView()
{
    // A new view for each section header asked: the table places and recycles each section's
    // view on its own, so one view cannot stand in two gaps.
    auto *view = new QWidget;
    // The geometry gives the view a size at once, and the fixed height keeps a layout from
    // stretching the gap.
    view->setObjectName(QStringLiteral("rightsDetailSpaceView"));
    view->setGeometry(0, 0, int(QNScreen::mainScreenWidth()), int(ECRightsDetailStyle::kSpacerHeight));
    view->setFixedHeight(int(ECRightsDetailStyle::kSpacerHeight));
    rdvPaint(view, ECRightsDetailStyle::kGreyFill);
    return view;
}

ECTSGoodsCombinationController *ECRightsDetailViewController::goodsCombinationController()
{
    // The popup is kept for the next tap, so whoever shows it must set its order and item anew
    // first.
    if (!m_goodsCombinationController)
        m_goodsCombinationController = new ECTSGoodsCombinationController(this);
    return m_goodsCombinationController;
}

ECStatisticsDesMonostratumController *ECRightsDetailViewController::desMonostratumController()
{
    if (!m_desMonostratumController)
        m_desMonostratumController = new ECStatisticsDesMonostratumController(this);
    return m_desMonostratumController;
}

ECTSCustomMadeController *ECRightsDetailViewController::customMadeController()
{
    if (!m_customMadeController)
        m_customMadeController = new ECTSCustomMadeController(this);
    return m_customMadeController;
}

void ECRightsDetailViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setUp();
}

void ECRightsDetailViewController::setUp()
{
    requestData();
    ECRightsDetailViewModel *model = viewModel();
    // The view model needs the list's status, types and row position for its operations;
    // buttonHandleActionWithOperationType reads the index path back from it.
    model->status = status();
    model->indexPath = indexPath();
    model->types = types();
    setWindowTitle(QStringLiteral("售后详情"));
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->setRowHeight(ECRightsDetailStyle::kRowHeight);
    hideRefreshHeader();
}

// A plain reload leaves the list alone. requestDataAgain is the variant that also tells it, used
// after an operation has changed the case.
void ECRightsDetailViewController::requestData() { loadDetail(false); }

void ECRightsDetailViewController::loadDetail(bool tellList)
{
    showLoading();
    QPointer<ECRightsDetailViewController> self(this);
    viewModel()->requestDetailSuccessBlock(
        [self, tellList](const ECRightsDetailModel &) {
            if (!self)
                return;
            self->hideLoading();
            // The page is redrawn before the list is told. When the load fails, neither happens:
            // what the page showed stays, and the list hears nothing.
            self->refreshData();
            if (tellList)
                self->refreshListAllItem(false);
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            // A refusal's message is the request layer's toast; an answer that is no case is ours.
            if (message == ECRightsDetailViewModel::malformedAnswerText()
                || message == ECRightsDetailViewModel::missingCaseText())
                rdvToast(message);
        });
}

void ECRightsDetailViewController::refreshData()
{
    // The table and the parts around it read the same record, so both are refreshed together;
    // reloading just the table would leave old operations, note and flag standing.
    tableView()->reloadData();
    rightsDetailDataFillWithModel();
}

void ECRightsDetailViewController::rightsDetailDataFillWithModel()
{
    const ECRightsDetailModel &detail = viewModel()->rightsDetailModel();
    // Every read builds the bar anew from the case's operations, or drops it.
    if (m_buttonsView) {
        // The old bar goes before the new one is built in the same background view, so two bars
        // never stand in it together. The pointer is cleared because layoutBottom uses it even
        // when no new bar follows.
        delete m_buttonsView.data();
        m_buttonsView = nullptr;
    }
    const QList<ECRightsOperationModel> &operations = detail.operationList();
    if (!operations.isEmpty()) {
        QList<QNGeneralButtonsModel> buttons;
        // The last operation is the filled button and those before it are normal: of three,
        // indexes 0 and 1 are normal and 2 is filled, while a single one is filled. The operation
        // type travels as text and is turned back into a number in the action block.
        for (qsizetype i = 0; i < operations.size(); ++i)
            buttons.append(QNGeneralButtonsModel::model(
                operations.at(i).name, QString::number(operations.at(i).operationType),
                i + 1 == operations.size() ? QNGeneralButtonTypeFilled : QNGeneralButtonTypeNormal));
        // The builder gets an empty tap handler because the real one is set just below, where the
        // tapped button's model gives the operation type.
        m_buttonsView = ECRightsDetailBottomBar::build(bottomBGView(), width(), buttons, [](qsizetype) {});
        QPointer<ECRightsDetailViewController> self(this);
        m_buttonsView->setActionBlock([self](qint64, const QNGeneralButtonsModel &model) {
            if (self)
                self->buttonHandleActionWithOperationType(model.operationType.toLongLong());
        });
        m_bottomHeight = ECRightsDetailBottomBar::height();
    } else {
        // With no operations the bar takes no height, and the background is dropped as well.
        // Clearing the member at once matters: deletion is deferred, and layoutBottom must not
        // show or place a view that is about to go.
        m_bottomHeight = 0;
        if (m_bottomBGView)
            m_bottomBGView->deleteLater();
        m_bottomBGView = nullptr;
    }
    // This must follow the bar's rebuilding, since it places the views and uses the height just
    // chosen.
    layoutBottom();
    refreshFooterViewWithModel();
    addBarButtonItemWithFlagRank(detail.flagRank);
}

void ECRightsDetailViewController::layoutBottom()
{
    // A bar height of 0 means no operations, so the background is hidden and does not cover the
    // table. Runs after each fill and on each resize, which can come before the first answer,
    // hence the null check.
    if (m_bottomBGView)
        m_bottomBGView->setVisible(m_bottomHeight > 0);
    ECRightsDetailBottomBar::layout(this, tableView(), m_bottomBGView, m_buttonsView, m_bottomHeight);
}

void ECRightsDetailViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottom();
}

void ECRightsDetailViewController::refreshFooterViewWithModel()
{
    const ECRightsDetailModel &detail = viewModel()->rightsDetailModel();
    // The note is one view set again each time (the table deletes a footer it is told to drop).
    const int w = tableView()->width() > 0 ? tableView()->width() : width();
    if (!m_footerView) {
        m_footerView = new QWidget;
        m_footerView->setObjectName(QStringLiteral("rightsDetailFooter"));
        m_footerLabel = new RdvNoteLabel(m_footerView);
        m_footerLabel->setWordWrap(true);
        m_footerLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_footerLabel->setFont(ECRightsDetailStyle::font(ECRightsDetailStyle::kFooterFontSize));
        QPalette palette = m_footerLabel->palette();
        palette.setColor(QPalette::WindowText, ECRightsDetailStyle::theme(ECRightsDetailStyle::kFooterText));
        m_footerLabel->setPalette(palette);
    }
    // The automatic-handling notice wins over the refund failure; neither leaves an empty band.
    const QString text = !detail.autoHandleText.isEmpty() ? detail.autoHandleText : detail.amountReturnFailReason;
    // The text is set on each refresh, even when empty, so a notice from an earlier read does not
    // stay after the case has changed.
    m_footerLabel->setText(text);
    m_footerLabel->setVisible(!text.isEmpty());
    // The margin is taken off both sides and the result kept at 0 or more: with a margin of 10, a
    // width of 300 leaves 280, and a width of 15 leaves 0 instead of -5.
    const int labelWidth = qMax(0, w - 2 * ECRightsDetailStyle::kMargin);
    m_footerView->resize(w, ECRightsDetailStyle::kFooterHeight);
    m_footerLabel->setGeometry(ECRightsDetailStyle::kMargin,
                               (ECRightsDetailStyle::kFooterHeight - ECRightsDetailStyle::kFooterLabelHeight) / 2,
                               labelWidth, ECRightsDetailStyle::kFooterLabelHeight);
    // Handing over the same view again is intended; it makes the table take up the size set above.
    tableView()->setTableFooterView(m_footerView);
    tableView()->setTableFooterViewHeight(ECRightsDetailStyle::kFooterHeight);
    m_footerView->show();
}

void ECRightsDetailViewController::addBarButtonItemWithFlagRank(qint64 flagRank)
{
    // A page opened without operation buttons gets no flag button either, so the flag page cannot
    // be reached from here.
    if (!showOpBtns)
        return;
    QPointer<ECRightsDetailViewController> self(this);
    QNBarButtonItem *item = nullptr;
    auto open = [self](QAbstractButton *) {
        if (self)
            self->intoSignViewController();
    };
    // A rank outside the five marks shows as no flag.
    if (flagRank >= 1 && flagRank <= kRdvFlagImages.size()) {
        const QString image = kRdvFlagImages.at(int(flagRank - 1));
        item = UIBarButtonItem_Extension::itemWithImageName(image, image, open);
    } else {
        item = UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("标记"),
                                                        ECRightsDetailStyle::theme(ECRightsDetailStyle::kBlack), open);
    }
    QNNavigationViewController::setRightBarButtonItem(this, item);
}

void ECRightsDetailViewController::requestSuccessfulWithIconId(qint64 iconId, const QString &refuseText)
{
    // Writes the saved flag into the loaded record, so the button changes without a new request
    // and the flag page, if opened again, starts from the new flag and remark.
    ECRightsDetailModel &detail = viewModel()->rightsDetailModel();
    detail.flagRank = iconId;
    detail.flagContent = refuseText;
    addBarButtonItemWithFlagRank(iconId);
}

void ECRightsDetailViewController::intoSignViewController()
{
    const ECRightsDetailModel &detail = viewModel()->rightsDetailModel();
    // A rank outside 0 to 5 is handed on as 0, matching the button, which shows such a rank as no
    // flag: 7 or -1 becomes 0, and 3 stays 3.
    const qint64 rank = detail.flagRank >= 0 && detail.flagRank <= kRdvFlagImages.size() ? detail.flagRank : 0;
    ECRightsDetailSignViewController::open(this, {detail.rightsId, rank, detail.flagContent});
}

void ECRightsDetailViewController::buttonHandleActionWithOperationType(qint64 operationType)
{
    ECRightsDetailViewModel *model = viewModel();
    QPointer<ECRightsDetailViewController> self(this);
    // First step of an operation: the view model decides what the type means and answers with a
    // port. No loading sign is shown yet, because the answer may be a page to open. Without a list
    // position the row falls back to section 0, row 0.
    model->operationActionWithLocationType(
        ECRightsOperationViewModel::DetailLocation, operationType, model->indexPath.value_or(QNIndexPath{0, 0}),
        [self, operationType](quint64 portType, const QString &pushVCName, const QVariantMap &params) {
            if (self)
                self->operationActionWithPortType(portType, pushVCName, params, operationType);
        });
}

void ECRightsDetailViewController::operationActionWithPortType(quint64 portType, const QString &pushVCName,
                                                               QVariantMap params, qint64 operationType)
{
    // The map is this method's own copy, so the additions do not reach the view model's map. A key
    // that is already present is replaced by this page's value.
    if (portType == ECRightsOperationViewModel::PagePort) {
        // The opened page reports to the list this page came from, with this page's row.
        params.insert(QStringLiteral("status"), status());
        params.insert(QStringLiteral("types"), types());
        params.insert(QStringLiteral("rightsModel"), QVariant::fromValue(rightsModel()));
        QNJumpVCViewModel::viewController(this, pushVCName, true, params);
        return;
    }
    // Second step for operations that are requests. A port that is neither a page nor a request
    // does nothing here.
    if (portType == ECRightsOperationViewModel::RequestPort)
        operationActionWithOperationType(operationType);
}

void ECRightsDetailViewController::operationActionWithOperationType(qint64 operationType)
{
    showLoading();
    QPointer<ECRightsDetailViewController> self(this);
    // The empty index path goes with the form of the call that sends the operation. On success the
    // loading sign is left to the reload, which hides it when its own answer comes; on failure
    // there is no reload, so it is hidden here and the case stays as shown.
    viewModel()->operationActionWithLocationType(
        ECRightsOperationViewModel::DetailLocation, operationType, std::nullopt,
        [self](const ECRightsOperationViewModel::OperationResult &) {
            if (self)
                self->requestDataAgain();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECRightsDetailViewController::requestDataAgain() { loadDetail(true); }

void ECRightsDetailViewController::refreshListAllItem(bool all)
{
    QVariantMap params;
    // One-item refresh carries this page's row so that the list can tell which entry changed; the
    // all-items form leaves the row out.
    params.insert(QStringLiteral("operationType"),
                  all ? QStringLiteral("listRefreshAllItem") : QStringLiteral("listRefreshOneItem"));
    params.insert(QStringLiteral("status"), status());
    params.insert(QStringLiteral("types"), types());
    if (!all)
        params.insert(QStringLiteral("rightsModel"), QVariant::fromValue(rightsModel()));
    // The list is addressed by class name, so this page needs no pointer to it and no include of
    // its header.
    UIResponder_Callback::performOperationWithCallbackControllers(this, {QStringLiteral("ECRightsListViewController")},
                                                                  params);
}

void ECRightsDetailViewController::operationCallback(const QVariantMap &params)
{
    const QString event = params.value(QStringLiteral("operationType")).toString();
    // These events are answered before the id is looked at, and the reload does not tell the list.
    if (kRdvReloadEvents.contains(event)) {
        requestData();
        return;
    }
    if (event == QLatin1String("commomRefresh")) {
        // Another case's entry (a page of another detail in the stack) is not this page's.
        bool numeric = false;
        const qint64 id = params.value(QStringLiteral("rightsId")).toLongLong(&numeric);
        // The id must be a number, not 0, and equal to this page's. On the page of case 42, "42"
        // reloads, while "43", an empty value or text is ignored. The id is formatted back before
        // comparing because the page keeps its own as text.
        if (numeric && id != 0 && QString::number(id) == rightsId.trimmed())
            requestData();
        return;
    }
    if (event == QLatin1String("turnIntoOrders"))
        turnIntoOrders();
}

bool ECRightsDetailViewController::hasAuthCode(const QString &code)
{
    // A blank code asks for no permission and so passes; otherwise the user must hold all that the
    // code names.
    if (code.trimmed().isEmpty())
        return true;
    return ECRightsOperationModel::permissionTokens().holdsAll(code);
}

void ECRightsDetailViewController::turnIntoOrders()
{
    // Opened from the order detail: that order is right below.
    if (isEnterOrderDetail) {
        // Popping returns to the order page already in the stack; opening it again would pile a
        // second copy on top. No permission is asked on this path.
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
            nav->popViewControllerAnimated(true);
        return;
    }
    // Either of the two codes is enough; the message appears when both are missing.
    if (!hasAuthCode(QStringLiteral("zoDud#work.order#all")) && !hasAuthCode(QStringLiteral("dezuDuz#shop.order#all"))) {
        rdvToast(QStringLiteral("您没有订单管理权限"));
        return;
    }
    const qint64 orderNo = viewModel()->rightsDetailModel().orderNo;
    // isEnterRightsDetail tells the order page that it was entered from a case. The case's store
    // goes along, so the order is opened under the same store as this page, not whichever is
    // current.
    ECOrderDetailController::open(this, {.orderNo = QString::number(orderNo), .isEnterRightsDetail = true, .store = viewModel()->store});
}

void ECRightsDetailViewController::rightsCombinationCell(ECRightsDetailCommonTableViewCell *,
                                                         const ECRightsDetailModel &data)
{
    ECTSGoodsCombinationController *pop = goodsCombinationController();
    // The popup is reused, so the order and item are replaced before each show; otherwise it would
    // keep those of the previous tap.
    pop->orderNo = QString::number(data.orderNo);
    pop->itemId = data.goods.orderItemId;
    pop->show();
}

void ECRightsDetailViewController::customMadeCell(ECRightsDetailCommonTableViewCell *, const ECRightsDetailModel &data)
{
    ECTSCustomMadeController *pop = customMadeController();
    // Set before showing for the same reason: the popup outlives one tap and would still hold the
    // earlier fields.
    pop->setKeyValues(data.rightsOuterCustomFieldVo.cloudCustomKeyValues);
    pop->show();
}

void ECRightsDetailViewController::desImagesCell(ECECRighsDesImagesCell *cell, const QStringList &imageUrls, qint32 index)
{
    ECTSPhotoBrowser::showImages(imageUrls, index, cell);
}

void ECRightsDetailViewController::logisticsflowCellClickString(ECLogisticsflowCell *, const QString &data,
                                                                const QNIndexPath &)
{
    // The tapped text is passed on as the number to call, exactly as the cell gives it.
    QNCallManagerVC::call(data, this, nullptr);
}

void ECRightsDetailViewController::logisticsflowCellClickLabel(ECLogisticsflowCell *, const QNIndexPath &)
{
    openLogistics();
}

bool ECRightsDetailViewController::logisticsIsLink()
{
    // The trace page finds the return shipment by the order and the return phone, so a step
    // without a waybill number opens it too.
    return viewModel()->logisticsModel() != nullptr;
}

void ECRightsDetailViewController::openLogistics()
{
    // Both ways in, the label tap and the row tap, pass through this check, so a case without a
    // logistics step opens nothing.
    if (!logisticsIsLink())
        return;
    const ECRightsDetailModel &record = viewModel()->rightsDetailModel();
    const ECRightsDeliveryInfoModel &delivery = record.deliveryInfo;
    // The order's trace on the new interface: it finds the return shipment by the order number
    // and the merchant's return phone.
    ECOrderLogisticsflowController::Args args;
    args.deliveryNo = delivery.deliveryNo;
    args.deliveryCompanyCode = delivery.deliveryCompanyCode;
    args.deliveryCompanyName = delivery.deliveryCompany;
    // Store delivery in the same city is told apart by the delivery type, not by an empty company
    // or waybill number.
    args.isCityDelivery = delivery.deliveryType == ECRightsDeliveryInfoModel::CityDeliveryType;
    args.showDelivery = true;
    args.beginStar = true;
    args.orderNo = QString::number(record.orderNo);
    args.isNewInterface = true;
    args.phoneNo = record.defaultReturnAddress.phone;
    ECOrderLogisticsflowController::open(this, args);
}

int ECRightsDetailViewController::numberOfSectionsInTableView(QNTableView *)
{
    return viewModel()->numberOfSections();
}

int ECRightsDetailViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return viewModel()->numberOfRowsInSection(section);
}

QNTableViewCell *ECRightsDetailViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    ECRightsDetailViewModel *model = viewModel();
    // Section 0 is the case's summary cell, filled from the whole record. The later sections are
    // drawn row by row from the view model, by each row's style.
    if (indexPath.section == 0) {
        ECRightsDetailCommonTableViewCell *cell = ECRightsDetailCommonTableViewCell::cellFromTableView(table);
        cell->setShowOrderOp(showOpBtns);
        cell->setDelegate(this);
        cell->setDetailModel(model->rightsDetailModel(), model->store.bisSignType);
        return cell;
    }
    const int count = model->numberOfRowsInSection(indexPath.section);
    const QNCommonCellModelPtr row = model->rowAt(indexPath);
    // A position without a row gets style -1, so it passes the style branches and ends as the
    // empty cell at the bottom.
    const qint64 style = row ? row->style : -1;
    if (style == kRdvFoldStyle) {
        QNCommonFoldCell *cell = QNCommonFoldCell::cellFromTableView(table);
        cell->reSetModel(row, row->content);
        QPointer<ECRightsDetailViewController> self(this);
        cell->tapAction = [self](QNCommonFoldCell *folded) {
            // Folding changes the row's height: that one row is measured again.
            if (!self)
                return;
            QNTableView *rows = self->tableView();
            // The position is looked up at the moment of the tap, since a reused cell may by then
            // stand at another row than the one it was filled for. The search ends right after the
            // reload, as the visible cells may have changed.
            for (const QNIndexPath &at : rows->indexPathsForVisibleRows()) {
                if (rows->cellForRowAtIndexPath(at) == folded) {
                    rows->reloadRowsAtIndexPaths({at}, QNTableView::RowAnimation::None);
                    return;
                }
            }
        };
        return cell;
    }
    if (style == kRdvKeyValueStyle) {
        QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
        // The cell gets its position and the section's row count along with the row;
        // tableViewHeightForRowAtIndexPath measures with the same three values, and the two must
        // stay alike.
        cell->setModel(row, indexPath.row, count);
        return cell;
    }
    if (style == kRdvPictureStyle) {
        auto *cell = qobject_cast<ECECRighsDesImagesCell *>(
            table->dequeueReusableCellWithIdentifier(QStringLiteral("ECECRighsDesImagesCell")));
        // The table may have no spare cell of this kind, and then a new one is made. Everything is
        // set again below because a reused cell still holds another row's content.
        if (!cell)
            cell = new ECECRighsDesImagesCell;
        cell->setDelegate(this);
        cell->setRowModel(row);
        cell->setImageUrls(model->reasonImageUrlList());
        return cell;
    }
    if (style == kRdvLogisticsStyle) {
        // Without a step the same style is drawn by the placeholder cell instead, so the branch
        // always ends in a cell.
        if (const std::shared_ptr<ECLogisticsModel> &step = model->logisticsModel()) {
            ECLogisticsflowCell *cell = ECLogisticsflowCell::cellFromTableView(table);
            cell->setDelegate(this);
            cell->setIsShowArrow(logisticsIsLink());
            cell->setBaseModel(step);
            // A fixed position does no harm, because this page's two handlers for the cell's taps
            // ignore the index path.
            cell->setIndexPath({0, 0});
            return cell;
        }
        ECRightsDetailNoneLogisticsTableViewCell *cell = ECRightsDetailNoneLogisticsTableViewCell::cellFromTableView(table);
        cell->setUpLogisticsTitle(QString());
        return cell;
    }
    if (style == kRdvPromptStyle) {
        auto *cell = qobject_cast<ECTitlePromptCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("ECTitlePromptCell")));
        if (!cell)
            cell = new ECTitlePromptCell;
        cell->setModel(row, indexPath.row, count);
        QPointer<ECRightsDetailViewController> self(this);
        cell->callback = [self](QPushButton *button) {
            if (!self)
                return;
            // The centre is mapped into the page's coordinates and the explanation placed 15 below
            // it: a button 20 high whose top is at 200 has its centre at 210, giving 225, which is
            // 5 under its lower edge. It is worked out on the tap because scrolling moves the
            // button.
            const QPoint centre = button->mapTo(self, QPoint(button->width() / 2, button->height() / 2));
            self->desMonostratumController()->showToController(self, self->viewModel()->rightsDetailModel().returnGoodsDes,
                                                               centre.y() + 15);
        };
        return cell;
    }
    // A style the page does not draw is an empty row of no height.
    auto *cell = qobject_cast<QNTableViewCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("rightsDetailEmpty")));
    if (!cell)
        cell = new QNTableViewCell(QNTableViewCell::CellStyle::Default, QStringLiteral("rightsDetailEmpty"));
    return cell;
}

double ECRightsDetailViewController::foldRowHeight(const QNCommonCellModelPtr &row)
{
    // The viewport is the width rows are really drawn at; the page's width serves until the table
    // has been laid out. A wrong width would wrap the text differently and give a wrong height.
    const int w = tableView()->viewport()->width() > 0 ? tableView()->viewport()->width() : width();
    if (!m_measureFoldCell)
        m_measureFoldCell = std::make_unique<QNCommonFoldCell>();
    // One cell that is not in the table does the measuring. It is set to the drawing width and
    // filled by the same reSetModel call as the visible cell before its height is asked.
    m_measureFoldCell->resize(w, m_measureFoldCell->height());
    m_measureFoldCell->reSetModel(row, row->content);
    return m_measureFoldCell->heightForWidth(w);
}

double ECRightsDetailViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    ECRightsDetailViewModel *model = viewModel();
    QPointer<ECRightsDetailViewController> self(this);
    // The view model knows most heights itself and calls back for the logistics step, which needs
    // a real cell to measure. Without a step the callback answers 0.
    const double height = model->heightForRowAtIndexPath(indexPath, [self]() -> double {
        if (!self || !self->viewModel()->logisticsModel())
            return 0;
        // One prototype measures the step; the height stays in the step for later asks.
        ECLogisticsflowCell *prototype = self->logisticsflowCell();
        prototype->setIsShowArrow(self->logisticsIsLink());
        return self->autoAdjustedCell(prototype, self->viewModel()->logisticsModel());
    });
    // This value is a mark, not a height: it must be replaced by a measured one before it reaches
    // the table. A row that no longer exists takes no height.
    if (height == ECRightsDetailViewModel::AutomaticHeight) {
        const QNCommonCellModelPtr row = model->rowAt(indexPath);
        return row ? foldRowHeight(row) : 0;
    }
    if (indexPath.section > 0) {
        const QNCommonCellModelPtr row = model->rowAt(indexPath);
        // A key/value row not drawn yet is measured the way its cell will draw it.
        if (row && row->style == kRdvKeyValueStyle && height <= 0)
            return QNCommonCell::heightOfRow(row, indexPath.row, model->numberOfRowsInSection(indexPath.section));
    }
    return height;
}

double ECRightsDetailViewController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    // A section without a gap gets kNoneHeight instead of the view model's 0 or less. Height and
    // view are asked separately, so both follow the view model's answer for the same section.
    const double height = viewModel()->heightForHeaderInSection(section);
    return height > 0 ? height : ECRightsDetailStyle::kNoneHeight;
}

double ECRightsDetailViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECRightsDetailStyle::kNoneHeight;
}

QWidget *ECRightsDetailViewController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    QPointer<ECRightsDetailViewController> self(this);
    // The view model decides which sections have a gap and calls back for the view; a null answer
    // becomes the empty spacer, so the table is always given a view.
    QWidget *gap = viewModel()->viewForHeaderInSection(section, [self]() -> QWidget * { return self ? self->spaceView() : nullptr; });
    return gap ? gap : UIView_Extension::tableViewNoneSpaceView();
}

QWidget *ECRightsDetailViewController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECRightsDetailViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // The logistics row is the one row that reacts to a tap on its body. A position without a row
    // is ignored.
    const QNCommonCellModelPtr row = viewModel()->rowAt(indexPath);
    if (row && row->style == kRdvLogisticsStyle)
        openLogistics();
}

#include "moc_ECRightsDetailViewController.cpp"
