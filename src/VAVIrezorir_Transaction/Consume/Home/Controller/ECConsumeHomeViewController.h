#pragma once
// The consume amount entry: the amount to charge and, optionally, the part of it that takes no
// discount; confirm checks both and opens the consume settlement page with them. Reached through
// the transaction router's "ConsumeHome"; the payment result page returns here and clears it.
// Nothing is stored: the amounts live in the two inputs. GUI thread; owned by the navigation
// stack.

#include "ECStoreContext.h"
#include "QNBaseViewController.h"
#include "QNLatestRequest.h"

#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECDiscountInputView;
class QLabel;
class QPushButton;
class QVBoxLayout;

class ECConsumeHomeViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr double kMaximumAmount = 100000;
    static constexpr int kNotJoinClosedHeight = 50;
    static constexpr int kNotJoinOpenHeight = 106;
    // The confirm button's distance from the page's bottom while no keyboard covers it.
    static constexpr double kConfirmRestingBottom = 30;

    // Entered by name only: the store of the moment, read there.
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, its amounts in its currency.
    ECStoreContext store;

    Q_INVOKABLE explicit ECConsumeHomeViewController(QWidget *parent = nullptr);

    ECDiscountInputView *consumeInputView() const { return m_consumeInputView; }
    ECDiscountInputView *notJoinInputView() const { return m_notJoinInputView; }
    QLabel *consumeAmountUnit() const { return m_consumeAmountUnit; }
    QLabel *notJoinAmountUnit() const { return m_notJoinAmountUnit; }
    QPushButton *notJoinButton() const { return m_notJoinButton; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    QWidget *notJoinBgView() const { return m_notJoinBgView; }

    void updateConfirmButtonStatus();
    void handleClickNotJoinButtonAction();
    void handleClickConfirmButtonAction();
    // After a paid consume: both inputs empty again.
    Q_INVOKABLE void reStartOperation();

protected:
    void viewDidLoad() override;

private:
    void configureBaseData();
    void registerForKeyboardNotifications();
    void keepConfirmAbove(double bottom, double duration);

    ECDiscountInputView *m_consumeInputView = nullptr;
    ECDiscountInputView *m_notJoinInputView = nullptr;
    QLabel *m_consumeAmountUnit = nullptr;
    QLabel *m_notJoinAmountUnit = nullptr;
    QPushButton *m_notJoinButton = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QWidget *m_notJoinBgView = nullptr;
    QVBoxLayout *m_pageLayout = nullptr;
    double m_confirmBottom = kConfirmRestingBottom;
    QNLatestRequest m_keyboardRequests;
};
