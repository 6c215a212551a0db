#pragma once
// "开通会员": the page on which a shopping guide opens a membership at the counter. It shows the
// store's card offers as tiles, the chosen offer's validity, the guide, the customer's name and
// phone with its area code, the SMS code with its resend countdown and the bottom bar with the
// opening gifts, the coupon fold-out and the pay button; paying hands the order to payment
// collection. Requests, checks and the order belong to its view model (ECOpenMembersViewModel);
// the page lays out, reacts and answers the membership pages' back channels.
//
// Opened by class name; only "viewModel.customerModel", "viewModel.beginPhone" and
// "viewModel.sourceType" are taken. The swipe back is off; the back button asks before leaving
// once the page is built. GUI thread; owned by the navigation stack.

#include "ECOpenMembersArgs.h"
#include "ECOpenMembersPageHooks.h"
#include "ECOpenMembersViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECOpenMembersCartView;
class ECRechargeBottomView;
class ECRechargeCouponsController;
class QLabel;
class QLineEdit;
class QNNavigationViewController;
class QPushButton;
class QScrollArea;

class ECOpenMembersController : public QNBaseViewController, public ECOpenMembersPageHooks
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)

public:
    // What the mediator, router and push entries may hand over by name, a field per key (the
    // view model's, under "viewModel."); a field left empty keeps the page's own default.
    // By name: "viewModel.customerModel", "viewModel.beginPhone", "viewModel.sourceType".
    using Args = ECOpenMembersArgs;
    static ECOpenMembersController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECOpenMembersController(QWidget *parent = nullptr);
    ~ECOpenMembersController() override;

    ECOpenMembersViewModel *viewModel();
    QObject *viewModelObject() { return viewModel(); }

    // Elements the page lays out and the tests reach.
    QScrollArea *scrollowView() const { return m_scrollowView; }
    QLabel *openStore() const { return m_openStore; }
    QWidget *cartBGView() const { return m_cartBGView; }
    int cartBGViewHeight() const { return m_cartBGViewHeight; }
    QWidget *extDatyRow() const { return m_extDatyRow; }
    QLabel *extDatyLabel() const { return m_extDatyLabel; }
    int extDatyHeight() const { return m_extDatyHeight; }
    QWidget *guiderBGView() const { return m_guiderBGView; }
    QLabel *guider() const { return m_guider; }
    int guiderBGHeight() const { return m_guiderBGHeight; }
    QWidget *userNameBG() const { return m_userNameBG; }
    QLabel *userName() const { return m_userName; }
    int userNameBGHeight() const { return m_userNameBGHeight; }
    QPushButton *phoneAre() const { return m_phoneAre; }
    QLineEdit *phoneTextField() const { return m_phoneTextField; }
    QLineEdit *codeTextField() const { return m_codeTextField; }
    QPushButton *codeBtn() const { return m_codeBtn; }
    ECRechargeBottomView *bottomView();
    ECRechargeCouponsController *couponsController();
    const QList<ECOpenMembersCartView *> &cartViews() const { return m_cartViews; }
    QObject *recivablesModule() const { return m_recivablesModule; }
    // The bottom bar's height and the scroll view's bottom inset, always equal.
    int scrollowBottomCon() const { return m_scrollowBottomCon; }

    void selectedCardViewWithIndex(int index);
    void extDateAction();
    void handleClickGuideAction();
    void handleClickAreaNumberAction();
    void handleClickVerifyAction();

    // The membership pages' back channels ("type" names the event).
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    Q_INVOKABLE void navBackAction(QNNavigationViewController *nav, bool isPresenPush);

    // ECOpenMembersPageHooks
    QString phoneText() const override;
    void setUserName(const QString &name) override;
    void clearPhoneInput() override;
    void showLoading() override { QNBaseViewController::showLoading(); }
    void hideLoading() override { QNBaseViewController::hideLoading(); }
    void countDownForCodeButton() override;
    void showChoiceAlert(const QString &title, const QString &cancel, const QString &button,
                         std::function<void(int index)> answered) override;
    void openCustomerDetail(qint64 wid) override;
    void openActivation(qint64 membershipCardTemplateId, qint64 customerWid, const QString &phone,
                        qint64 sourceType) override;
    void handOverOrder(const QVariantMap &orderParams) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ECStoreContext m_store; // the store the flow runs for, handed in the Args
    void buildPage();
    void buildTiles();
    void refreshGuideRow();
    void refreshPhoneRows();
    void refreshValidityRow();
    void refreshBottomBar();
    void handleBarAction(qint64 action);
    void pay();
    void layoutRows();
    void endEditing();
    QWidget *makeRow(QWidget *parent, const QString &title);

    std::unique_ptr<ECOpenMembersViewModel> m_viewModel;
    QScrollArea *m_scrollowView = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_storeRow = nullptr;
    QLabel *m_openStore = nullptr;
    QWidget *m_cartBGView = nullptr;
    int m_cartBGViewHeight = 0;
    QWidget *m_extDatyRow = nullptr;
    QLabel *m_extDatyLabel = nullptr;
    int m_extDatyHeight = 0;
    QWidget *m_guiderBGView = nullptr;
    QLabel *m_guider = nullptr;
    int m_guiderBGHeight = 0;
    QWidget *m_userNameBG = nullptr;
    QLabel *m_userName = nullptr;
    int m_userNameBGHeight = 0;
    QWidget *m_phoneRow = nullptr;
    QPushButton *m_phoneAre = nullptr;
    QLineEdit *m_phoneTextField = nullptr;
    QWidget *m_codeRow = nullptr;
    QLineEdit *m_codeTextField = nullptr;
    QPushButton *m_codeBtn = nullptr;
    QList<ECOpenMembersCartView *> m_cartViews;
    ECRechargeBottomView *m_bottomView = nullptr;
    // Deleted with the page; the window deletes it first when it goes while the sheet is up.
    QPointer<ECRechargeCouponsController> m_couponsController;
    QPointer<QObject> m_recivablesModule;
    int m_scrollowBottomCon = 0;
    bool m_ready = false;
};
