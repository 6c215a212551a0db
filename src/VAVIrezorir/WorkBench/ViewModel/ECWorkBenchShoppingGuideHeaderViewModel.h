#pragma once
// The shopping-guide header card's data: the guide's figures for the current target period,
// loaded from the e-commerce host each time the workbench comes on screen. Owned by its header
// controller; main thread; completions arrive on the main thread.

#include "ECWorkBenchViewModel.h"
#include "ECWorkbenchShopGuideModel.h"
#include "QNLatestRequest.h"

#include <functional>
#include <optional>

class ECWorkBenchShoppingGuideHeaderViewModel : public ECWorkBenchViewModel
{
    Q_OBJECT
public:
    static constexpr const char *HomePageGuideInfoPath = "/ec/guideCommon/getHomePageGuideInfo";

    Q_INVOKABLE explicit ECWorkBenchShoppingGuideHeaderViewModel(QObject *parent = nullptr);

    // Empty until the first successful load; replaced by each later one.
    const std::optional<ECWorkbenchShopGuideModel> &shopGuideModel() const { return m_shopGuideModel; }

    // true after a successful load; false (the last figures kept) after a failure, a malformed
    // answer or when a newer request has been made since.
    void getHomePageGuideInfo(std::function<void(bool success)> completion);

private:
    std::optional<ECWorkbenchShopGuideModel> m_shopGuideModel;
    QNLatestRequest m_requests;
};
