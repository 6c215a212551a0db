#pragma once
// The guide search pages' bar: the app's common search bar (placeholder "可按商品名称模糊搜索" in
// the fourth main colour) and a "搜索" button. The button and the keyboard's search key hand
// the bar's text to the page and remember it in searchStr; cancel only closes the keyboard.
// GUI thread; owned by its page.

#include <QString>
#include <QWidget>

#include <functional>

class QNCommonSearchBar;
class QPushButton;

class ECSearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit ECSearchBar(QWidget *parent = nullptr);

    QNCommonSearchBar *searchBar() const { return m_searchBar; }
    QPushButton *searchBtn() const { return m_searchBtn; }
    int searchBtnWidthCon() const { return m_searchBtnWidth; }
    void setSearchBtnWidthCon(int width);
    QString searchStr() const { return m_searchStr; }
    std::function<void(const QString &)> searchActionCallback;

    void searchBtnAction();
    void showSearchAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadData();

    QNCommonSearchBar *m_searchBar = nullptr;
    QPushButton *m_searchBtn = nullptr;
    int m_searchBtnWidth = 52;
    QString m_searchStr;
};
