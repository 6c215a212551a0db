#pragma once
// The fiscal periods of the guide performance tab: loads the fiscal years with their seasons
// and months for the store (filtrateType 1) or the guide (2) and holds the filter model the
// fiscal-period sheet changes in place. The hub creates it once and reuses what it loaded.
// Main thread; blocks run on the main thread and may be empty.

#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>

#include <functional>

class ECStatisticsStaticGuideFiltrateViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;

    static constexpr const char *GuideFiscalPath = "ec/guideData/queryGuideFiscalYearDetailList";

    Q_INVOKABLE explicit ECStatisticsStaticGuideFiltrateViewModel(QObject *parent = nullptr);

    // 1 the store's guide performance, 2 the guide's own.
    quint64 filtrateType = 1;
    QString guiderWid;
    // Null until a list has been loaded.
    ECStatisticsStaticGuideFiltrateModelPtr guideFiltrateModel;

    // Posts "guiderWid" and "queryType" = filtrateType; the answer's data becomes
    // guideFiltrateModel (an answer without data an empty period), then successBlock. A failure
    // (the service has shown its toast) or data that is neither an object nor absent gives
    // errorBlock the message and keeps the model. Only the latest request's answer applies.
    void guideFiscalSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);

    // The period's title: year and cycle names run together, "-" without either.
    QString guideFiltrateTitle() const;

    // The message of an answer whose data is no fiscal period list.
    static QString malformedMessage();

private:
    QNLatestRequest m_requests;
};
