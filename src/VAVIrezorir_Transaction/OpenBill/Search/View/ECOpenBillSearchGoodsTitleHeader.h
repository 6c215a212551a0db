#pragma once
// The title row of a chip section: "热门搜索" (no clear button) or "最近搜索" with a clear
// button that calls handleClearBlock, and a thin line on top hidden on the first section.
// GUI thread; owned by the chip area.

#include <QWidget>

#include <functional>

class QLabel;
class QNLineView;
class QNButton;

class ECOpenBillSearchGoodsTitleHeader : public QWidget
{
    Q_OBJECT
public:
    explicit ECOpenBillSearchGoodsTitleHeader(QWidget *parent = nullptr);

    QNLineView *topSeparatorLine() const { return m_topSeparatorLine; }
    QLabel *leftTitleLabel() const { return m_leftTitleLabel; }
    QNButton *rightClearButton() const { return m_rightClearButton; }
    std::function<void()> handleClearBlock;

    // Type 1 is the hot-word section.
    void configureHeaderWithType(int type, int section);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QNLineView *m_topSeparatorLine = nullptr;
    QLabel *m_leftTitleLabel = nullptr;
    QNButton *m_rightClearButton = nullptr;
};
