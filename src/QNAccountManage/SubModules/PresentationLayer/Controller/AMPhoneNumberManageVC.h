#pragma once
// "手机号管理": the signed-in phone in its masked display form, "删除手机号" (which is the
// account's cancellation check) and "修改手机号" (to the old phone's code page). The phone is
// filled once, when the page is built. GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

#include <memory>

class AMUserInfoViewModel;
class PZButton;
class PZLabel;

class AMPhoneNumberManageVC : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMPhoneNumberManageVC(QWidget *parent = nullptr);
    ~AMPhoneNumberManageVC() override;

    PZLabel *phoneLabel() const { return m_phoneLabel; }
    PZButton *deletePhone() const { return m_deletePhone; }
    PZButton *changePhone() const { return m_changePhone; }
    void requestCheckDropAccount();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    std::unique_ptr<AMUserInfoViewModel> m_viewModel;
    QWidget *m_topView = nullptr;
    PZLabel *m_phoneL = nullptr;
    PZLabel *m_phoneLabel = nullptr;
    PZButton *m_deletePhone = nullptr;
    PZButton *m_changePhone = nullptr;
};
