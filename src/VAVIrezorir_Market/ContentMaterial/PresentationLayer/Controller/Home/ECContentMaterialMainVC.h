#pragma once
// The home page of the content material library, titled "内容素材": the conditions bar (search
// field, sort and screening buttons), the group navigation and the material list embedded as a
// child page, stacked top to bottom. Its view model holds every list condition (group, sort,
// publish time, media types) with the options of the latest list answer; each change of a
// condition hands the list a query built afresh from all of them and restarts it from its first
// page. The list loads nothing before the groups have arrived and the first one is chosen.
// Owns its parts and its view model; the parts' blocks hold the page weakly. GUI thread.

#include "QNBaseViewController.h"
#include "ECStoreContext.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECMConditionsBarView;
class ECMContentMaterialMainViewModel;
class ECMContentMaterialVC;
class ECMNavGroupView;

class ECContentMaterialMainVC : public QNBaseViewController
{
    Q_OBJECT
public:
    // Entered by name only: the store of the moment, read there.
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECContentMaterialMainVC(QWidget *parent = nullptr);
    ~ECContentMaterialMainVC() override;

    ECMConditionsBarView *conditionsBarView();
    ECMNavGroupView *navGroupView();
    ECMContentMaterialVC *listVC();
    ECMContentMaterialMainViewModel *viewModel();

    void requestClassifyData();
    void reloadTableView();
    void onPopTitleCategoryVcAction();
    void onClickSortBtnAction();
    void onClickScreeningBtnAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createUI();
    void layoutList();

    ECMConditionsBarView *m_conditionsBarView = nullptr;
    ECMNavGroupView *m_navGroupView = nullptr;
    ECMContentMaterialVC *m_listVC = nullptr;
    std::unique_ptr<ECMContentMaterialMainViewModel> m_viewModel;
};
