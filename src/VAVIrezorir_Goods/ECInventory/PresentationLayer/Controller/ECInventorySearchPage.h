#pragma once
// What the two inventory search pages share: a search bar (no empty searches) above a list area
// that holds the page's results, pinned to it on all four edges. The bar's search hands its text,
// as typed, to searchFor(). GUI thread; the bar and the list area are children of the page.

#include "ECSearchBarView.h"
#include "QNBaseViewController.h"

#include <QPointer>
#include <QString>

class ECInventorySearchPage : public QNBaseViewController
{
    Q_OBJECT
public:
    ~ECInventorySearchPage() override;

    ECSearchBarView *searchBar() const { return m_searchBar; }
    QWidget *listView() const { return m_listView; }

protected:
    explicit ECInventorySearchPage(QWidget *parent);

    // Builds the bar and the list area, named for the page, on the page's card background.
    void loadSearchPage(const QString &barName, const QString &placeholder, const QString &listViewName);
    // Moves the results page into the list area and shows it there.
    void showResults(QWidget *results);
    virtual void searchFor(const QString &text) = 0;

    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPage();

    QPointer<ECSearchBarView> m_searchBar;
    QPointer<QWidget> m_listView;
    QPointer<QWidget> m_results;
};
