#pragma once
// The page of one community group-buy activity as its group leader sees it: a countdown bar (to
// the start, or to the end while it runs; none once over), the activity's information rows in
// groups (a long one folded until unfolded), the settings row (buyer information, the automatic
// goods switch), its goods, each of which the leader chooses for the solitaire or takes out, and
// a bottom panel with the automatic solitaire's check button and the operations the server
// offers (reminder, view, start the solitaire).
// Results that change the opening list's row are sent back to it with the activity's id.
// Opened typed from the list, or by class name ("activityId", "title", "type") from the router
// and the reminder link. Owns its view models and countdown. GUI thread.

#include "ECGroupBuyActivityDetailViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QList>
#include <QPointer>
#include <QUrl>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class ECGroupBuyActivityDetailTimeDownView;
class ECGroupBuyEventCalendarViewModel;
class ECGroupBuyShareController;
class ECGroupBuyUpdateAttentionViewModel;
class ECStatisticsDesMonostratumController;
class QAbstractButton;
class QNGeneralButtonsView;
class QNTimeCountDown;
class QPushButton;

class ECGroupBuyActivityDetailController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        ECStoreContext store;
        QString activityId;
        QString title;
        quint64 type = 0; // the opening list's tab
    };
    static ECGroupBuyActivityDetailController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    Q_INVOKABLE explicit ECGroupBuyActivityDetailController(QWidget *parent = nullptr);
    ~ECGroupBuyActivityDetailController() override;
    void setArgs(const Args &args);

    ECGroupBuyActivityDetailViewModel *viewModel() override;
    ECGroupBuyEventCalendarViewModel *eventCalendarViewModel();
    ECGroupBuyUpdateAttentionViewModel *updateAttentionViewModel();

    void loadInitData();
    void loadActiveDetailRequest();
    void loadActiveGoodsListRequest(bool isHeader);
    void opBtnsAction(quint64 code);

    // What the page shows, for the tests and the walk.
    // The countdown bar (40 high, at the top) while the activity has not ended; none otherwise.
    QWidget *countDownContainer() const { return m_countDownContainer; }
    ECGroupBuyActivityDetailTimeDownView *timeDownHeaderView() const { return m_timeDownHeaderView; }
    QWidget *bottomBGView() const { return m_bottomBGView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    // The bar's buttons in the record's order.
    QList<QAbstractButton *> operationButtons() const;
    ECStatisticsDesMonostratumController *desMonostratumController();
    // The web detail opens only https pages of these hosts (a leading dot admits subdomains).
    static bool isAllowedWebDetail(const QUrl &url);
    // The automatic solitaire's check button of the bottom panel; none without a panel.
    QPushButton *initiateButton() const { return m_initiateButton; }
    QString goodsHeaderText() const;
    QString infoText() const;
    // The settings row: the buyer information asked for, "已设置N项".
    QString settingText() const;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableHeaderBeginRefreshing() override;
    void tableViewDidTriggerFooterRefresh() override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void hiddeaAllLoad();
    void addSubView();
    int addCountDownViewHeader();
    void showCountDown();
    int addBottomView();
    void requestUpdateGoodsModel(const QString &goodsId);
    void clickInitiate();
    void requestAutoGoodStatus(bool wanted);
    void initiateSolitaireRequest(quint64 code);
    void refreshOrderList(quint64 code);
    void showEventCalendar(bool add);
    void updateAttention(bool add);
    void showShare();
    void reloadDataWith(const QString &goodsId);
    void desBtnAction(QWidget *button, const QStringList &descriptionDes);

    Args m_args;
    bool m_loadActiveDetail = false;
    bool m_loadActiveGoodsList = false;
    bool m_isSolitaire = false;
    std::unique_ptr<ECGroupBuyActivityDetailViewModel> m_viewModel;
    ECGroupBuyEventCalendarViewModel *m_eventCalendarViewModel = nullptr;
    std::unique_ptr<ECGroupBuyUpdateAttentionViewModel> m_updateAttentionViewModel;
    QNTimeCountDown *m_timeCountDown = nullptr;
    QWidget *m_countDownContainer = nullptr;
    ECGroupBuyActivityDetailTimeDownView *m_timeDownHeaderView = nullptr;
    ECStatisticsDesMonostratumController *m_desMonostratumController = nullptr;
    QWidget *m_bottomBGView = nullptr;
    QNGeneralButtonsView *m_buttonsView = nullptr;
    QPointer<ECGroupBuyShareController> m_shareSheet;
    QPushButton *m_initiateButton = nullptr;
    int m_topHeight = 0;
    int m_bottomHeight = 0;
};
