#pragma once
// A search area that takes no text: a grey "搜索商品" button that reports taps (the page opens
// its own search) and a scan button at the right. GUI thread; owned by its page.

#include <QWidget>

#include <functional>

class QPushButton;

class ECDisplaySearchBarView : public QWidget
{
    Q_OBJECT
public:
    explicit ECDisplaySearchBarView(QWidget *parent = nullptr);

    QPushButton *searchButton() const { return m_searchButton; }
    QPushButton *rightButton() const { return m_rightButton; }
    std::function<void()> didClickSearchAreaViewBlock;
    std::function<void(QPushButton *)> didClickRightBtnBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_searchButton = nullptr;
    QPushButton *m_rightButton = nullptr;
};
