#pragma once
// "搜索适用商品": a search field over the applicable goods of one coupon template. The list first
// shows every applicable goods; the keyboard's search key searches by the field's text (an empty
// text too). Pushed by class name from the goods page with "cardTemplateId" (its only declared
// parameter). GUI thread; owns its list.

#include "QNBaseViewController.h"

#include <QPointer>

#include "ECSearchCouponsGoodsListViewController.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>
class QNCommonSearchBar;

class ECSearchCouponsGoodsViewController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(qint64 cardTemplateId READ cardTemplateId WRITE setCardTemplateId)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> cardTemplateId;
    };
    static ECSearchCouponsGoodsViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECSearchCouponsGoodsViewController(QWidget *parent = nullptr);
    ~ECSearchCouponsGoodsViewController() override;

    qint64 cardTemplateId() const { return m_cardTemplateId; }
    void setCardTemplateId(qint64 id) { m_cardTemplateId = id; }

    QNCommonSearchBar *searchBar() const { return m_searchBar; }
    QWidget *listView() const { return m_listView; }
    ECSearchCouponsGoodsListViewController *listViewController() const { return m_listViewController; }

    void searchBarSearchButtonClicked();
    void searchAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The search bar on top, the list under it; a page laid out before it loaded is placed again.
    void layoutViews();

private:
    qint64 m_cardTemplateId = 0;
    QNCommonSearchBar *m_searchBar = nullptr;
    QWidget *m_listView = nullptr;
    QPointer<ECSearchCouponsGoodsListViewController> m_listViewController;
};
