#pragma once
// Base of the e-commerce workbench pages, the first tab of the e-commerce tab bar. It sets the
// workbench's tracking basics when created, judges whether the user may use the workbench of
// the chosen store when its view loads, rebuilds the whole tab bar after a store change, runs
// the notice bar above the tab bar, shows the no-permission alert, and each time the page comes
// on screen reconnects the last receipt printer and empties the counter-billing cart.
// Subclasses fill the page through the hooks doingLoadMessage, doingNormalSomething and
// showSelectStoreController; overrides of viewDidLoad, doingNormalSomething and
// loadjudgeJurisdiction call the base first. GUI thread; owned by its navigation stack.

#include "QNBaseTableViewController.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

class ECBaseWorkBenchNoticeView;
class ECWorkBenchViewModel;

class ECBaseWorkBenchController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    static constexpr const char *kMessageConfigPage = "MNMessageConfigVC";
    static constexpr const char *kSelectStorePage = "ECPVSelectStoreController";
    static constexpr double kNoticeCloseSeconds = 0.35;

    explicit ECBaseWorkBenchController(QWidget *parent = nullptr);
    ~ECBaseWorkBenchController() override;

    bool isChangeStore() const { return m_isChangeStore; }
    void setIsChangeStore(bool value) { m_isChangeStore = value; }
    bool isHaveWorkbenchJurisdiction() const { return m_isHaveWorkbenchJurisdiction; }
    void setIsHaveWorkbenchJurisdiction(bool value) { m_isHaveWorkbenchJurisdiction = value; }
    bool isHasPushAuth() const { return m_isHasPushAuth; }
    void setIsHasPushAuth(bool value) { m_isHasPushAuth = value; }

    // Made on first use, serving this page.
    ECWorkBenchViewModel *viewModel();
    // The notice bar above the tab bar, made hidden on first use.
    ECBaseWorkBenchNoticeView *noticeView();

    // The tracking table and basics. The base constructor applies them before a subclass's
    // overrides are reachable; a subclass that overrides either calls reSetCommonParams() again
    // from its own constructor.
    virtual QVariantMap autoDotCommonParams();
    virtual QString autoDotPlistName();
    void reSetCommonParams();

    // Hooks.
    virtual void doingLoadMessage() {}
    virtual void doingNormalSomething();
    virtual void showSelectStoreController() {}
    // After the user picked a store.
    virtual void loadjudgeJurisdiction();
    // Forgets the stored permissions and judges again against the server.
    void ec_judgeJurisdiction();
    void changeStoresBtnAction();
    // Only while a store change runs: a new e-commerce tab bar replaces the window's root.
    void reloadTabbar();
    void requestMerchantGlobalInfo();
    void prepareMessageAuth();
    void merchantStatusDidChanged();
    // 0 "去设置", 1 close.
    void noticeBtnAction(qint64 index);
    void shownoJurisdictionAlert();

protected:
    void viewDidLoad() override;
    // The page comes on screen.
    virtual void viewWillAppear();
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    void _defaultSettings();
    void _addSubViews();
    void _judgeJurisdiction();

private:
    QRect noticeFrame() const;

    bool m_isChangeStore = false;
    bool m_isHaveWorkbenchJurisdiction = false;
    bool m_isHasPushAuth = false;
    bool m_noticeClosing = false;
    std::unique_ptr<ECWorkBenchViewModel> m_viewModel;
    QPointer<ECBaseWorkBenchNoticeView> m_noticeView;
};
