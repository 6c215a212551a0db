#include "ECSettlementAddIDCardViewController.h"

#include "CTMediator.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECSettlementAddIDCardInfoCell.h"
#include "ECSettlementAddIDCardPhotoCell.h"
#include "ECSettlementIDCardInfoModel.h"
#include "ECSettlementStyle.h"
#include "QNAlertView.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "UIView_ShadowPath.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kAicBarHeight = 60;
constexpr int kAicNotchExtra = 34;
constexpr int kAicPhotoHeaderHeight = 50;
constexpr int kAicButtonSide = 15;
constexpr int kAicButtonTop = 10;
constexpr int kAicButtonHeight = 40;
} // namespace

ECSettlementAddIDCardViewController::ECSettlementAddIDCardViewController(QWidget *parent)
    : QNBaseTableViewController(0, parent)
{
}

ECSettlementAddIDCardViewController::~ECSettlementAddIDCardViewController() = default;

ECSettlementAddIDCardViewController *ECSettlementAddIDCardViewController::open(QWidget *from, const Args &args,
                                                                               bool animated)
{
    return qnOpenPage<ECSettlementAddIDCardViewController>(from, args, animated);
}

ECSettlementAddIDCardViewController::Args ECSettlementAddIDCardViewController::fromVariantMap(const QVariantMap &params,
                                                                                              QStringList *taken)
{
    Args args;
    // Only an in-app block of the settlement's hand-back type (or a mediator block) is taken.
    const QVariant block = params.value(QStringLiteral("didSuccessAddIDCardBlock"));
    bool took = false;
    if (block.metaType() == QMetaType::fromType<ECSettlementIDCardHandBack>()) {
        args.didSuccessAddIDCardBlock = block.value<ECSettlementIDCardHandBack>();
        took = true;
    } else if (block.metaType() == QMetaType::fromType<CTMediatorBlock>()) {
        if (const auto mediatorBlock = block.value<CTMediatorBlock>())
            args.didSuccessAddIDCardBlock = [mediatorBlock](const QVariantMap &handBack) { mediatorBlock(handBack); };
        took = true;
    }
    if (taken)
        *taken = took ? QStringList{QStringLiteral("didSuccessAddIDCardBlock")} : QStringList();
    return args;
}

QStringList ECSettlementAddIDCardViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

ECSettlementAddIDCardViewModel *ECSettlementAddIDCardViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSettlementAddIDCardViewModel>(this);
    return m_viewModel.get();
}

void ECSettlementAddIDCardViewController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("新增身份证信息"));
    addBottomView();
    tableView()->setSeparatorColor(Qt::transparent);
    viewModel()->readyForDataSource();
    layoutPage();
    tableView()->reloadData();
}

void ECSettlementAddIDCardViewController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->show();
}

void ECSettlementAddIDCardViewController::addBottomView()
{
    m_bottomView = new QWidget(this);
    m_bottomView->setObjectName(QStringLiteral("addIDCardBottom"));
    ECSettlementStyle::setBackground(m_bottomView, ECSettlementStyle::hex(ECSettlementStyle::kWhite));
    m_bottomView->setAutoFillBackground(true);
    m_confirmButton = new QPushButton(QStringLiteral("确认"), m_bottomView);
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    m_confirmButton->setFont(ECSettlementStyle::systemFont(18));
    const QColor main = ECSettlementStyle::theme(ECSettlementStyle::kMainColorId);
    m_confirmButton->setStyleSheet(QStringLiteral("QPushButton{border:none;border-radius:20px;background:%1;color:white;}")
                                       .arg(main.name()));
    connect(m_confirmButton, &QPushButton::clicked, this,
            &ECSettlementAddIDCardViewController::handleClickConfirmButtonAction);
    m_bottomHeight = kAicBarHeight + (hasBottomSafeArea() ? kAicNotchExtra : 0);
    m_bottomView->show();
}

void ECSettlementAddIDCardViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    layoutPage();
}

void ECSettlementAddIDCardViewController::layoutPage()
{
    if (!m_bottomView)
        return;
    const int w = width();
    const int h = height();
    m_bottomView->setGeometry(0, h - m_bottomHeight, w, m_bottomHeight);
    m_confirmButton->setGeometry(kAicButtonSide, kAicButtonTop, qMax(0, w - 2 * kAicButtonSide), kAicButtonHeight);
    tableView()->setGeometry(0, 0, w, qMax(0, h - m_bottomHeight));
    m_bottomView->raise();
    // The shadow's outline is the bar's size when cast: cast it again at the size it now has.
    UIView_ShadowPath::shadowPathWith(m_bottomView, ECSettlementStyle::hex(ECSettlementStyle::kIDCardBottomShadowHex), 0.1, 10,
                                      ECShadowSide::Top, 5);
}

int ECSettlementAddIDCardViewController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->sections().size());
}

int ECSettlementAddIDCardViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const auto &sections = viewModel()->sections();
    return section >= 0 && section < sections.size() ? int(sections.at(section).size()) : 0;
}

QNTableViewCell *ECSettlementAddIDCardViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                    const QNIndexPath &indexPath)
{
    const auto &sections = viewModel()->sections();
    const auto row = sections.value(indexPath.section).value(indexPath.row);
    QNBaseTableViewCell *cell = nullptr;
    if (row && row->cellClassName == QLatin1String("ECSettlementAddIDCardInfoCell"))
        cell = QNBaseTableViewCell::cellFromTableView<ECSettlementAddIDCardInfoCell>(tableView);
    else
        cell = QNBaseTableViewCell::cellFromTableView<ECSettlementAddIDCardPhotoCell>(tableView);
    cell->setBaseModel(row);
    return cell;
}

double ECSettlementAddIDCardViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto row = viewModel()->sections().value(indexPath.section).value(indexPath.row);
    return row ? row->cellHeight : 0;
}

double ECSettlementAddIDCardViewController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    return section == 1 ? kAicPhotoHeaderHeight : 0;
}

QWidget *ECSettlementAddIDCardViewController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    if (section != 1)
        return nullptr;
    const int w = tableView()->width() > 0 ? tableView()->width() : width();
    auto *header = new QWidget;
    header->resize(w, kAicPhotoHeaderHeight);
    ECSettlementStyle::setBackground(header, ECSettlementStyle::hex(ECSettlementStyle::kWhite));
    header->setAutoFillBackground(true);
    auto *title = new QLabel(QStringLiteral("身份证正反面照片(选填)"), header);
    title->setObjectName(QStringLiteral("photoHeaderTitle"));
    title->setFont(ECSettlementStyle::systemFont(15));
    title->setGeometry(15, 0, qMax(0, w - 30), kAicPhotoHeaderHeight);
    return header;
}

void ECSettlementAddIDCardViewController::commitTextRow()
{
    for (auto *cell : tableView()->findChildren<ECSettlementAddIDCardInfoCell *>()) {
        if (cell->isVisible())
            cell->commitEditing();
    }
}

void ECSettlementAddIDCardViewController::checkParamsWithComfirmBlock(std::function<void(bool)> block)
{
    commitTextRow();
    const QString message = viewModel()->checkMessage();
    if (!message.isEmpty()) {
        QNSVP::showSVPWithType(2, message, 2, true, {});
        if (block)
            block(false);
        return;
    }
    QNAlertView::ask(
        [block](int index) {
            if (block)
                block(index == 1);
        },
        QStringLiteral("请确认身份证信息"), viewModel()->confirmationText(), QStringLiteral("取消"),
        {QStringLiteral("确定")});
}

void ECSettlementAddIDCardViewController::handleClickConfirmButtonAction()
{
    if (m_submitting)
        return;
    QPointer<ECSettlementAddIDCardViewController> self(this);
    checkParamsWithComfirmBlock([self](bool confirmed) {
        if (self && confirmed)
            self->submitData();
    });
}

void ECSettlementAddIDCardViewController::submitData()
{
    if (m_submitting)
        return;
    m_submitting = true;
    showLoading();
    ECSettlementAddIDCardViewModel *model = viewModel();
    model->customerWid = ECOpenBillGoodsSingleton::hasInstance() ? ECOpenBillGoodsSingleton::shareInstance()->customerWid() : 0;
    QPointer<ECSettlementAddIDCardViewController> self(this);
    model->requestSubmitUserIDCardWithSuccessBlock(
        [self](const QVariantMap &handBack) {
            if (!self)
                return;
            self->m_submitting = false;
            self->hideLoading();
            if (self->m_didSuccessAddIDCardBlock)
                self->m_didSuccessAddIDCardBlock(handBack);
            // The hand-back may already have taken this page off the stack.
            if (!self)
                return;
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self)) {
                if (nav->topViewController() == self)
                    nav->popViewControllerAnimated(true);
            }
        },
        [self] {
            if (!self)
                return;
            self->m_submitting = false;
            self->hideLoading();
        });
}

void ECSettlementAddIDCardViewController::operationCallback(const QVariantMap &params)
{
    if (params.value(QStringLiteral("type")).toString() != QLatin1String("uploadImage"))
        return;
    const auto row = params.value(QStringLiteral("model")).value<ECSettlementAddIDCardAdaptCellModelPtr>();
    const QImage image = params.value(QStringLiteral("image")).value<QImage>();
    if (!row || image.isNull())
        return;
    uploadImage(image, row);
}

void ECSettlementAddIDCardViewController::uploadImage(const QImage &image, const ECSettlementAddIDCardAdaptCellModelPtr &row)
{
    showLoading();
    QPointer<ECSettlementAddIDCardViewController> self(this);
    viewModel()->requesetUploadSingleImage(
        image,
        [self, row](const QString &url) {
            if (!self)
                return;
            self->hideLoading();
            row->waterMarkImageUrl = url;
            self->tableView()->reloadData();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            QNSVP::showSVPWithType(2, message, 2, true, {});
        });
}

#include "moc_ECSettlementAddIDCardViewController.cpp"
