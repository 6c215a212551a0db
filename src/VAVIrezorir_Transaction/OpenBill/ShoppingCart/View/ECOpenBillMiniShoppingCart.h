#pragma once
// The bottom cart bar of counter billing's goods pages: the cart icon with the count of valid
// pieces as a badge, the cart's total and the settle button. It redraws itself whenever the cart
// service posts "goodsModifyNotification". A settle tap is taken at most once in half a second
// (shared by every bar); an empty cart answers "请先添加商品" and a cart with invalid goods the
// alert that asks to delete them first. In full mode a tap on the bar's row opens the cart page;
// the cart page's own bar (show-only) opens nothing and carries the gift strip above its row.
// Added to the bottom of its host page's view, which owns it; holds the host weakly; GUI thread.

#include "ECOpenBillMiniShoppingCartExtentionView.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QNBadgeView;
class QPushButton;

class ECOpenBillMiniShoppingCart : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 50;
    static constexpr double kContainerCornerRadius = 10;

    // Creates a bar across the bottom of the host page's view (full mode, with its shadow).
    static ECOpenBillMiniShoppingCart *addInstanceToViewController(QWidget *viewController);
    // Show-only (the cart page's own bar): no icon and no badge, and the settle button counts
    // the pieces ("结算(n)").
    static ECOpenBillMiniShoppingCart *addInstanceToViewController(QWidget *viewController, bool isOnlyShow);
    static ECOpenBillMiniShoppingCart *addInstanceToViewController(QWidget *viewController, bool isOnlyShow,
                                                                   bool hasShadow);
    // With the strip above the row; the bar grows upwards with the strip.
    static ECOpenBillMiniShoppingCart *addInstanceToViewController(QWidget *viewController, bool isOnlyShow,
                                                                   ECOpenBillMiniShoppingCartExtentionView *extenionView);
    bool isOnlyShow() const { return m_isOnlyShow; }
    void setIsOnlyShow(bool isOnlyShow);

    ~ECOpenBillMiniShoppingCart() override;

    QNBadgeView *badgeView() const { return m_badgeView; }
    QLabel *shoppingCartImageView() const { return m_shoppingCartImageView; }
    QLabel *totalLabel() const { return m_totalLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    QPushButton *settlementBtn() const { return m_settlementBtn; }
    int barHeight() const { return height(); }
    QWidget *topBgView() const { return m_topBgView; }
    // The white body under the row and the gift strip, its top corners rounded.
    QWidget *containerView() const { return m_containerView; }
    ECOpenBillMiniShoppingCartExtentionView *extentionView() const { return m_extentionView; }
    // Space kept under the row for a home indicator: 34 where the device has one, else 0.
    int bottomInset() const { return m_bottomInset; }

    // Sizes the bar again after the strip changed height: row + inset + strip, bottom edge kept.
    void reloadSubViews();

    // Redraws the count and the total from the cart service.
    void updateUI();
    void handleClickSettlementButtonAction();
    // Pushes the settlement page on the host's navigation stack, then leaves the stack as at
    // most its first two pages below the settlement page, which appears once.
    void pushSettlementPage(QWidget *settlementPage);
    static QList<QWidget *> stackAfterSettling(const QList<QWidget *> &stack, QWidget *settlementPage);
    // Forgets the last accepted settle tap (tests).
    static void resetSettleDebounce();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ECOpenBillMiniShoppingCart(QWidget *host, bool hasShadow);
    void placeAtBottom();
    void openShoppingCartPage();

    QPointer<QWidget> m_parentVc;
    bool m_isOnlyShow = false;
    QWidget *m_containerView = nullptr;
    QWidget *m_topBgView = nullptr;
    QLabel *m_shoppingCartImageView = nullptr;
    QNBadgeView *m_badgeView = nullptr;
    QLabel *m_totalLabel = nullptr;
    QLabel *m_amountLabel = nullptr;
    QPushButton *m_settlementBtn = nullptr;
    QPointer<ECOpenBillMiniShoppingCartExtentionView> m_extentionView;
    int m_bottomInset = 0;
    bool m_hasShadow = false;
};
