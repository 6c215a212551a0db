#pragma once
// Base of the statistics pages the store data hub hosts as tabs. The hub hands a page the
// filter selection and business view in force and then calls loadRequestData(); a page builds
// its requests from selectFiltrateTypes() (each chosen option's value under its requestKey) plus
// filtrateParam() ("bizType", "guideWid"). pageInterVC() runs each time the page becomes the
// current tab. GUI thread; owned by the hub's paging base.

#include "ECStatisticsDataOverFiltrateModel.h"
#include "ECStatisticsFiltrateTypeItemModel.h"
#include "ECStoreContext.h"
#include "QNBasePageController.h"
#include "QNBaseViewController.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class ECStaticTabBarController;
class QNWave;

class ECBaseStatisticsController : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECBaseStatisticsController(QWidget *parent = nullptr);
    ~ECBaseStatisticsController() override;

    // The hub hosting the page (weak); null until the hub lists the page.
    ECStaticTabBarController *pageController() const;
    void setPageController(ECStaticTabBarController *hub);
    // The store the hosting hub works for; a fresh store's defaults without a hub.
    ECStoreContext store() const;

    // The selection last received: the chosen option of each filter type, in the types' order.
    // The hub compares options by identity: it hands over its own option objects.
    const QList<ECStatisticsFiltrateTypeItemModelPtr> &selectFiltrateTypes() const { return m_selectFiltrateTypes; }
    void setSelectFiltrateTypes(const QList<ECStatisticsFiltrateTypeItemModelPtr> &types) { m_selectFiltrateTypes = types; }

    // -1 store data over a date range, 0 store data, 1 the guide's own data.
    qint64 bizType() const { return m_bizType; }
    void setBizType(qint64 bizType) { m_bizType = bizType; }

    // The date range in force, handed over by the hub (its own object, shared with its date-range
    // filter) before loadRequestData() whenever it holds one. The base keeps nothing; a page
    // driven by the period (the data overview) loads from it.
    virtual void setSelectFillterModel(const ECStatisticsDataOverFiltrateModelPtr &range);

    // The hub's bookkeeping of what it handed over last: whether it ever did, and a copy of the
    // date range then in force (compared by its values, since the filter edits its period in
    // place).
    bool hasReceivedSelection() const { return m_hasReceivedSelection; }
    void setHasReceivedSelection(bool received) { m_hasReceivedSelection = received; }
    const ECStatisticsDataOverFiltrateModelPtr &receivedDateRange() const { return m_receivedDateRange; }
    void setReceivedDateRange(const ECStatisticsDataOverFiltrateModelPtr &range) { m_receivedDateRange = range; }

    // {"bizType": bizType (integer), "guideWid": the guide's id or ""}, computed on every read.
    QVariantMap filtrateParam() const;

    // Called by the hub when the page becomes the current tab; pages report their analytics
    // element here. The base only logs.
    virtual void pageInterVC();
    // Called by the hub after handing over a new selection and business view; pages send their
    // requests here. The base only logs.
    virtual void loadRequestData();

    // A tap event on the page "data" with `elementid` and no other parameter.
    void dotActionElementid(const QString &elementid);
    // Paints the statistics ground into `view`: the light theme colour at the top fading to white
    // (stops 0.1, 0.7, 1.0) over the view's present height, screen-wide, under its children.
    static void gradualChange(QWidget *view);
    // While a finger touches or moves on `wave` the hosting hub's pages hold still; they may slide
    // again when it lifts. Without a hub nothing changes.
    void holdPagingWhileTouched(QNWave *wave);

private:
    QPointer<QNBasePageController> m_pageController;
    QList<ECStatisticsFiltrateTypeItemModelPtr> m_selectFiltrateTypes;
    qint64 m_bizType = 0;
    bool m_hasReceivedSelection = false;
    ECStatisticsDataOverFiltrateModelPtr m_receivedDateRange;
};
