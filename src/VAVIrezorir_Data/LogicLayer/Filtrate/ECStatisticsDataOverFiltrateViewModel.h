#pragma once
// The periods of the date-range filter and the period in force, shared by the data hub and its
// date-range sheet (the hub makes it with viewModelWithVC on itself, so the list request belongs
// to the hub's page). Loads the server's period list once, offers every entry but the custom
// kind as a preset, and turns a calendar range into the period in force. Main thread; blocks run
// on the main thread and may be empty.

#include "ECStatisticsDataOverFiltrateModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ECStatisticsDataOverFiltrateViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;

    static constexpr const char *DateIntervalListApi = "VAVIrezorir.data.queryDateIntervalList";

    Q_INVOKABLE explicit ECStatisticsDataOverFiltrateViewModel(QObject *parent = nullptr);

    // The server's list in server order; nullopt until a list has been loaded.
    const std::optional<QList<ECStatisticsDataOverFiltrateModelPtr>> &fillters() const { return m_fillters; }
    // The presets: the entries of fillters() whose dateType is not the custom kind, same order.
    QList<ECStatisticsDataOverFiltrateModelPtr> &disFillter() { return m_disFillter; }
    // The period in force (never an entry of the list, always a copy); null until loaded.
    ECStatisticsDataOverFiltrateModelPtr selectFillterModel() const { return m_selectFillterModel; }
    void setSelectFillterModel(const ECStatisticsDataOverFiltrateModelPtr &model) { m_selectFillterModel = model; }

    // Posts the list request with no business parameters. Success: the answer's data (an array
    // of periods) goes to setFillters, then successBlock. Failure: errorBlock gets the message;
    // a server failure has been shown as a toast by the service, a malformed answer (data not an
    // array) has not, and the list stays unloaded. Only the latest request's answer applies.
    void queryFilltersSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);
    // Stores the list, rebuilds the presets, and makes a copy of the last today entry the period
    // in force (none: the period in force stays).
    void setFillters(const QList<ECStatisticsDataOverFiltrateModelPtr> &list);
    // The calendar's range text ("yyyy/MM/dd" or two such joined by "-") into the period in
    // force: today or yesterday when the range is that one day, else a custom range. The begin
    // and end instants are the caller's to write. An empty text changes nothing.
    void selectCustomDateStr(const QString &dateStr);
    // Writes the three into the period in force (creating it when there is none).
    void fillFillterModel(const QString &name, qint64 dateType, const QString &disDateStr);

    // The message of an answer whose data is no period list.
    static QString malformedListMessage();

private:
    std::optional<QList<ECStatisticsDataOverFiltrateModelPtr>> m_fillters;
    QList<ECStatisticsDataOverFiltrateModelPtr> m_disFillter;
    ECStatisticsDataOverFiltrateModelPtr m_selectFillterModel;
    QNLatestRequest m_filltersRequests;
};
