#pragma once
// The appointment search: the customer's phone digits typed into the search field (only digits
// are taken; a paste with anything else is refused whole) and, on the search button, a new
// appointment list of the orders whose phone holds them, under the search bar. The keyboard's
// search key only hides the keyboard. Pushed by the appointment home page; no parameters. Owns
// its result list. GUI thread.

#include "QNBaseViewController.h"
#include "ECStoreContext.h"

#include <QPointer>

class ECApptOrderManageListVC;
class ECEditGateTextField;
class QPushButton;

class ECApptOrderSearchVC : public QNBaseViewController
{
    Q_OBJECT
public:
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;
    Q_INVOKABLE explicit ECApptOrderSearchVC(QWidget *parent = nullptr);
    ~ECApptOrderSearchVC() override;

    ECEditGateTextField *searchTF() const { return m_searchTF; }
    QWidget *searchView() const { return m_searchView; }
    QPushButton *searchButton() const { return m_searchButton; }
    // The list of the latest search; none before the first.
    ECApptOrderManageListVC *resultList() const { return m_resultList; }

    // An empty replacement (a deletion) or one made only of digits.
    bool textField(qsizetype location, qsizetype length, const QString &replacement) const;
    void searchAction();
    void loadSearchData();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QWidget *m_searchView = nullptr;
    ECEditGateTextField *m_searchTF = nullptr;
    QPushButton *m_searchButton = nullptr;
    QPointer<ECApptOrderManageListVC> m_resultList;
};
