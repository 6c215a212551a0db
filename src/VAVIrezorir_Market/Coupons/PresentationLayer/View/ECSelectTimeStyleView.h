#pragma once
// The two validity styles side by side: "固定起止期限" (1, fixed start and end days) on the left and
// "领取后" (2, days counted from receipt) on the right. selectIndex marks one (any other value
// marks none); a tap marks its style and reports it. GUI thread; owned by its sheet.

#include <QPointer>
#include <QWidget>

#include <functional>

#include "QNButton.h"

class ECSelectTimeStyleView : public QWidget
{
    Q_OBJECT
public:
    explicit ECSelectTimeStyleView(QWidget *parent = nullptr);

    qint64 selectIndex() const { return m_selectIndex; }
    void setSelectIndex(qint64 selectIndex);
    std::function<void(qint64 style)> onClickBtnBlock;

    QNButton *timeLeftBtn() const { return m_timeLeftBtn; }
    QNButton *timeRightBtn() const { return m_timeRightBtn; }

private:
    void choose(qint64 style);

    qint64 m_selectIndex = 0;
    QPointer<QNButton> m_timeLeftBtn;
    QPointer<QNButton> m_timeRightBtn;
};
