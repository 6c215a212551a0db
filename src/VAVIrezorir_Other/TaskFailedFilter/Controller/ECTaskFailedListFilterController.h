#pragma once
// The failed-send filter "筛选": one section of pill options per group the server offers for a
// task's failures, at most one chosen per group. The failed-send list makes one and keeps it,
// so the groups load once and the options stay marked between showings.
//
// The page edits a copy of the list's choice entries ({"fieldName", "value"}): confirm hands
// the edited list back, reset hands back an empty one, and cancel or close leave the list's
// filter as it was (the options are marked again from it at the next showing). Editing the
// list's own array in place would have let a cancelled choice leak into its next query.
// GUI thread.

#include "ECTaskFailedFilterModel.h"
#include "ECTaskFilterPageBase.h"

#include <QList>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>

class ECTaskFailedFilterBottomView;
class ECTaskFailedFilterCell;
class ECTaskFailedFilterHeaderView;
class ECTaskFailedFilterViewModel;
class QScrollArea;

class ECTaskFailedListFilterController : public ECTaskFilterPageBase
{
    Q_OBJECT
public:
    using DidSelectFilterBlock = std::function<void(const QVariantList &filterList)>;

    Q_INVOKABLE explicit ECTaskFailedListFilterController(QWidget *parent = nullptr);
    ~ECTaskFailedListFilterController() override;

    qint64 mainTaskId() const { return m_mainTaskId; }
    void setMainTaskId(qint64 id) { m_mainTaskId = id; }
    // The choices in force at the opener; the page works on a copy until confirm or reset.
    void setFilterList(const QVariantList &filterList) { m_committedList = filterList; }
    // The choices as edited on the page.
    const QVariantList &filterList() const { return m_filterList; }
    void setDidSelectFilterBlock(DidSelectFilterBlock block) { m_didSelectFilterBlock = std::move(block); }

    ECTaskFailedFilterBottomView *bottomView();
    ECTaskFailedFilterViewModel *viewModel();
    ECTaskFailedFilterHeaderView *headerView(int section) const;
    QList<ECTaskFailedFilterCell *> optionCells(int section) const;

    // Presents the page over the key window's top page.
    void show();

    void reloadTaskFilterType();
    void collectionSectionModel(qsizetype section, const ECTaskFailedFilterValueInfoModel &option);
    void bottomViewBtnbClick(qint64 action);
    void reloadCollectionView(bool keepSelection);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUpSubViews();
    void reloadCollection();
    void layoutCollection();

    qint64 m_mainTaskId = 0;
    QVariantList m_committedList;
    QVariantList m_filterList;
    DidSelectFilterBlock m_didSelectFilterBlock;
    std::unique_ptr<ECTaskFailedFilterViewModel> m_viewModel;
    QPointer<ECTaskFailedFilterBottomView> m_bottomView;
    QPointer<QScrollArea> m_scroll;
    QPointer<QWidget> m_collection;
    QList<ECTaskFailedFilterHeaderView *> m_headers;
    QList<QList<ECTaskFailedFilterCell *>> m_cells;
};
