#pragma once
// The search row of the workbench's search pages: a search field and a blue "搜索" button. The
// search runs on the button or the return key, closes the keyboard and hands a non-empty text,
// unchanged, to searchBlock. GUI thread; owns its field and button.

#include "PZSearchLayout.h"

#include <QWidget>
#include <functional>

class PZSearchBar;
class QPushButton;

class QNMWBPublicSearchView : public QWidget
{
    Q_OBJECT
public:
    static QNMWBPublicSearchView *searchView(const QString &placeholder, QWidget *parent = nullptr);
    explicit QNMWBPublicSearchView(QWidget *parent = nullptr);

    PZSearchBar *searchBar() const { return m_searchBar; }
    QPushButton *searchButton() const { return m_searchButton; }
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder);
    std::function<void(const QString &text)> searchBlock;

    // Pins the view to its parent's left, right and top edges, 54 high.
    void makeConstraints();
    void searchFocus();
    void searchBarWithKey(const QString &key, PZSearchBarOption option);
    void searchAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUp();

    PZSearchBar *m_searchBar = nullptr;
    QPushButton *m_searchButton = nullptr;
    QString m_placeholder;
};
