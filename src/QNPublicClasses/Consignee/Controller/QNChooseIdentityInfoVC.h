#pragma once
// The page "身份信息": a customer's identities a page at a time, the one chosen before (or the
// default one) marked. A tap reports the tapped record through selectIdentityBlock and closes
// the page; the bottom button opens the add page on this page's view model and reloads the
// list after a successful add. Reachable by class name, with "customerWid", "productId",
// "productInstanceId" and "productVersionId" in its delivered parameters. GUI thread.

#include "QNConsigneeListController.h"
#include "QNChooseIdentityInfoViewModel.h"

#include <functional>
#include <memory>

class QNChooseIdentityInfoVC : public QNConsigneeListController
{
    Q_OBJECT
public:
    using SelectIdentityBlock = std::function<void(const QNChooseIdentityInfoModel &record)>;

    Q_INVOKABLE explicit QNChooseIdentityInfoVC(QWidget *parent = nullptr);
    QNChooseIdentityInfoVC(const QString &customerWid, const QString &productId, const QString &productInstanceId,
                           const QString &productVersionId, QWidget *parent = nullptr);
    QNChooseIdentityInfoVC(const QString &customerWid, const QString &productId, const QString &productInstanceId,
                           const QString &productVersionId, qint64 needAuthenticate, bool needUploadIdentity,
                           QWidget *parent = nullptr);
    QNChooseIdentityInfoVC(const QString &customerWid, const QString &productId, const QString &productInstanceId,
                           const QString &productVersionId, qint64 needAuthenticate, bool needUploadIdentity,
                           const QString &idCardId, QWidget *parent = nullptr);
    ~QNChooseIdentityInfoVC() override;

    QNChooseIdentityInfoViewModel *viewModel() override;
    void setSelectIdentityBlock(SelectIdentityBlock block) { m_selectIdentityBlock = std::move(block); }

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    QList<std::pair<const char *, QString *>> deliveredFields() override;
    void openAddPage() override;
    void showEmptyState(QNTableView *table) override;

private:

    std::unique_ptr<QNChooseIdentityInfoViewModel> m_viewModel;
    SelectIdentityBlock m_selectIdentityBlock;
};
