#pragma once
// The tag collection of the tagging page: the merchant's tag library as a cloud (the chosen tags
// first, newest first), or the results of a search; the value sheet of an attribute tag and the
// text pop-up of a text tag; and "确认", which marks the chosen tags (at most 10) on one customer
// or on a batch through the tagging service. The chosen tags are the very records the cloud
// shows; they live as long as the page and survive refreshes, further pages and searches.
// Owns its service (requests end with the page). GUI thread; a child page of the tagging page.

#include "ECCTagsPageListModel.h"
#include "ECMyCustomerPageListModel.h"
#include "QNBaseViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"

#include <QPointer>

#include <functional>
#include <memory>

class ECCustomerTagsView;
class ECTaggingViewModel;
class QNGeneralButtonsView;
class QNRefreshFooter;
class QNRefreshHeader;

class ECCollectionTagsViewController : public QNBaseViewController,
                                       public QNEmptyDataSetSource,
                                       public QNEmptyDataSetDelegate
{
    Q_OBJECT
public:
    static constexpr int kMaxTags = 10;

    explicit ECCollectionTagsViewController(QWidget *parent = nullptr);
    ~ECCollectionTagsViewController() override;

    // 0 one customer (queryWid), 1 a batch (selectedCustomerArr).
    quint64 type() const { return m_type; }
    void setType(quint64 type) { m_type = type; }
    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 wid);
    const ECMyCustomerRows &selectedCustomerArr() const { return m_selectedCustomerArr; }
    void setSelectedCustomerArr(const ECMyCustomerRows &rows) { m_selectedCustomerArr = rows; }
    std::function<void()> addCollectionTagBlock;
    std::function<void()> dismissKeyboardBlock;

    const ECCTagsPageListModelList &selectTagsArr() const { return m_selectTagsArr; }
    ECTaggingViewModel *listViewModel();
    ECCustomerTagsView *tagsView();
    QNGeneralButtonsView *bottomBtnView();
    bool haveMoreDatas() const { return m_haveMoreDatas; }
    // The library list behind the cloud, in cloud order.
    ECCTagsPageListModelList dataList();
    // Whether a marking has been sent and not answered yet ("确认" does nothing meanwhile).
    bool isSubmitting() const { return m_submitting; }

    void searchAction(const QString &text);
    void addCollectionTagItem(const ECCTagsPageListModelPtr &tag);
    void onClickCollectionItem(const ECCTagsPageListModelPtr &tag);
    void showTagListSheetView(qint64 index);

    void loadData();
    void loadData(bool isRefresh);
    void tableHeaderBeginRefreshing() { loadData(); }
    void hideRefreshHeader();
    void collectionViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas);
    void collectionViewDidFinishTriggerHeader(bool isHeader, bool reload);
    void reloadtagsView();
    void setbottomBtnViewStyle();
    void onClickBottomBtnAction();

    QNRefreshHeader *refreshHeader() const { return m_refreshHeader; }
    QNRefreshFooter *refreshFooter() const { return m_refreshFooter; }

    // The empty state of the cloud's collection.
    QString descriptionForEmptyDataSet(QNTableView *) override;
    QPixmap imageForEmptyDataSet(QNTableView *) override;
    double verticalOffsetForEmptyDataSet(QNTableView *tableView) override;
    bool emptyDataSetShouldAllowScroll(QNTableView *) override { return true; }
    void emptyDataSetWillAppear(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isLibraryMode() const;
    ECCTagsPageListModelList searchDataList();
    void layoutPage();
    void withdraw(const ECCTagsPageListModelPtr &tag);
    void handOn(const ECCTagsPageListModelPtr &tag);

    quint64 m_type = 0;
    qint64 m_queryWid = 0;
    ECMyCustomerRows m_selectedCustomerArr;
    ECCTagsPageListModelList m_selectTagsArr;
    std::unique_ptr<ECTaggingViewModel> m_listViewModel;
    QPointer<ECCustomerTagsView> m_tagsView;
    QPointer<QNGeneralButtonsView> m_bottomBtnView;
    QPointer<QNRefreshHeader> m_refreshHeader;
    QPointer<QNRefreshFooter> m_refreshFooter;
    bool m_haveMoreDatas = false;
    // Rows shown before the running load, and whether the last page came full: a short page
    // ends the list whatever the service said.
    qsizetype m_rowsBeforeLoad = 0;
    bool m_lastPageFull = false;
    qsizetype shownRows();
    bool m_submitting = false;
};
