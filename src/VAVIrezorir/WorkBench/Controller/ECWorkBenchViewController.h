#pragma once
// The merchant's e-commerce workbench, the first tab for everyone who is not a shopping guide:
// the chosen store as its title, a header card chosen by the scene type (the counters header for
// the merchant, store and pickup-point scenes, the shopping-guide card, the group-buy header),
// and the workbench entries below. It makes sure a store is chosen, judges the workbench
// permissions of that store afresh after every store choice, rebuilds the tab bar after a store
// change, reports entry taps and runs the ranking-activity check. Keeps the message button the
// tab bar hands it. GUI thread; lives as long as its tab bar.

#include "ECWorkBenchBaseHeaderController.h"
#include "ECWorkBenchViewModel.h"
#include "QNBaseWorkbenchController.h"
#include "QNNavcDoubleDeckTitleView.h"

#include <QPointer>

#include <memory>

class ECWorkBenchBusinessHeaderController;

class ECWorkBenchViewController : public QNBaseWorkbenchController
{
    Q_OBJECT
public:
    static constexpr const char *kSelectStorePage = "ECPVSelectStoreController";
    static constexpr const char *kStorePickerClass = "ECMBSelectStoreController";
    static constexpr const char *kShoppingGuideHeaderClass = "ECWorkBenchShoppingGuideHeaderController";
    static constexpr const char *kCommunityShopCode = "zoDud#work.communityshop#all";

    Q_INVOKABLE explicit ECWorkBenchViewController(QWidget *parent = nullptr);
    ~ECWorkBenchViewController() override;

    ECWorkBenchViewModel *viewModel() override;

    // The tab bar hands its message button over by name.
    Q_INVOKABLE void setMessageButton(QObject *button);

    bool isChangeStore() const { return m_isChangeStore; }
    void setIsChangeStore(bool value) { m_isChangeStore = value; }
    // The header card shown now, or none.
    ECWorkBenchBaseHeaderController *currentHeaderController() const { return m_currentHeaderController; }
    // The counters header while it is the one shown; nullptr otherwise.
    ECWorkBenchBusinessHeaderController *headerController() const;
    // The two-line title (made on first use by a guide's header).
    QNNavcDoubleDeckTitleView *doubleTitleView() const { return m_doubleTitleView; }

    // Hooks of the base page.
    QVariantMap autoDotCommonParams() override;
    QVariantMap intoPZMiniAppSDKParams() override;
    QString autoDotPlistName() override;
    void judgeJurisdiction() override;
    void doingNormalSomething() override;
    void haveNotWorkbenchJurisdiction(int kind) override;
    void titleViewTapAction() override;
    void itemAction(const std::shared_ptr<QNBaseWorkbenchModel> &model) override;

    // A store was chosen (from the store list or the picker): title, fresh permissions, and
    // the tab bar rebuilt once they are known.
    void didSelectStore(const QString &storeName);
    // The store-id check, then the permission check for the new store.
    void loadjudgeJurisdiction();
    void showSelectStoreController();
    void pushStoreListController(bool animated);
    void shownoJurisdictionAlert();
    // Only while a store change runs.
    void reloadTabbar();
    void getRankingListActiveStatus();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void applyTitle(const QString &title);
    void chooseHeader();
    void showHeader(ECWorkBenchBaseHeaderController *header);
    void setHeaderAreaHeight(double height);
    void showDoubleTitle(bool shown);
    ECWorkBenchBaseHeaderController *businessHeader();
    ECWorkBenchBaseHeaderController *shoppingGuideHeader();
    ECWorkBenchBaseHeaderController *groupBuyHeader();
    void dotAction(const QNBaseWorkbenchModel &model);

    std::unique_ptr<ECWorkBenchViewModel> m_viewModel;
    QPointer<ECWorkBenchBaseHeaderController> m_currentHeaderController;
    QPointer<ECWorkBenchBaseHeaderController> m_businessHeader;
    QPointer<ECWorkBenchBaseHeaderController> m_shoppingGuideHeader;
    QPointer<ECWorkBenchBaseHeaderController> m_groupBuyHeader;
    QPointer<QNNavcDoubleDeckTitleView> m_doubleTitleView;
    bool m_isChangeStore = false;
    bool m_headerJustLoaded = false;
    bool m_subTitleReported = false;
};
