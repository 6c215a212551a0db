#pragma once
// The data side of the identity list and the add-identity page: the customer's identity
// records loaded a page at a time, the chosen one, the new record the add page fills, the form
// check and the save. Both pages use the one instance the list page owns, so every request is
// registered under the list page's name and goes with it. Shows nothing: each operation ends in
// one completion. Main thread.

#include "QNBaseViewModel.h"
#include "QNChooseIdentityInfoModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QNChooseIdentityInfoViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SaveFinishBlock = std::function<void(bool success, const QString &message)>;

    Q_INVOKABLE explicit QNChooseIdentityInfoViewModel(QObject *parent = nullptr);

    QString customerWid;
    QString productId;
    QString productInstanceId;
    QString productVersionId;
    qint64 needAuthenticate = 0; // passed on to the server as it is
    bool needPicture = false;    // both card photos required for a save
    QString idCardId;            // the identity chosen before; preselected in the list
    // The chosen record: one of dataList()'s records (the same object), or none.
    QNChooseIdentityInfoModelPtr selectedMode;

    // The record the add page fills; made on first read with isDefault "0" and nothing else.
    QNChooseIdentityInfoModelPtr addIdentityInfoMode();
    // None makes the next read start a fresh record.
    void setAddIdentityInfoMode(QNChooseIdentityInfoModelPtr model) { m_addIdentityInfoMode = std::move(model); }

    // The record of row `index`, or none when out of range.
    QNChooseIdentityInfoModelPtr identityAt(qsizetype index) const;

    // First page on refresh, else the next one (never without the server's position token:
    // then it completes at once with no more rows). Answers to an older call are dropped.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // Checks the new record and, when it passes, saves it as authenticated "1".
    void saveIdCardFinish(SaveFinishBlock finish);
    // Saves the new record without checking it.
    void saveIdCardForBWithAuthenticated(const QString &authenticated, SaveFinishBlock finish);
    // productId, productInstanceId and productVersionId, each only when non-empty.
    QVariantMap getBasicInfo() const;

    // The server's position token as last received (JSON null marks the last page).
    std::optional<QJsonValue> nextScrollIndex() const { return m_nextScrollIndex; }

private:
    void post(const QString &apiName, const QVariantMap &params,
              std::function<void(bool succeed, const PZNetworkResponseModel &response)> done);

    QNChooseIdentityInfoModelPtr m_addIdentityInfoMode;
    std::optional<QJsonValue> m_nextScrollIndex;
    QNLatestRequest m_listRequests;
};
