#include "QNChooseIdentityInfoVC.h"

#include "PZButton.h"
#include "QNAddIdentityInfoVC.h"
#include "QNChooseIdentityInfoTVCell.h"
#include "QNConsigneeStyle.h"
#include "QNDeliverParams.h"
#include "QNDispatch.h"
#include "QNNavigationViewController.h"
#include "UIColor_PZ.h"
#include "UIView_PZ.h"

#include <QPointer>

namespace {
// Delivered parameters (from a route or an opener) may set only these fields.
void applyIdentityDeliveredParams(QObject *page, QNChooseIdentityInfoViewModel *vm)
{
    const std::optional<QVariantMap> params = QNDeliverParams::qnDeliverParams(page);
    if (!params)
        return;
    const std::pair<const char *, QString *> fields[] = {{"customerWid", &vm->customerWid},
                                                         {"productId", &vm->productId},
                                                         {"productInstanceId", &vm->productInstanceId},
                                                         {"productVersionId", &vm->productVersionId}};
    for (const auto &[key, field] : fields) {
        const auto it = params->constFind(QString::fromLatin1(key));
        if (it != params->cend())
            *field = it->toString();
    }
}
} // namespace

QNChooseIdentityInfoVC::QNChooseIdentityInfoVC(QWidget *parent) : QNBaseGeneralTableController(0, parent)
{
    setWindowTitle(QStringLiteral("身份信息"));
}

QNChooseIdentityInfoVC::QNChooseIdentityInfoVC(const QString &customerWid, const QString &productId,
                                               const QString &productInstanceId, const QString &productVersionId,
                                               QWidget *parent)
    : QNChooseIdentityInfoVC(customerWid, productId, productInstanceId, productVersionId, 2, false, parent)
{
}

QNChooseIdentityInfoVC::QNChooseIdentityInfoVC(const QString &customerWid, const QString &productId,
                                               const QString &productInstanceId, const QString &productVersionId,
                                               qint64 needAuthenticate, bool needUploadIdentity, QWidget *parent)
    : QNChooseIdentityInfoVC(customerWid, productId, productInstanceId, productVersionId, needAuthenticate,
                             needUploadIdentity, QString(), parent)
{
}

QNChooseIdentityInfoVC::QNChooseIdentityInfoVC(const QString &customerWid, const QString &productId,
                                               const QString &productInstanceId, const QString &productVersionId,
                                               qint64 needAuthenticate, bool needUploadIdentity,
                                               const QString &idCardId, QWidget *parent)
    : QNChooseIdentityInfoVC(parent)
{
    QNChooseIdentityInfoViewModel *vm = viewModel();
    vm->idCardId = idCardId;
    vm->needAuthenticate = needAuthenticate;
    vm->needPicture = needUploadIdentity;
    vm->customerWid = customerWid;
    vm->productId = productId;
    vm->productInstanceId = productInstanceId;
    vm->productVersionId = productVersionId;
}

QNChooseIdentityInfoVC::~QNChooseIdentityInfoVC() = default;

QNChooseIdentityInfoViewModel *QNChooseIdentityInfoVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNChooseIdentityInfoViewModel>(this);
    return m_viewModel.get();
}

void QNChooseIdentityInfoVC::viewDidLoad()
{
    // Before the base starts the first refresh, so that request already carries them.
    applyIdentityDeliveredParams(this, viewModel());
    QNBaseGeneralTableController::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(UIColor_PZ::shex(QString::fromLatin1(QNConsigneeStyle::kPageBackground))));
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::white);
    UIView_PZ::setBackgroundColor(table, QBrush(UIColor_PZ::shex(QString::fromLatin1(QNConsigneeStyle::kPageBackground))));

    QPointer<QNChooseIdentityInfoVC> self(this);
    m_bottomView = PZButton::bottomButtonView(QStringLiteral("新增身份信息"), [self](PZButton *, int) {
        if (self)
            self->openAddPage();
    });
    m_bottomView->setParent(this);
    m_bottomView->show();
    layoutBottomView();
}

void QNChooseIdentityInfoVC::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottomView();
}

void QNChooseIdentityInfoVC::layoutBottomView()
{
    if (!m_bottomView)
        return;
    const QRectF bar = PZButton::frameOf(m_bottomView);
    const int barHeight = bar.height() > 0 ? qRound(bar.height()) : m_bottomView->height();
    m_bottomView->setGeometry(0, height() - barHeight, width(), barHeight);
    m_bottomView->raise();
}

void QNChooseIdentityInfoVC::openAddPage()
{
    auto *add = new QNAddIdentityInfoVC(viewModel());
    QPointer<QNChooseIdentityInfoVC> self(this);
    add->setDidAddIdentityInfoBlock([self](const QNChooseIdentityInfoModel &) {
        if (self)
            self->tableHeaderBeginRefreshing();
    });
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->pushViewController(add, true);
    else
        delete add;
}

int QNChooseIdentityInfoVC::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *QNChooseIdentityInfoVC::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                       const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<QNChooseIdentityInfoTVCell>(table);
    const QNChooseIdentityInfoModelPtr record = viewModel()->identityAt(indexPath.row);
    if (record)
        cell->updateWithIdentityInfoModel(*record, record == viewModel()->selectedMode);
    return cell;
}

double QNChooseIdentityInfoVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return QNConsigneeStyle::kIdentityRowHeight;
}

void QNChooseIdentityInfoVC::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const QNChooseIdentityInfoModelPtr record = viewModel()->identityAt(indexPath.row);
    if (!record)
        return;
    viewModel()->selectedMode = record;
    table->reloadData();
    // Copied first: the block may close pages and the list with them.
    const QNChooseIdentityInfoModel chosen = *record;
    if (m_selectIdentityBlock)
        m_selectIdentityBlock(chosen);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

void QNChooseIdentityInfoVC::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    // Queued after the base's own finishing step, which ran the table's generic empty state:
    // this page shows its own in its place.
    QNDispatch::async(this, [this] {
        QNTableView *table = tableView();
        table->setEmptyDataSetSource(nullptr);
        table->setEmptyDataSetDelegate(nullptr);
        table->reloadEmptyDataSet();
        if (viewModel()->dataList().isEmpty()) {
            UIView_PZ::showEmptyViewWithTitle(table, QStringLiteral("还没有身份信息诶"), PZEmptyStatusToTop::top120);
            if (m_bottomView)
                m_bottomView->raise();
        } else {
            UIView_PZ::hideEmptyView(table);
        }
    });
}
