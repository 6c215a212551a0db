#pragma once
// Loads the phone zones ("manage/user/getAllZones") from the account service of the current
// environment, as the network engine's domain table names it, and keeps them: a second ask is
// answered at once. Each zone is {"zoneName", "displayName", "zone"}. Owned by its overlay;
// main thread.

#include "QNBaseViewModel.h"

#include <QVariantList>
#include <functional>

class ECSelectedAreaViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *Business = "manageapp"; // the account service's business key
    static constexpr const char *ZonesPath = "manage/user/getAllZones";

    Q_INVOKABLE explicit ECSelectedAreaViewModel(QObject *parent = nullptr);

    QVariantList areaModels;

    // Success gets the zones; an error (failed request or a list that is not one) gets nothing.
    void getAllZonesWithsuccessBlock(std::function<void(const QVariantList &zones)> successBlock,
                                     std::function<void()> errorBlock);
};
