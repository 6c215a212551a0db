#pragma once
// A search field with an optional magnifier, an optional clear icon (never, always, or while
// edited with text) and an optional search button (tag 101). Search and the return key hand
// the text to the page unless the field is empty and empty searches are off.
// GUI thread; owned by its page.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class ECEditGateTextField;

class ECSearchBarView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSearchTag = 101;
    static constexpr int kClearTag = 102;

    explicit ECSearchBarView(QWidget *parent = nullptr);

    ECEditGateTextField *textField() const { return m_textField; }
    QLabel *searchIcon() const { return m_searchIcon; }
    QPushButton *clearIcon() const { return m_clearIcon; }
    QPushButton *searchBtn() const { return m_searchBtn; }
    int textFieldLeftCon() const { return m_leftCon; }
    int textFieldRightCon() const { return m_rightCon; }
    int searchBtnCon() const { return m_searchBtnCon; }

    bool showSearchIcon() const { return m_showSearchIcon; }
    void setShowSearchIcon(bool show);
    bool showSearchBtn() const { return m_showSearchBtn; }
    void setShowSearchBtn(bool show);
    bool emptyCanSearch() const { return m_emptyCanSearch; }
    void setEmptyCanSearch(bool can) { m_emptyCanSearch = can; }
    unsigned clearType() const { return m_clearType; }
    void setClearType(unsigned type);
    void showClearBtn(bool show);
    QString willSearchKey() const { return m_willSearchKey; }
    void setWillSearchKey(const QString &key);
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder);

    std::function<void(const QString &)> searchActionCallback;

    bool canSearch();
    void btnActions(int tag);
    void searchAction();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The field's rounded grey box (the app's search-bar look; the field itself has no frame).
    void paintEvent(QPaintEvent *event) override;

private:
    void loadData();
    void layoutParts();

    ECEditGateTextField *m_textField = nullptr;
    QLabel *m_searchIcon = nullptr;
    QPushButton *m_clearIcon = nullptr;
    QPushButton *m_searchBtn = nullptr;
    int m_leftCon = 5;
    int m_rightCon = 5;
    int m_searchBtnCon = 52;
    bool m_showSearchIcon = false;
    bool m_showSearchBtn = true;
    bool m_emptyCanSearch = true;
    unsigned m_clearType = 2;
    QString m_willSearchKey;
    QString m_placeholder;
};
