#pragma once
// The search page of the shop-pages list: the search band above the shop-page list in search
// mode, which first lists every shop page (of the task); each search replaces the search text
// and reloads from page 1.
// Opened by class name with "type" and "cyclicQuestId". GUI thread; owned by the navigation
// stack, it owns its result list.

#include "QNBaseViewController.h"
#include "ECStoreContext.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECShopPageController;
class ECMaterialSearchBar;
class QLineEdit;
class QNButton;

class ECSearchShopPageController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(QString cyclicQuestId MEMBER cyclicQuestId)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<int> type;
        std::optional<QString> cyclicQuestId;
        std::optional<ECStoreContext> store;
    };
    static ECSearchShopPageController *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECSearchShopPageController(QWidget *parent = nullptr);

    int type = 0;
    QString cyclicQuestId;

    ECShopPageController *listViewController();
    QWidget *searchBgView() const;
    QLineEdit *searchBarTextFild() const;
    QNButton *searchBtn() const;
    QWidget *bgView() const { return m_bgView; }

    void searchAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    ECMaterialSearchBar *m_searchBar = nullptr;
    QWidget *m_bgView = nullptr;
    ECShopPageController *m_listViewController = nullptr;
};
