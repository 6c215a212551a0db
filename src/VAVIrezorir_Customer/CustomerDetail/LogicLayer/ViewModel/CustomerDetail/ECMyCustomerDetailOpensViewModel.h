#pragma once
// The guide information tab's rows of one customer ("ec/guideCustomer/queryCustomerGuideInfo"):
// the server's key/value rows cut into sections where a row asks for space above it; dataList
// holds one QNCommonCellSectionModel per section. Only the answer to the latest request is
// applied; a failure keeps the sections held. Owned by its tab; main thread.

#include "QNBaseViewModel.h"
#include "QNCommonCellSectionModel.h"
#include "QNLatestRequest.h"

#include <QString>

#include <functional>

class ECMyCustomerDetailOpensViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kGuideInfoPath = QStringLiteral("ec/guideCustomer/queryCustomerGuideInfo");

    Q_INVOKABLE explicit ECMyCustomerDetailOpensViewModel(QObject *parent = nullptr);

    qint64 queryWid = 0;

    // Success gets nothing (the sections are in dataList); the error block the answer's message.
    void getMyCustomerDetailOpensSuccessBlock(std::function<void()> successBlock,
                                              std::function<void(const QString &message)> errorBlock);

    // The rows of one section; empty for a section that is not there.
    QNCommonCellSection rowsInSection(qsizetype section) const;

private:
    QNLatestRequest m_requests;
};
