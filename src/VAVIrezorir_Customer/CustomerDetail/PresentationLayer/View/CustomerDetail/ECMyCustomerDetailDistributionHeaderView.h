#pragma once
// A group heading of the promoter tab: the group's label and, for a group that leads to the
// performance page, an arrow; a tap calls the block. Plain text. GUI thread; owned by the table.

#include <QWidget>

#include <functional>

class QLabel;
class PZImageView;

class ECMyCustomerDetailDistributionHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMyCustomerDetailDistributionHeaderView(QWidget *parent = nullptr);
    static ECMyCustomerDetailDistributionHeaderView *xibView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    PZImageView *arrowImgView() const { return m_arrowImgView; }
    std::function<void()> onClickTapActionBlock;

    void onClickTapAction();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    PZImageView *m_arrowImgView = nullptr;
    bool m_pressed = false;
};
