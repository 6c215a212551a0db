#pragma once
// The question before a coupon is deleted: a dark box on the dimmed window with the question and
// the buttons "取消" and "删除". Either button closes the dialog at once and then runs its
// callback (when set); a tap outside the box closes it (faded) and runs neither. Lifetime and
// thread as ECBasePresentViewController: deleted after its close.

#include "ECBasePresentViewController.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;

class ECDeleteCouponsAlertViewController : public ECBasePresentViewController
{
    Q_OBJECT
public:
    explicit ECDeleteCouponsAlertViewController(QWidget *parent = nullptr);

    std::function<void()> onClickCancelButtonBlock;
    std::function<void()> onClickDeleteButtonBlock;

    QWidget *bgView() const { return m_bgView; }
    QWidget *contentBgView() const { return m_contentBgView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *deleteButton() const { return m_deleteButton; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void closeThen(const std::function<void()> ECDeleteCouponsAlertViewController::*block);
    void placeBox();

    QPointer<QWidget> m_bgView;
    QPointer<QWidget> m_contentBgView;
    QPointer<QLabel> m_titleLabel;
    QPointer<QPushButton> m_cancelButton;
    QPointer<QPushButton> m_deleteButton;
};
