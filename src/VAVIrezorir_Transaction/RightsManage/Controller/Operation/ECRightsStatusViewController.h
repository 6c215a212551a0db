#pragma once
// "同意退款" / "拒绝退款" of a suit case: lists the case's goods with the related cases the
// server groups with it (the current one, the explanation, then the others), and lets the
// merchant handle the current case alone or the whole group; the refuse page takes a reason
// (at most 200 characters, an empty one allowed). After a successful operation it tells the
// after-sale list and detail pages below ("batchRightsHandleOne" / "batchRightsHandleAll") and
// goes back. A failed group query leaves the page empty without a bar; a failed operation
// keeps the page with its input.
//
// Opened by class name from the operation dispatcher with "rightsStatus" (1 agree, 2 refuse),
// "rightsId", "orderNo", "agreeTitle" or "statusString" and "refundString", "rightsModel",
// "status" and "types": only those declared keys are read. Owns its view model; request
// completions do nothing once the page has gone. GUI thread.

#include "ECStoreContext.h"
#include "ECRightsModel.h"
#include "ECRightsStatusViewModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNGeneralButtonsView.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECOrderAlertNoticeView;
class ECRightsStatusFooterView;
class ECRightsStatusHeaderView;

class ECRightsStatusViewController : public QNBaseGeneralTableController
{
    Q_OBJECT

public:
    static constexpr quint64 AgreePage = 1;
    static constexpr quint64 RefusePage = 2;

    struct Args
    {
        quint64 rightsStatus = 0;
        qint64 rightsId = 0;
        qint64 orderNo = 0;
        std::optional<ECRightsModel> rightsModel;
        QVariant status;
        QVariant types;
        QString agreeTitle;
        QString statusString;
        QString refundString;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECRightsStatusViewController(QWidget *parent = nullptr);
    ~ECRightsStatusViewController() override;

    quint64 rightsStatus = 0;
    qint64 rightsId = 0;
    qint64 orderNo = 0;
    std::optional<ECRightsModel> rightsModel;
    QVariant status;
    QVariant types;
    QString agreeTitle;
    QString statusString;
    QString refundString;

    ECRightsStatusViewModel *viewModel() override;
    ECRightsStatusHeaderView *headerView();
    ECRightsStatusFooterView *footerView();
    ECOrderAlertNoticeView *alertNoticeView();
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }

    void setUp();
    void requestData();
    void refreshData();
    void addBottomView();
    void loadNoticeMessage();
    void buttonAction(qint64 operationType);
    void actionSuccessEvent();
    void actionBatchSuccessEvent();
    void tableHeaderBeginRefreshing() override {}

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) override {}

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBottom();
    void sendEvent(const QString &operationType);
    // The refuse page's footer with the case's texts and the notice known so far.
    void showRefuseFooter();
    QString reasonText() const;

    std::unique_ptr<ECRightsStatusViewModel> m_viewModel;
    ECRightsStatusHeaderView *m_headerView = nullptr;
    ECRightsStatusFooterView *m_footerView = nullptr;
    ECOrderAlertNoticeView *m_alertNoticeView = nullptr;
    QWidget *m_noticeContainer = nullptr;
    QPointer<QWidget> m_bottomBGView;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    int m_bottomHeight = 0;
    bool m_loaded = false;
    ECStoreContext m_store; // handed in the Args
};
