#pragma once
// "内容素材": the paged list of materials, one card per section. It loads only when a host asks
// (reloadTableView) or the user pulls, except when opened from a share page of another module
// ("viewModel.isFromShare" true), which loads at once with the preset "viewModel.queryParameter".
// It answers every card event: collect or uncollect, unfold, the media preview, the linked
// goods or activity page and the share (after the album check, behind the loading indicator).
//
// Hosts: the library's home page and the keyword search page embed it as a child page and set
// the view model's queryParameter before each reload; the home page also takes the screening
// and sort options of each first-page load through getDataSourceBlock. Pages of other modules
// push it by class name; only the three key paths declared below reach its view model.
//
// Owns its view model and, through it, the materials shown. Card blocks and request answers
// hold the page weakly. GUI thread.

#include "ECMContentMaterialMediaListItemModel.h"
#include "ECStoreContext.h"
#include "ECMContentMaterialOrderByListItemModel.h"
#include "ECMContentMaterialViewModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNLatestRequest.h"

#include <QList>

#include <functional>
#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECMContentMaterialVC : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)
public:
    // What the mediator, router and push entries may hand over by name, a field per key (the
    // view model's, under "viewModel."); a field left empty keeps the page's own default.
    struct Args
    {
        std::optional<QVariantMap> queryParameter; // "viewModel.queryParameter"
        std::optional<qint64> cyclicQuestId; // "viewModel.cyclicQuestId"
        std::optional<bool> isFromShare; // "viewModel.isFromShare"
        std::optional<ECStoreContext> store;
    };
    static ECMContentMaterialVC *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the list works for (its view model's), handed by its opener.
    const ECStoreContext &store() { return viewModel()->store; }
    void setStore(const ECStoreContext &store) { viewModel()->store = store; }

    using DataSourceBlock = std::function<void(const QList<ECMContentMaterialMediaListItemModelPtr> &mediaList,
                                               const QList<ECMContentMaterialOrderByListItemModelPtr> &orderByList)>;

    Q_INVOKABLE explicit ECMContentMaterialVC(QWidget *parent = nullptr);
    ~ECMContentMaterialVC() override;

    ECMContentMaterialViewModel *viewModel() override;
    QObject *viewModelObject() { return viewModel(); }

    // Set by the home page: the options of the latest successful answer after each first-page
    // load, also after a failed one.
    DataSourceBlock getDataSourceBlock;

    // The one way a host starts a load: the first page, with the query in force.
    void reloadTableView();
    // Every row removed and the table redrawn; a load still on its way is dropped when it lands.
    void removeAllRows();

    // Card events, each on the material alone.
    void handleClickCollectionBtnLogicWithItemModel(const ECMContentMaterialListItemModelPtr &itemModel,
                                                    const QNIndexPath &indexPath);
    void handleClickActivityLogicWithItemModel(const ECMContentMaterialListItemModelPtr &itemModel,
                                               const QNIndexPath &indexPath);
    void handleClickShareBtnLogicWithItemModel(const ECMContentMaterialListItemModelPtr &itemModel,
                                               const QNIndexPath &indexPath);
    void gotoImagePickerControllerWithModel(const ECMContentMaterialListItemModelPtr &itemModel, qint64 selectIndex);

    // The base's automatic first load is switched off: hosts start loads themselves.
    void tableHeaderBeginRefreshing() override;
    void loadData(bool isHeader) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;
    QString noDataShowDetailContent() override;

    // Table answers: one section per material, one row each.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // A card in view whose material came again with the same content (a refresh answering what
    // is shown) keeps its widgets and takes the new record.
    bool tableViewKeepsCellForRowAtIndexPath(QNTableView *tableView, QNTableViewCell *cell,
                                             const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    void createUI();
    void shareAfterAlbumCheck(const ECMContentMaterialListItemModelPtr &itemModel, const QNIndexPath &indexPath);

    std::unique_ptr<ECMContentMaterialViewModel> m_viewModel;
    // Raised by removeAllRows(): loads started before it land without rows.
    QNLatestRequest m_rowsRequests;
};
