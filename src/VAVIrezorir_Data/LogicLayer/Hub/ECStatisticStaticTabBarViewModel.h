#pragma once
// The store data hub's state without its widgets: the business view (bizType: -1 store data
// over a date range, 0 store data, 1 the guide's own data) chosen from the user's rights and
// scene, the titles of the page and of the floating switch, one switch step, the server's filter
// groups (loaded at most once per hub) and the chosen option of each, with the title they make.
// Owned by the hub; main thread; blocks run on the main thread.

#include "ECStatisticsFiltrateTypeModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ECStatisticStaticTabBarViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void(const QVariant &ignored)>;
    using MessageBlock = std::function<void(const QString &message)>;

    static constexpr const char *SelectionPagePath = "ec/data/querySelectionPage";

    Q_INVOKABLE explicit ECStatisticStaticTabBarViewModel(QObject *parent = nullptr);

    // The store the hub works for (scene, business line, guide), handed by its page.
    ECStoreContext store;

    // The server's groups; nullopt until the selection page has been loaded.
    const std::optional<QList<ECStatisticsFiltrateTypeModelPtr>> &filtrateTypes() const { return m_filtrateTypes; }
    void setFiltrateTypes(const QList<ECStatisticsFiltrateTypeModelPtr> &types) { m_filtrateTypes = types; }
    // Back to "not loaded": no groups, no selection, no title.
    void resetFiltrateTypes();
    // The chosen option of each group (the groups' own objects, compared by identity).
    const QList<ECStatisticsFiltrateTypeItemModelPtr> &selectFiltrateTypes() const { return m_selectFiltrateTypes; }
    // Stores the list and rebuilds selectFillterTitle from each group's current choice.
    void setSelectFiltrateTypes(const QList<ECStatisticsFiltrateTypeItemModelPtr> &types);
    // The chosen options' names joined by "/", in the groups' order.
    QString selectFillterTitle() const { return m_selectFillterTitle; }

    QString navTitle;
    QString switchTitle;
    QString changeTostMsg;
    qint64 bizType = 0;

    // The business view, page title and switch title at page load, from the rights and scene.
    void initTypeData();
    // One tap of the floating switch.
    void changeBizType();
    // Whether the floating switch is hidden.
    bool switchHidden() const;

    // Loads the groups for `bizType`, chooses the second option of the first group when it has
    // more than one, writes each chosen option's request key and makes them the selection. A
    // group without options has no choice and is left out. Failure: errorBlock gets the message.
    // Only the latest request's answer applies.
    void querySelectionPageBizType(qint64 bizType, SuccessBlock successBlock, MessageBlock errorBlock);

    // The message of an answer whose data carries no group list.
    static QString malformedMessage();

private:
    std::optional<QList<ECStatisticsFiltrateTypeModelPtr>> m_filtrateTypes;
    QList<ECStatisticsFiltrateTypeItemModelPtr> m_selectFiltrateTypes;
    QString m_selectFillterTitle;
    QNLatestRequest m_requests;
};
