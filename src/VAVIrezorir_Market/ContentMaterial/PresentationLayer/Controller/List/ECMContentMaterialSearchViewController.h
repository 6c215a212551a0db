#pragma once
// "内容素材" keyword search: a search bar over a material list of its own. Each search sends the
// keyword alone (queryParameter {"search": keyword}, from page 1); the home page's group, sort,
// dates and media types play no part. An empty keyword ("", "null" and the like) empties the
// list and sends nothing. Opening the page sends nothing and does not focus the field.
// Opened with open(), with no parameters. Owns its bar and list page. GUI thread.

#include "ECExpandSearchBarView.h"
#include "ECStoreContext.h"
#include "ECMContentMaterialVC.h"
#include "QNBaseViewController.h"

#include <QPointer>

class ECMContentMaterialSearchViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    // Opened by the library's home; it takes nothing.
    struct Args
    {
        ECStoreContext store;
    };
    static ECMContentMaterialSearchViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args) { store = args.store; }
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECMContentMaterialSearchViewController(QWidget *parent = nullptr);
    ~ECMContentMaterialSearchViewController() override;

    ECExpandSearchBarView *searchBar() const { return m_searchBar; }
    ECMContentMaterialVC *listVc() const { return m_listVc; }

    void handleClickSearchWithKey(const QString &key);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContent();

    QPointer<ECExpandSearchBarView> m_searchBar;
    QPointer<ECMContentMaterialVC> m_listVc;
};
