#pragma once
// State of the consume settlement page: the request of the next confirm-order call, the last
// good answer (with the note and customer held on the device), and the copy of the request that
// produced it. Applies the modules' edits to the request and sends the consume confirm order in
// two steps: "1" when the page opens, "2" after every edit. Answers to an older call than the
// latest are dropped. Owned by its page; main thread.

#include "ECConsumeSettlementRequestModel.h"
#include "ECChangeRequest.h"
#include "ECConsumeSettlementResponseModel.h"
#include "ECSettlementOrderParamsModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECConsumeSettlementViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute ConfirmOrderApi{"ZODud.consume.updateOrInitConsumeConfirmOrder"};
    // What the page does after an edit.
    enum Result : int { Update = 0, Redraw = 1, Relayout = 2 };
    using Block = std::function<void()>;

    Q_INVOKABLE explicit ECConsumeSettlementViewModel(QObject *parent = nullptr);

    ECConsumeSettlementRequestModel &requestModel() { return m_requestModel; }
    ECConsumeSettlementResponseModel &responseModel() { return m_responseModel; }
    bool hasResponse() const { return m_hasResponse; }
    const std::optional<ECConsumeSettlementRequestModel> &backupRequestParams() const { return m_backupRequestParams; }
    // Set by point, balance and member edits: a failed update then refills the modules.
    bool resetLastestDataWhenError = false;

    void requestInitConsumeConfirmOrderWithSuccess(Block success, Block failure);
    void requestUpdateConsumeConfirmOrderWithSuccess(Block success, Block failure);
    // Takes an answer's data as the new good answer; false (nothing changes) when it is no object.
    bool handleSuccessRequest(const QJsonValue &data);
    // The request goes back to the last good one, so a refused edit is forgotten.
    void handleErrorRequest();

    // Applies one edit record {"type", "obj", "className"}; answers the Result.
    int handleSubVcBackOperationParams(const QVariantMap &record);
    // Nothing is checked before collecting a consume.
    bool checkForSettlementBeforeRecivables() const { return true; }
    // The consume handed to collection: amount, key, note and whether points and balance need
    // the customer's check.
    ECSettlementOrderParamsModel wrapperOrderParamsModel() const;

private:
    void send(Block success, Block failure, bool restoreOnFailure);
    void applyCustomer(const QVariant &obj);
    void applyGuide(qint64 wid);
    void applyCoupon(const QString &code);
    void applyCode(const QString &code);
    void clearPointAndBalance();

    ECConsumeSettlementRequestModel m_requestModel;
    ECConsumeSettlementResponseModel m_responseModel;
    std::optional<ECConsumeSettlementRequestModel> m_backupRequestParams;
    bool m_hasResponse = false;
    QNLatestRequest m_requests;
};
