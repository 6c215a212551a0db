#include "ECRightsDetailViewController.h"

#include "ECLogisticsflowController.h"
#include "ECRightsDetailBottomBar.h"
#include "ECRightsDetailNoneLogisticsTableViewCell.h"
#include "ECRightsDetailSignViewController.h"
#include "ECRightsDetailStyle.h"
#include "ECRightsDetailViewModel.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECTSCustomMadeController.h"
#include "ECTSGoodsCombinationController.h"
#include "ECTSPhotoBrowser.h"
#include "ECTitlePromptCell.h"
#include "QNCallManagerVC.h"
#include "QNBarButtonItem.h"
#include "QNCommonCell.h"
#include "QNGeneralButtonsView.h"
#include "QNHandOffMap.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "UIBarButtonItem_Extension.h"
#include "UIView_Extension.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>

#include <cmath>

namespace {
constexpr qint64 kRdvPictureStyle = -11;
constexpr qint64 kRdvLogisticsStyle = -16;
constexpr qint64 kRdvPromptStyle = -18;
const QStringList kRdvFlagImages{QStringLiteral("ec_icon_red_mark"), QStringLiteral("ec_icon_yellow_mark"),
                                 QStringLiteral("ec_icon_green_mark"), QStringLiteral("ec_icon_babyblue_mark"),
                                 QStringLiteral("ec_icon_oldblue_mark")};
const QStringList kRdvReloadEvents{QStringLiteral("refuseRights"), QStringLiteral("batchRightsHandleOne"),
                                   QStringLiteral("batchRightsHandleAll"), QStringLiteral("commomRefresh")};

void rdvToast(const QString &message)
{
    QNSVP::showSVPWithType(ECRightsDetailStyle::kToastType, message, ECRightsDetailStyle::kToastSeconds, true, nullptr);
}

void rdvPaint(QWidget *view, const char *colourId)
{
    ECRightsDetailStyle::paint(view, ECRightsDetailStyle::theme(colourId));
}
} // namespace

ECRightsDetailViewController::Args ECRightsDetailViewController::fromVariantMap(const QVariantMap &params,
                                                                                QStringList *taken)
{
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
    rightsId = args.rightsId;
    m_rightsModel = args.rightsModel;
    m_status = args.status;
    m_types = args.types;
    m_indexPath = args.indexPath;
    showOpBtns = args.showOpBtns;
    isEnterOrderDetail = args.isEnterOrderDetail;
}

ECRightsDetailViewController::ECRightsDetailViewController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECRightsDetailViewController::~ECRightsDetailViewController() = default;

QVariant ECRightsDetailViewController::status() const
{
    return m_status.isValid() && !m_status.isNull() ? m_status : QVariant(qint64(0));
}

QVariant ECRightsDetailViewController::types() const
{
    return m_types.isValid() && !m_types.isNull() ? m_types : QVariant(qint64(0));
}

ECRightsDetailViewModel *ECRightsDetailViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = ECRightsDetailViewModel::initWithVC(this, rightsId);
        m_viewModel->showOpBtns = showOpBtns;
    }
    return m_viewModel.get();
}

QWidget *ECRightsDetailViewController::bottomBGView()
{
    if (!m_bottomBGView) {
        auto *view = new QWidget(this);
        view->setObjectName(QStringLiteral("rightsDetailBottom"));
        rdvPaint(view, ECRightsDetailStyle::kWhite);
        m_bottomBGView = view;
    }
    return m_bottomBGView;
}

QWidget *ECRightsDetailViewController::spaceView()
{
    if (!m_spaceView) {
        auto *view = new QWidget;
        view->setFixedHeight(int(ECRightsDetailStyle::kSpacerHeight));
        rdvPaint(view, ECRightsDetailStyle::kGreyFill);
        m_spaceView = view;
    }
    return m_spaceView;
}

ECTSGoodsCombinationController *ECRightsDetailViewController::goodsCombinationController()
{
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
    model->status = status();
    model->indexPath = indexPath();
    model->types = types();
    setWindowTitle(QStringLiteral("售后详情"));
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->setRowHeight(ECRightsDetailStyle::kRowHeight);
    hideRefreshHeader();
}

void ECRightsDetailViewController::requestData()
{
    showLoading();
    QPointer<ECRightsDetailViewController> self(this);
    viewModel()->requestDetailSuccessBlock(
        [self](const ECRightsDetailModel &) {
            if (!self)
                return;
            self->hideLoading();
            self->refreshData();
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
    tableView()->reloadData();
    rightsDetailDataFillWithModel();
}

void ECRightsDetailViewController::rightsDetailDataFillWithModel()
{
    const ECRightsDetailModel &detail = viewModel()->rightsDetailModel();
    // A re-read may offer other operations (an entered return leaves 10 behind): the bar is
    // built anew from the case's list whenever that list changes.
    if (m_buttonsView && m_barOperations != detail.operationList()) {
        delete m_buttonsView.data();
        m_buttonsView = nullptr;
    }
    m_barOperations = detail.operationList();
    if (!m_buttonsView && !detail.operationList().isEmpty()) {
        QList<QNGeneralButtonsModel> buttons;
        for (const ECRightsOperationModel &operation : detail.operationList())
            buttons.append(QNGeneralButtonsModel::model(operation.name, QString::number(operation.operationType),
                                                        QNGeneralButtonTypeOutlined));
        QPointer<ECRightsDetailViewController> self(this);
        m_buttonsView = ECRightsDetailBottomBar::build(bottomBGView(), width(), buttons, [self](qsizetype position) {
            if (self)
                self->runOperationAt(position);
        });
    }
    m_bottomHeight = m_buttonsView ? ECRightsDetailBottomBar::height() : 0;
    layoutBottom();
    refreshFooter();
    refreshFlagButton();
}

void ECRightsDetailViewController::runOperationAt(qsizetype position)
{
    const QList<ECRightsOperationModel> &operations = viewModel()->rightsDetailModel().operationList();
    if (position < 0 || position >= operations.size())
        return;
    const ECRightsModel row = ECRightsModel::fromDetail(viewModel()->rightsDetailModel());
    QPointer<ECRightsDetailViewController> self(this);
    const bool handled = viewModel()->rightsOperationAction(
        row, operations.at(position).operationType,
        [self](quint64 portType, const QString &pageName, const QVariantMap &params) {
            if (self && portType == ECRightsOperationViewModel::PagePort)
                QNJumpVCViewModel::viewController(self, pageName, true, params);
        });
    if (!handled)
        rdvToast(QStringLiteral("暂不支持此功能"));
}

void ECRightsDetailViewController::layoutBottom()
{
    if (m_bottomBGView)
        m_bottomBGView->setVisible(m_bottomHeight > 0);
    ECRightsDetailBottomBar::layout(this, tableView(), m_bottomBGView, m_buttonsView, m_bottomHeight);
}

void ECRightsDetailViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottom();
}

void ECRightsDetailViewController::refreshFooter()
{
    const ECRightsDetailModel &detail = viewModel()->rightsDetailModel();
    const QString text = !detail.autoHandleText.isEmpty() ? detail.autoHandleText : detail.amountReturnFailReason;
    if (text.isEmpty()) {
        tableView()->setTableFooterView(nullptr);
        return;
    }
    if (!m_footerView) {
        m_footerView = new QWidget;
        m_footerLabel = new QLabel(m_footerView);
        m_footerLabel->setWordWrap(true);
        m_footerLabel->setFont(ECRightsDetailStyle::font(13));
        QPalette palette = m_footerLabel->palette();
        palette.setColor(QPalette::WindowText, ECRightsDetailStyle::theme(ECRightsDetailStyle::kGrey));
        m_footerLabel->setPalette(palette);
    }
    m_footerLabel->setText(text);
    const int w = tableView()->width() > 0 ? tableView()->width() : width();
    const int labelWidth = qMax(0, w - 2 * ECRightsDetailStyle::kMargin);
    const int labelHeight = m_footerLabel->heightForWidth(labelWidth) > 0 ? m_footerLabel->heightForWidth(labelWidth) : 20;
    m_footerLabel->setGeometry(ECRightsDetailStyle::kMargin, 10, labelWidth, labelHeight);
    m_footerView->resize(w, labelHeight + 20);
    tableView()->setTableFooterView(m_footerView);
    tableView()->setTableFooterViewHeight(labelHeight + 20);
    m_footerView->show();
}

void ECRightsDetailViewController::refreshFlagButton()
{
    if (!viewModel()->hasDetail())
        return;
    const qint64 rank = viewModel()->rightsDetailModel().flagRank;
    QPointer<ECRightsDetailViewController> self(this);
    QNBarButtonItem *item = nullptr;
    auto open = [self](QAbstractButton *) {
        if (self)
            self->intoSignViewController();
    };
    if (rank >= 1 && rank <= kRdvFlagImages.size()) {
        const QString image = kRdvFlagImages.at(int(rank - 1));
        item = UIBarButtonItem_Extension::itemWithImageName(image, image, open);
    } else {
        item = UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("标记"),
                                                        ECRightsDetailStyle::theme(ECRightsDetailStyle::kBlack), open);
    }
    QNNavigationViewController::setRightBarButtonItem(this, item);
}

void ECRightsDetailViewController::requestSuccessfulWithIconId(qint64 iconId, const QString &refuseText)
{
    ECRightsDetailModel &detail = viewModel()->rightsDetailModel();
    detail.flagRank = iconId;
    detail.flagContent = refuseText;
    refreshFlagButton();
}

void ECRightsDetailViewController::intoSignViewController()
{
    const ECRightsDetailModel &detail = viewModel()->rightsDetailModel();
    ECRightsDetailSignViewController::open(this, {detail.rightsId, detail.flagRank, detail.flagContent});
}

void ECRightsDetailViewController::operationCallback(const QVariantMap &params)
{
    const QString event = params.value(QStringLiteral("operationType")).toString();
    if (kRdvReloadEvents.contains(event)) {
        requestData();
        return;
    }
    if (event == QLatin1String("turnIntoOrders"))
        openOrder();
}

void ECRightsDetailViewController::openOrder()
{
    // Opened from the order detail: that order is right below.
    if (isEnterOrderDetail) {
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
            nav->popViewControllerAnimated(true);
        return;
    }
    const qint64 orderNo = viewModel()->rightsDetailModel().orderNo;
    if (orderNo == 0)
        return;
    QNJumpVCViewModel::viewController(this, QStringLiteral("ECOrderDetailController"), true,
                                      {{QStringLiteral("orderNo"), QString::number(orderNo)},
                                       {QStringLiteral("isEnterRightsDetail"), true}});
}

void ECRightsDetailViewController::rightsCombinationCell(ECRightsDetailCommonTableViewCell *,
                                                         const ECRightsDetailModel &data)
{
    ECTSGoodsCombinationController *pop = goodsCombinationController();
    pop->orderNo = QString::number(data.orderNo);
    pop->itemId = data.goods.orderItemId;
    pop->show();
}

void ECRightsDetailViewController::customMadeCell(ECRightsDetailCommonTableViewCell *, const ECRightsDetailModel &data)
{
    ECTSCustomMadeController *pop = customMadeController();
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
    QNCallManagerVC::call(data, this, nullptr);
}

void ECRightsDetailViewController::logisticsflowCellClickLabel(ECLogisticsflowCell *, const QNIndexPath &)
{
    openLogistics();
}

void ECRightsDetailViewController::openLogistics()
{
    const ECRightsDeliveryInfoModel &delivery = viewModel()->rightsDetailModel().deliveryInfo;
    if (delivery.deliveryNo.isEmpty())
        return;
    ECLogisticsflowController::Args args;
    args.deliveryNo = delivery.deliveryNo;
    args.deliveryCompanyCode = delivery.deliveryCompanyCode;
    args.deliveryCompanyName = delivery.deliveryCompany;
    args.isCityDelivery = delivery.deliveryType == ECRightsDeliveryInfoModel::CityDeliveryType;
    args.showDelivery = true;
    args.beginStar = true;
    ECLogisticsflowController::open(this, args);
}

int ECRightsDetailViewController::numberOfSectionsInTableView(QNTableView *)
{
    return viewModel()->numberOfSections();
}

int ECRightsDetailViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    if (section == 0)
        return viewModel()->hasDetail() ? 1 : 0;
    return int(viewModel()->keyValueSections().value(section - 1).size());
}

QNTableViewCell *ECRightsDetailViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    ECRightsDetailViewModel *model = viewModel();
    if (indexPath.section == 0) {
        ECRightsDetailCommonTableViewCell *cell = ECRightsDetailCommonTableViewCell::cellFromTableView(table);
        cell->setDelegate(this);
        cell->setShowOrderOp(showOpBtns);
        cell->setDetailModel(model->rightsDetailModel());
        return cell;
    }
    const QNCommonCellSection rows = model->keyValueSections().value(indexPath.section - 1);
    const QNCommonCellModelPtr row = rows.value(indexPath.row);
    const qint64 style = row ? row->style : 0;
    if (style == kRdvPictureStyle) {
        auto *cell = qobject_cast<ECECRighsDesImagesCell *>(
            table->dequeueReusableCellWithIdentifier(QStringLiteral("ECECRighsDesImagesCell")));
        if (!cell)
            cell = new ECECRighsDesImagesCell;
        cell->setDelegate(this);
        cell->setRowModel(row);
        cell->setImageUrls(model->reasonImageUrlList());
        return cell;
    }
    if (style == kRdvLogisticsStyle) {
        if (const std::optional<ECLogisticsModel> &step = model->logisticsModel()) {
            ECLogisticsflowCell *cell = ECLogisticsflowCell::cellFromTableView(table);
            cell->setIsShowArrow(true);
            cell->setDelegate(this);
            cell->setBaseModel(std::make_shared<ECLogisticsModel>(*step));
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
        cell->setTitle(row ? row->key() : QString());
        cell->setPrompt(row ? row->value : QString());
        QPointer<ECRightsDetailViewController> self(this);
        cell->promptBlock = [self](QPushButton *button) {
            if (!self)
                return;
            const QStringList lines = self->viewModel()->rightsDetailModel().returnGoodsDes;
            if (lines.isEmpty())
                return;
            const QPoint at = button->mapTo(self, QPoint(button->width() / 2, button->height()));
            self->desMonostratumController()->showToController(self, lines, at.y());
        };
        return cell;
    }
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    cell->setModel(row, indexPath.row, int(rows.size()));
    return cell;
}

double ECRightsDetailViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.section == 0)
        return ECRightsDetailCommonTableViewCell::cellHeightShowingOrder(showOpBtns);
    const QNCommonCellModelPtr row = viewModel()->keyValueSections().value(indexPath.section - 1).value(indexPath.row);
    if (!row)
        return 0;
    switch (row->style) {
    case kRdvPictureStyle:
        return ECRightsDetailStyle::kPictureRowHeight;
    case kRdvLogisticsStyle:
        return viewModel()->logisticsModel() ? ECRightsDetailStyle::kLogisticsStepHeight
                                             : ECRightsDetailStyle::kLogisticsRowHeight;
    case kRdvPromptStyle:
        return ECRightsDetailStyle::kPromptRowHeight;
    default:
        return row->cellHeight();
    }
}

double ECRightsDetailViewController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    return section == 0 ? ECRightsDetailStyle::kNoneHeight : ECRightsDetailStyle::kSpacerHeight;
}

double ECRightsDetailViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECRightsDetailStyle::kNoneHeight;
}

QWidget *ECRightsDetailViewController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    if (section == 0)
        return UIView_Extension::tableViewNoneSpaceView();
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECRightsDetailViewController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECRightsDetailViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = viewModel()->keyValueSections().value(indexPath.section - 1).value(indexPath.row);
    if (indexPath.section > 0 && row && row->style == kRdvLogisticsStyle && viewModel()->logisticsModel())
        openLogistics();
}
