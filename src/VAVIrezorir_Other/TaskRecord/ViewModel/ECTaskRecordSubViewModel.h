#pragma once
// One paged task list: the tab's status, the conditions (shared with the page that built them)
// and the rows loaded since the last refresh. Only the answer to the latest request is applied,
// so a refresh overtaken by a newer one (a filter, a search) cannot bring back old rows.
// Main thread.

#include "ECTaskRecordCenterViewModel.h"
#include "ECTaskRecordOrderByListItemModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class ECTaskRecordSubViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECTaskRecordSubViewModel(QObject *parent = nullptr);

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // The request's business parameters for a refresh (isHeader) or the next page.
    QVariantMap requestParams(bool isHeader) const;

    qint64 status() const { return m_status; }
    void setStatus(qint64 status) { m_status = status; }
    QList<ECTaskRecordOrderByListItemModel> orderBy() const { return m_orderBy; }
    void setOrderBy(const QList<ECTaskRecordOrderByListItemModel> &orderBy) { m_orderBy = orderBy; }
    const ECTaskRecordQueryParameterPtr &queryParameter() const { return m_queryParameter; }
    void setQueryParameter(const ECTaskRecordQueryParameterPtr &parameter) { m_queryParameter = parameter; }

    // A failure the network layer did not show (an answer it accepted but that holds no task
    // page); taken once by the page, which shows it.
    QString takeUnshownError();

private:
    qint64 m_status = 0;
    QList<ECTaskRecordOrderByListItemModel> m_orderBy;
    ECTaskRecordQueryParameterPtr m_queryParameter;
    QNLatestRequest m_requests;
    QString m_unshownError;
};
