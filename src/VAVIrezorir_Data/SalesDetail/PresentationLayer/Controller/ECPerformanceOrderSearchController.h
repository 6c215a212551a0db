#pragma once
// The search of the performance order list: a search bar ("请输入商品名称/交易号/客户昵称"; an
// empty field searches nothing) above an embedded order list in search mode, which makes no
// request before the first key; each key reloads it from page 1. Opened from the list's search
// icon with the list's mode and guide. Owns the embedded list. GUI thread.

#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QPointer>

#include <optional>

class ECPerformanceOrderListController;
class ECSearchBarView;

class ECPerformanceOrderSearchController : public QNBaseViewController
{
    Q_OBJECT
public:
    struct Args
    {
        quint64 performanceType = 0;
        std::optional<QString> guiderWid;
        ECStoreContext store;
    };
    static ECPerformanceOrderSearchController *open(QWidget *from, const Args &args);
    void setArgs(const Args &args);

    explicit ECPerformanceOrderSearchController(QWidget *parent = nullptr);

    quint64 performanceType = 0;
    QString guiderWid;

    ECSearchBarView *searchBar() const { return m_searchBar; }
    ECPerformanceOrderListController *listController();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addSearchView();
    void addListView();

    ECStoreContext m_store;
    ECSearchBarView *m_searchBar = nullptr;
    QPointer<ECPerformanceOrderListController> m_listController;
};
