#pragma once
// The related tasks of one task customer: a panel over a 60 % black mask listing every guide
// task the customer belongs to (paged), with their count, and, when the customer can be
// visited now, a bottom button that closes the pop-up and then runs clickButtonBlock. A touch
// outside the panel or its close button closes it. Made anew for each opening; deletes itself
// on closing. GUI thread.

#include "ECBasePresentViewController.h"

#include <QPointer>

#include <functional>

#include "ECGuideTaskGustomerListController.h"
class QLabel;
class QPushButton;

class ECGuideTaskCustomerListPopController : public ECBasePresentViewController
{
    Q_OBJECT
public:
    static constexpr double kPanelHeight = 420;
    static constexpr double kListTop = 50;
    static constexpr double kButtonAreaHeight = 60;
    static constexpr double kHomeIndicator = 34;

    static ECGuideTaskCustomerListPopController *guideTaskCustomerListPopWithCustomerWid(
        qint64 customerWid, bool hasButton, std::function<void()> clickButtonBlock);
    explicit ECGuideTaskCustomerListPopController(QWidget *parent = nullptr);

    qint64 customerWid = 0;
    bool hasButton = false;
    std::function<void()> clickButtonBlock;

    ECGuideTaskGustomerListController *listVC();
    QWidget *popView() const { return m_popView; }
    QLabel *countLabel() const { return m_countLabel; }
    QPushButton *closeButton() const { return m_closeButton; }
    QPushButton *bottomButton() const { return m_bottomButton; }
    double buttonViewHCon() const { return m_buttonViewHCon; }

    void dismiss(Completion completion);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePanel();

    QPointer<ECGuideTaskGustomerListController> m_listVC;
    QWidget *m_popView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QWidget *m_buttonView = nullptr;
    QPushButton *m_bottomButton = nullptr;
    double m_buttonViewHCon = 0;
};
