#pragma once
// The kind filter above a day-grouped behaviour list: three buttons, all, browse and share, of
// which exactly one carries the selected look. A new header shows "all" selected without
// reporting it; every tap, also on the button already selected, selects the tapped button and
// reports its kind (all 0, share 1, browse 2). GUI thread; owned by its page.

#include <QWidget>

#include <functional>

class QPushButton;

class ECMyCustomerDetailBehaviorHeaderView : public QWidget
{
    Q_OBJECT
public:
    enum Kind : int { All = 0, Share = 1, Browse = 2 };

    explicit ECMyCustomerDetailBehaviorHeaderView(QWidget *parent = nullptr);

    QPushButton *allBtn() const { return m_allBtn; }
    QPushButton *browseBtn() const { return m_browseBtn; }
    QPushButton *shareBtn() const { return m_shareBtn; }
    // The button with the selected look.
    QPushButton *selectedBtn() const { return m_selected; }

    std::function<void(int kind, QPushButton *button)> onClickBtnActionBlock;

    // The unselected look on all three, then the selected look on `button`.
    void changeBtnStyle(QPushButton *button);
    void changeBtnStyle(bool selected, QPushButton *button);

    // The buttons' actions.
    void onClickAllBtnAction(QPushButton *button);
    void onClickBrowseBtnBtnAction(QPushButton *button);
    void onClickShareBtnAction(QPushButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void report(int kind, QPushButton *button);

    QPushButton *m_allBtn = nullptr;
    QPushButton *m_browseBtn = nullptr;
    QPushButton *m_shareBtn = nullptr;
    QPushButton *m_selected = nullptr;
};
