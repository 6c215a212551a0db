#pragma once
// The cancellation has been applied for: the account's masked phone, the three working days of
// customer service, and the service number, which dials when tapped. GUI thread; owned by its
// navigation stack.

#include "QNBaseViewController.h"

class PZButton;
class PZImageView;
class PZLabel;

class AMCancelAccountResultVC : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMCancelAccountResultVC(QWidget *parent = nullptr);
    ~AMCancelAccountResultVC() override;

    PZImageView *imageView() const { return m_imageView; }
    PZLabel *phoneTitleLabel() const { return m_phoneTitleLabel; }
    PZLabel *subTitleLabel() const { return m_subTitleLabel; }
    PZLabel *kfPhoneLabel() const { return m_kfPhoneLabel; }
    PZButton *kfPhoneNumber() const { return m_kfPhoneNumber; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    PZImageView *m_imageView = nullptr;
    PZLabel *m_phoneTitleLabel = nullptr;
    PZLabel *m_subTitleLabel = nullptr;
    PZLabel *m_kfPhoneLabel = nullptr;
    PZButton *m_kfPhoneNumber = nullptr;
    QWidget *m_phoneRow = nullptr;
};
