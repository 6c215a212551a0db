#pragma once
// The handling sheet of a store appointment: four choices slide up over the current page (the
// customer did not come; came without spending; came and spent an amount; came and placed
// orders). The first two ask for a confirmation, the third for the amount, and each saves the
// outcome; the fourth only tells the opener to link orders. The opener learns the result through
// clickCallBack once the sheet has gone: 0 nothing saved, 1-3 the outcome saved, 4 orders to
// link. Closing by the close button or a touch outside the choices calls nothing.
//
// show() presents the sheet in a stack of its own over the window's root page; that stack owns
// the sheet and goes with it. GUI thread; answers arriving after the sheet went are dropped.

#include "ECApptDisposeViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QPointer>

#include <functional>
#include <memory>

class ECApptDisposeInputPopView;
class QAbstractButton;
class QLabel;
class QNNavigationViewController;
class QVariantAnimation;

class ECApptDisposeVC : public QNBaseViewController
{
    Q_OBJECT
public:
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;
    // The choices' tags; any other tag closes the sheet.
    enum Tag : int { NotCome = 1, CameNoSpend = 2, CameSpent = 3, CameOrders = 4, Close = 0 };

    Q_INVOKABLE explicit ECApptDisposeVC(QWidget *parent = nullptr);
    ~ECApptDisposeVC() override;

    ECApptDisposeViewModel *viewModel();
    std::function<void(int code)> clickCallBack;

    void show();

    // The sheet and its constraints: its height, and its bottom edge above the screen's bottom
    // (negative: below the screen).
    QWidget *contentView() const { return m_contentView; }
    double contentViewHeight() const { return m_contentViewHeight; }
    double contentViewBottom() const { return m_contentViewBottom; }
    QAbstractButton *buttonWithTag(int tag) const;
    // The amount pop-up while it is up.
    ECApptDisposeInputPopView *inputPopView() const;
    bool isBackgroundDimmed() const { return m_dimmed; }

    void btnAction(int tag);
    void clooseView();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setUpUI();
    void viewShowStyle(bool clear);
    void layoutContent();
    void showAnimate(bool show, std::function<void()> finish);
    void showOtherView();
    void showAlertWithQuestion(const QString &question, int operateType);
    void showinputPopView();
    void notTSAction();
    void allreadyTSNotSpendAction();
    void allreadyTSSpendingAmount(const QString &amount);
    // show: 0 no toast, 1 "操作成功", 2 "操作失败".
    void callBackGoToList(int code, int show);
    void dismissSheet();

    std::unique_ptr<ECApptDisposeViewModel> m_viewModel;
    QWidget *m_contentView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QList<QAbstractButton *> m_buttons;
    QPointer<ECApptDisposeInputPopView> m_inputPopView;
    QPointer<QNNavigationViewController> m_navigation;
    QPointer<QVariantAnimation> m_animation;
    double m_contentViewHeight = 0;
    double m_contentViewBottom = 0;
    bool m_dimmed = true;
    bool m_appeared = false;
    bool m_finished = false;
};
