#pragma once
// The validity style sheet of the coupon form: the two styles, the current one marked; a tap
// reports the style to onClickBtnBlock and closes the sheet (a tap outside closes it without a
// report). Its view is ready after construction. Lifetime and thread as ECBasePopViewController.

#include "ECBasePopViewController.h"

#include <QPointer>

#include <functional>

class ECSelectTimeStyleView;

class ECSelectTimeStyleViewController : public ECBasePopViewController
{
    Q_OBJECT
public:
    explicit ECSelectTimeStyleViewController(QWidget *parent = nullptr);

    qint64 selectIndex() const { return m_selectIndex; }
    void setSelectIndex(qint64 selectIndex);
    std::function<void(qint64 style)> onClickBtnBlock;

    ECSelectTimeStyleView *styleView();

protected:
    void viewDidLoad() override;

private:
    qint64 m_selectIndex = 0;
    QPointer<ECSelectTimeStyleView> m_styleView;
};
