#pragma once
// The invitation page: on a black page with its own top bar, the merchant's invitation cards
// (one per QR code, in the server's order) in a sideways card pager, the centred card whole and
// its neighbours faded, and the hint under them. When the merchant has bound no account it says
// so and closes. Opened by class name; reads no parameter; loads once. Owns its view model and
// cards. GUI thread.

#include "ECInviteCustomerViewModel.h"
#include "QNBaseViewController.h"

#include <QList>

#include <memory>

class ECInviteCustomerCollectionViewCell;
class ECInviteCustomerPromptView;
class QPushButton;

class ECInviteCustomerViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    static inline const QString kNothingBound = QStringLiteral("商户暂未绑定公众号和小程序账号，无法生产二维码");

    Q_INVOKABLE explicit ECInviteCustomerViewController(QWidget *parent = nullptr);
    ~ECInviteCustomerViewController() override;

    ECInviteCustomerViewModel *viewModel() const { return m_viewModel.get(); }
    const QList<ECInviteCustomerDataModel> &dataMArr() const { return m_dataMArr; }
    QWidget *bgNavView() const { return m_bgNavView; }
    QPushButton *navBackBtn() const { return m_navBackBtn; }
    QWidget *pageView() const { return m_pageView; }
    ECInviteCustomerPromptView *promptView() const { return m_promptView; }
    QList<ECInviteCustomerCollectionViewCell *> cards() const { return m_cards; }
    int currentIndex() const { return m_currentIndex; }
    // The pager's linear style: the cards beside the centred one drawn smaller.
    bool isLinear() const { return m_linear; }

    // The pager's answers.
    int numberOfItems() const { return int(m_dataMArr.size()); }
    void scrollToItem(int index);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void requestCards();
    void reloadPager();
    void layoutPager();

    std::unique_ptr<ECInviteCustomerViewModel> m_viewModel;
    QList<ECInviteCustomerDataModel> m_dataMArr;
    QWidget *m_bgNavView = nullptr;
    QPushButton *m_navBackBtn = nullptr;
    QWidget *m_pageView = nullptr;
    ECInviteCustomerPromptView *m_promptView = nullptr;
    QList<ECInviteCustomerCollectionViewCell *> m_cards;
    int m_currentIndex = 0;
    bool m_linear = false;
    QPoint m_pressAt;
};
