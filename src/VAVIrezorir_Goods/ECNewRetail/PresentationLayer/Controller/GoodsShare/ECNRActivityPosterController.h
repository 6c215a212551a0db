#pragma once
// What the two marketing-activity poster pages (the activity's own share page and its goods
// poster page) take from their opener: the activity's id, type and level and the goods it is
// opened for, set as properties before the page loads, and the activity fields every activity
// poster request carries. Derived pages give the scene, the items and the actions. GUI thread;
// owned by the navigation stack.

#include "ECNRSharePosterController.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECNRActivityPosterController : public ECNRSharePosterController
{
    Q_OBJECT
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(int activityType MEMBER activityType)
    Q_PROPERTY(int activityLevel MEMBER activityLevel)
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> activityId;
        std::optional<int> activityType;
        std::optional<int> activityLevel;
        std::optional<qint64> goodsId;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    explicit ECNRActivityPosterController(QWidget *parent = nullptr);

    qint64 activityId = 0;
    int activityType = 0;
    int activityLevel = 0;
    qint64 goodsId = 0;

protected:
    // The request of an activity poster: the scene and the business id the page shows, the
    // activity's id and type, and the signed-in guide's wid.
    QVariantMap activityParams(const QString &scene, qint64 bizId, qint64 activityId, int activityType) const;
};
