#pragma once
// Base of a business line's workbench, the first page of its main tab bar: a custom
// navigation bar naming the store, a message button, a notice bar asking for notifications or
// volume, the entry grid in a scrolling area, an error view for a merchant whose solution is not
// in effect, and the no-permission overlay. Checks the workbench permission when its view
// loads; entry taps open pages by class name or through the mediator. Business lines
// subclass it. GUI thread.

#include "QNBaseViewController.h"
#include "QNBaseWorkbenchViewModel.h"
#include "QNNotificationNames.h"

#include <QPointer>

#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QNCommonNoJurisdictionView;
class QNWorkbenchFooterView;

class QNBaseWorkbenchController : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr const char *kMessageConfigPage = "MNMessageConfigVC";
    static constexpr int kNoticeCloseMs = 200;

    explicit QNBaseWorkbenchController(QWidget *parent = nullptr);
    ~QNBaseWorkbenchController() override;

    // The page's view model, made on first use; subclasses return their own.
    virtual QNBaseWorkbenchViewModel *viewModel();

    QString workbenchTitle() const { return m_workbenchTitle; }
    void setWorkbenchTitle(const QString &title);
    // Handed in by whoever builds the page (the business line's tab bar); not owned until placed.
    QWidget *messageButton() const { return m_messageButton; }
    void setMessageButton(QWidget *button) { m_messageButton = button; }
    bool isHaveWorkbenchJurisdiction() const { return m_isHaveWorkbenchJurisdiction; }

    // Views.
    QWidget *headerView() const { return m_headerView; }
    QWidget *navcView() const { return m_navcView; }
    QLabel *labTitle() const { return m_labTitle; }
    QLabel *downArrowImg() const { return m_downArrowImg; }
    QWidget *messageView() const { return m_messageView; }
    QWidget *noticeView() const { return m_noticeView; }
    QLabel *noticeLabel() const { return m_noticeLabel; }
    QPushButton *closeBtn() const { return m_closeBtn; }
    QPushButton *goSettingBtn() const { return m_goSettingBtn; }
    QWidget *scrollViewContentView() const { return m_scrollViewContentView; }
    QWidget *viewError() const { return m_viewError; }
    QLabel *labError() const { return m_labError; }
    QNWorkbenchFooterView *footerView() const { return m_footerView; }
    QNCommonNoJurisdictionView *noJurisdictionView();

    // The user data handed to the mini-app container.
    QVariantMap miniAppUserInfo();

    // Steps and hooks, in the order the page runs them.
    virtual QVariantMap autoDotCommonParams() { return {}; }
    virtual QVariantMap intoPZMiniAppSDKParams() { return {}; }
    virtual QString autoDotPlistName() { return QString(); }
    virtual bool isNeedSelectedStoreEvent() { return true; }
    virtual void haveWorkbenchJurisdiction();
    virtual void doingNormalSomething();
    virtual void haveNotWorkbenchJurisdiction(int kind);
    virtual void titleViewTapAction() {}
    virtual void itemAction(const std::shared_ptr<QNBaseWorkbenchModel> &model);
    virtual void jumpEventWithModel(const std::shared_ptr<QNBaseWorkbenchModel> &) {}

    void reSetCommonParams();
    void intoPZMiniAppSDK();
    void prepareMessageButton();
    void merchantStatusDidChanged();
    void errorViewDidTapAction();
    void closeEvent();
    void notificationGoSettingEvent();
    // The permission check; a subclass may run it only once a store is chosen.
    virtual void judgeJurisdiction();

protected:
    // The widget's own close handler stays reachable beside the tip's close action above.
    using QNBaseViewController::closeEvent;
    void viewDidLoad() override;
    virtual void defaultSettings();
    virtual void addSubViews();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildViews();
    void prepareOnCreation();

    std::unique_ptr<QNBaseWorkbenchViewModel> m_viewModel;
    bool m_prepared = false;
    QString m_workbenchTitle;
    QPointer<QWidget> m_messageButton;
    bool m_isHaveWorkbenchJurisdiction = false;
    QPointer<QNCommonNoJurisdictionView> m_noJurisdictionView;

    QWidget *m_headerView = nullptr;
    QWidget *m_navcView = nullptr;
    QWidget *m_navcTitleView = nullptr;
    QLabel *m_labTitle = nullptr;
    QLabel *m_downArrowImg = nullptr;
    QWidget *m_messageView = nullptr;
    QWidget *m_noticeHolder = nullptr;
    QWidget *m_noticeView = nullptr;
    QLabel *m_noticeLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QPushButton *m_goSettingBtn = nullptr;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_scrollViewContentView = nullptr;
    QWidget *m_viewError = nullptr;
    QLabel *m_labError = nullptr;
    QLabel *m_imgError = nullptr;
    QNWorkbenchFooterView *m_footerView = nullptr;
};
