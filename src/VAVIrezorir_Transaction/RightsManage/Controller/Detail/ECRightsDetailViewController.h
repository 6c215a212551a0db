#pragma once
// The after-sale detail page "售后详情": one case read from the server, drawn as the summary cell,
// the case's key/value groups (plain and foldable rows, the picture row, the return-logistics
// row with its latest step or "暂无物流信息", the returned-goods row with its explanation), a
// note under the table (the automatic-handling notice or the refund failure), the flag button
// in the navigation bar and, when the case offers operations, the bottom bar of the operations
// the user's codes keep. A tapped operation goes through the after-sale operation flow of its
// view model: a page to open gets the page's own status, types and row, a confirmed request is
// sent, the case read again and the after-sale list below told ("listRefreshOneItem").
//
// Opened by class name (the order detail with "rightsId" and "isEnterOrderDetail", the router's
// "rightDetail", the exchange detail, the after-sale list with "rightsModel", "status", "types"
// and "indexPath", the guide pages with "showOpBtns" false): only those declared keys are read.
// Pages above it reach it through operationCallback ("refuseRights", "batchRightsHandleOne",
// "batchRightsHandleAll" read the case again, "commomRefresh" too when it names this case;
// "turnIntoOrders" opens the case's order). Owns its view model and pop-ups; request
// completions do nothing once the page has gone. GUI thread.

#include "ECECRighsDesImagesCell.h"
#include "ECLogisticsflowCell.h"
#include "ECRightsDetailCommonTableViewCell.h"
#include "ECRightsDetailArgs.h"
#include "ECRightsModel.h"
#include "ECRightsDetailViewModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNGeneralButtonsView.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECTSCustomMadeController;
class QNCommonFoldCell;
class ECTSGoodsCombinationController;
class ECStatisticsDesMonostratumController;
class QLabel;

class ECRightsDetailViewController : public QNBaseGeneralTableController,
                                     public ECRightsDetailCommonTableViewCellDelegate,
                                     public ECRighsDesImagesCellDelegate,
                                     public ECLogisticsflowCellDelegate
{
    Q_OBJECT

public:
    using Args = ECRightsDetailArgs;
    static ECRightsDetailViewController *open(QWidget *from, const Args &args, bool animated = true);
    // Installs open() as QNPageEntry<Args>'s opener; called when the module registers.
    static void registerEntry();
    // The by-name openers' keys: "rightsId", "rightsModel", "status", "types", "indexPath",
    // "showOpBtns", "isEnterOrderDetail".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECRightsDetailViewController(QWidget *parent = nullptr);
    ~ECRightsDetailViewController() override;

    QString rightsId;
    bool showOpBtns = true;
    bool isEnterOrderDetail = false;
    // Defaults as the page reads them: an empty row, status and types 0, row 0 of section 0.
    ECRightsModel rightsModel() const { return m_rightsModel.value_or(ECRightsModel()); }
    // The list's fresh record of this page's case (the list calls it by name after a re-read);
    // another case's record is ignored.
    Q_INVOKABLE void setRightsModel(const ECRightsModel &rightsModel);
    QVariant status() const;
    QVariant types() const;
    QNIndexPath indexPath() const { return m_indexPath.value_or(QNIndexPath{0, 0}); }

    ECRightsDetailViewModel *viewModel() override;
    QWidget *bottomBGView();
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    QLabel *footerLabel() const { return m_footerLabel; }
    QWidget *spaceView();
    ECTSGoodsCombinationController *goodsCombinationController();
    ECStatisticsDesMonostratumController *desMonostratumController();
    ECTSCustomMadeController *customMadeController();

    // The one trace cell that measures the return-logistics row.
    ECLogisticsflowCell *logisticsflowCell();
    QWidget *footerView() const { return m_footerView; }

    void setUp();
    void requestData();
    void refreshData();
    void rightsDetailDataFillWithModel();
    void refreshFooterViewWithModel();
    void addBarButtonItemWithFlagRank(qint64 flagRank);
    // The flag page's report of a saved flag.
    Q_INVOKABLE void requestSuccessfulWithIconId(qint64 iconId, const QString &refuseText);
    void intoSignViewController();
    // A bar button: the operation flow prepares `operationType` for the case.
    void buttonHandleActionWithOperationType(qint64 operationType);
    // What the flow answered: 1 opens `pushVCName`, 0 sends the confirmed operation.
    void operationActionWithPortType(quint64 portType, const QString &pushVCName, QVariantMap params,
                                     qint64 operationType);
    void operationActionWithOperationType(qint64 operationType);
    // Reads the case again after an operation the page sent, then tells the list.
    void requestDataAgain();
    // Tells the after-sale list below: one row (the page's rightsModel) or all of them.
    void refreshListAllItem(bool all);
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    void turnIntoOrders();
    // Whether the signed-in user holds `code`: each ";"-joined part as one whole code; an
    // empty code is held.
    static bool hasAuthCode(const QString &code);
    void tableHeaderBeginRefreshing() override {}

    // Cell delegates.
    void rightsCombinationCell(ECRightsDetailCommonTableViewCell *cell, const ECRightsDetailModel &data) override;
    void customMadeCell(ECRightsDetailCommonTableViewCell *cell, const ECRightsDetailModel &data) override;
    void desImagesCell(ECECRighsDesImagesCell *cell, const QStringList &imageUrls, qint32 index) override;
    // The step's phone number dials; the step's text opens the return shipment's trace.
    void logisticsflowCellClickString(ECLogisticsflowCell *cell, const QString &data, const QNIndexPath &indexPath) override;
    void logisticsflowCellClickLabel(ECLogisticsflowCell *cell, const QNIndexPath &indexPath) override;
    // The trace row opens the order's trace only for a step with a waybill number.
    bool logisticsIsLink();
    void openLogistics();

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBottom();
    // Reads the case; `tellList` also updates its row in the list below.
    void loadDetail(bool tellList);
    double foldRowHeight(const QNCommonCellModelPtr &row);

    std::unique_ptr<ECRightsDetailViewModel> m_viewModel;
    std::optional<ECRightsModel> m_rightsModel;
    QVariant m_status;
    QVariant m_types;
    std::optional<QNIndexPath> m_indexPath;
    QPointer<QWidget> m_bottomBGView;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    int m_bottomHeight = 0;
    QPointer<QWidget> m_footerView; // the table owns it once set
    QPointer<QLabel> m_footerLabel;
    std::unique_ptr<ECLogisticsflowCell> m_logisticsflowCell;
    std::unique_ptr<QNCommonFoldCell> m_measureFoldCell;
    QPointer<ECTSGoodsCombinationController> m_goodsCombinationController;
    QPointer<ECStatisticsDesMonostratumController> m_desMonostratumController;
    QPointer<ECTSCustomMadeController> m_customMadeController;
};
