#pragma once
// The e-commerce workbench's header for a shopping guide: the guide's figures card, reloaded
// each time the page asks (doingLoadMessage), the period handed to the page for its subtitle,
// and the data pages a tapped figure opens. The page embeds it, sizes its header area to
// headerHeight and pins the controller to it. GUI thread; lives as long as the page.

#include "CTMediator.h"
#include "ECWorkBenchBaseHeaderController.h"

#include <functional>
#include <memory>

class ECWorkBenchShoppingGuideHeaderViewModel;
class ECWorkbenchShopGuideHeaderView;

class ECWorkBenchShoppingGuideHeaderController : public ECWorkBenchBaseHeaderController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECWorkBenchShoppingGuideHeaderController(QWidget *parent = nullptr);
    ~ECWorkBenchShoppingGuideHeaderController() override;

    ECWorkBenchShoppingGuideHeaderViewModel *viewModel();
    ECWorkbenchShopGuideHeaderView *guideView();

    // Told the subtitle ("<fiscal year> <period>", "-" without figures) after every load.
    void setShowSubTitleBlock(std::function<void(const QString &subTitle)> block) { m_showSubTitleBlock = std::move(block); }
    // The same for a page that holds the header by class name only: the text arrives as a QVariant.
    Q_INVOKABLE void setShowSubTitleBlock(CTMediatorBlock block);

    void doingLoadMessage() override;

protected:
    void viewDidLoad() override;

private:
    void fillCard();

    std::unique_ptr<ECWorkBenchShoppingGuideHeaderViewModel> m_viewModel;
    ECWorkbenchShopGuideHeaderView *m_guideView = nullptr;
    std::function<void(const QString &)> m_showSubTitleBlock;
};
