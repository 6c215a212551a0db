#pragma once
#include "QNMWBPublicNoticeDetailController.h"
// One announcement list page: the announcements of one type as cards, paged with
// pull-to-refresh and load-more, "暂无公告" when there are none. Tapping a card hands the
// detail page's Args to pushDetailBlock; the list pushes nothing itself.
// GUI thread; owned by the announcement page.

#include "QNBaseGeneralTableController.h"
#include "QNMWBPublicNoticeViewModel.h"

#include <QVariantMap>
#include <functional>
#include <memory>

class QNMWBPublicNoticeController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using PushBlock = std::function<void(const QNMWBPublicNoticeDetailController::Args &detail)>;

    QNMWBPublicNoticeController(const QString &annType, PushBlock pushDetailBlock, QWidget *parent = nullptr);
    ~QNMWBPublicNoticeController() override;

    QNMWBPublicNoticeViewModel *viewModel() override;
    PushBlock pushDetailBlock;

    QString noDataShowDetailContent() override { return QStringLiteral("暂无公告"); }
    QPixmap noDataShowImage() override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<QNMWBPublicNoticeViewModel> m_viewModel;
};
