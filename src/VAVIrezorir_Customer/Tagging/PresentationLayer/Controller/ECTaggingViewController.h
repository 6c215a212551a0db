#pragma once
// "打标签": tags one customer (from the customer detail: queryWid) or a batch (from the customer
// list: selectedCustomerArr, type 1). A search bar over the tag collection; on the old tag back
// end the search shows the business-tag results (with the create-tag bar) over the collection,
// on the tag system 2.0 it filters the collection itself. A batch shows its customers' count and
// avatars at the top. Opened by class name; the parameters reach the child pages at once.
// GUI thread; owned by the navigation stack.

#include "ECCTagsPageListModel.h"
#include "ECMyCustomerPageListModel.h"
#include "QNBaseViewController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECCollectionTagsViewController;
class ECTaggingHeaderView;
class ECTaggingListViewController;
class QNCommonSearchBar;

class ECTaggingViewController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(quint64 type READ type WRITE setType)
    Q_PROPERTY(qint64 queryWid READ queryWid WRITE setQueryWid)
    Q_PROPERTY(ECMyCustomerRows selectedCustomerArr READ selectedCustomerArr WRITE setSelectedCustomerArr)
    Q_PROPERTY(qint64 customerListType READ customerListType WRITE setCustomerListType)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<quint64> type;
        std::optional<qint64> queryWid;
        std::optional<ECMyCustomerRows> selectedCustomerArr;
        std::optional<qint64> customerListType;
    };
    static ECTaggingViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECTaggingViewController(QWidget *parent = nullptr);
    ~ECTaggingViewController() override;

    quint64 type() const { return m_type; }
    void setType(quint64 type);
    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 wid);
    const ECMyCustomerRows &selectedCustomerArr() const { return m_selectedCustomerArr; }
    void setSelectedCustomerArr(const ECMyCustomerRows &rows);
    qint64 customerListType() const { return m_customerListType; }
    void setCustomerListType(qint64 type);
    // YES once the status answered that the old tag back end applies.
    bool isNoUpdate() const { return m_isNoUpdate; }

    QNCommonSearchBar *searchBar() const { return m_searchBar; }
    QWidget *searchBarBgView() const { return m_searchBarBgView; }
    int searchBarBgViewTop() const { return m_searchBarBgViewTop; }
    QWidget *listView() const { return m_listView; }
    ECCollectionTagsViewController *tagsViewController();
    ECTaggingListViewController *listViewController();
    ECTaggingHeaderView *headerView();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void textDidChange(const QString &text);
    void routeList();
    void runSearch(const QString &text);
    void takeListTag(const ECCTagsPageListModelPtr &tag);
    void endEditing();
    void layoutPage();

    quint64 m_type = 0;
    qint64 m_queryWid = 0;
    ECMyCustomerRows m_selectedCustomerArr;
    qint64 m_customerListType = 0;
    bool m_isNoUpdate = false;
    QNCommonSearchBar *m_searchBar = nullptr;
    QWidget *m_searchBarBgView = nullptr;
    int m_searchBarBgViewTop = 0;
    QWidget *m_listView = nullptr;
    QPointer<ECCollectionTagsViewController> m_tagsViewController;
    QPointer<ECTaggingListViewController> m_listViewController;
    QPointer<ECTaggingHeaderView> m_headerView;
};
