#pragma once
// The data of a customer's member detail page: the server's key/value rows
// ("ec/guideCustomer/queryCustomerMembershipInfo"), split into sections where a row asks for
// space above it. Owned by its page; main thread, completions on it.

#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

#include <functional>

class ECMembersDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *MembershipPath = "/ec/guideCustomer/queryCustomerMembershipInfo";

    Q_INVOKABLE explicit ECMembersDetailViewModel(QObject *parent = nullptr);

    qint64 queryWid = 0;
    // The sections of the last answer.
    const QList<QNCommonCellSection> &sections() const { return m_sections; }

    // Success gets nothing (the sections are kept here); the error block the answer's message.
    void getQueryCustomerMembershipInfoSuccessBlock(std::function<void()> successBlock,
                                                    std::function<void(const QString &message)> errorBlock);

private:
    QList<QNCommonCellSection> m_sections;
    QNLatestRequest m_requests;
};
