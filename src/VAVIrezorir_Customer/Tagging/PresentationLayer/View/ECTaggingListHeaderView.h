#pragma once
// The create-tag bar above the search results of the old tag back end: a white bar that asks
// for the search text to become a new business tag. A tap runs onClickTapActionBlock. GUI thread;
// handed to the result table as its section header.

#include <QWidget>

#include <functional>

class QLabel;

class ECTaggingListHeaderView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double viewHeight = 50;

    explicit ECTaggingListHeaderView(QWidget *parent = nullptr);

    std::function<void()> onClickTapActionBlock;
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
};
