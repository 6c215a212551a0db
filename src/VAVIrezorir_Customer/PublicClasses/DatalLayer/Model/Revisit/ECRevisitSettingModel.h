#pragma once
// The guide's revisit setting as the server sends it: the revisit modes a customer may be
// revisited by (1 a call, 2 a message, 3 coupons), numbers or their texts. Value type; any thread.

#include <QMetaType>
#include <QVariantList>

struct ECRevisitSettingModel
{
    Q_GADGET
    Q_PROPERTY(QVariantList visitMode MEMBER visitMode)

public:
    QVariantList visitMode;
};
