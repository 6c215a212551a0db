#pragma once
// The customer group page's request and its last answer. Before each load the page copies its
// filter selection and the hub's common parameters in; the request sends each chosen option's
// value under its request key, then "bizType" and "guideWid" (which win over equal keys). Only
// the answer to the latest request is applied: an older one arriving later is dropped. Also
// turns a set of answer lines into wave chart input. Owned by its page; main thread.

#include "ECStatisticsCustomerGroupAnalyzeModel.h"
#include "ECStatisticsFiltrateTypeItemModel.h"
#include "ECStatisticsFlowRequest.h"
#include "ECStatisticsLineModel.h"
#include "QNBaseViewModel.h"
#include "QNCurveAttributeModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

class ECStatisticsCustomerGroupViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *AnalyzePath = "ec/data/queryClientGroupAnalyze";

    Q_INVOKABLE explicit ECStatisticsCustomerGroupViewModel(QObject *parent = nullptr);
    // What an analysis that cannot be read is told as.
    static QString malformedMessage();
    // Whether an answer's data can be shown as the analysis.
    static bool analyzeReadable(const QJsonValue &data);

    QList<ECStatisticsFiltrateTypeItemModelPtr> filtrateTypes;
    QVariantMap filtrateParam;
    // The last answer; null before the first and after an answer without a usable object.
    ECStatisticsCustomerGroupAnalyzeModelPtr groupAnalyzeModel;

    // The request's parameters as built from filtrateTypes and filtrateParam.
    QVariantMap requestParams() const;

    // POST "ec/data/queryClientGroupAnalyze" (automatic cancel with the page, automatic error
    // toast). Success stores the answer and calls `success`; failure calls `error` with the
    // answer's message and whether the network layer showed it already. Either may be empty.
    using SuccessBlock = std::function<void()>;
    using ErrorBlock = std::function<void(const QString &message, bool toastShown)>;
    void queryClientGroupAnalyzeSuccessBlock(SuccessBlock success, ErrorBlock error);

    // Fills a prepared chart model from answer lines: x labels of the first line that has any,
    // one chart line per answer line (its largest value, its name, its points in order), then
    // the labels and the lines into the model, in that order. Returns the same model.
    static QNCurveAttributeModelPtr getLineCurveAttributeModel(const QList<ECStatisticsLineModelPtr> &lines,
                                                               const QNCurveAttributeModelPtr &curveAttributeModel);

private:
    QNLatestRequest m_requests;
};
