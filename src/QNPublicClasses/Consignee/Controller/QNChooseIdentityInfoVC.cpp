#include "QNChooseIdentityInfoVC.h"

#include "QNAddIdentityInfoVC.h"
#include "QNChooseIdentityInfoTVCell.h"
#include "QNConsigneeStyle.h"
#include "QNNavigationViewController.h"
#include "UIView_PZ.h"

#include <QPointer>

QNChooseIdentityInfoVC::QNChooseIdentityInfoVC(QWidget *parent)
    : QNConsigneeListController(QStringLiteral("身份信息"), QStringLiteral("新增身份信息"), parent)
{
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
    closeAfterChoice();
}

QList<std::pair<const char *, QString *>> QNChooseIdentityInfoVC::deliveredFields()
{
    QNChooseIdentityInfoViewModel *vm = viewModel();
    return {{"customerWid", &vm->customerWid},
            {"productId", &vm->productId},
            {"productInstanceId", &vm->productInstanceId},
            {"productVersionId", &vm->productVersionId}};
}

void QNChooseIdentityInfoVC::showEmptyState(QNTableView *table)
{
    UIView_PZ::showEmptyViewWithTitle(table, QStringLiteral("还没有身份信息诶"), PZEmptyStatusToTop::top120);
}

#include "moc_QNChooseIdentityInfoVC.cpp"
