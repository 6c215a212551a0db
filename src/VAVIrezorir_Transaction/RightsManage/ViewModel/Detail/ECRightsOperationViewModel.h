#pragma once
// The operation base of the after-sale pages: the list tab (status, types) and row the page
// belongs to, and the operation flow that turns a tapped operation into a page to open, a
// question to ask or a request. The exchange list and detail view models derive from it.
//
// The flow answers through a callback with a port type: 1 opens the named page with the
// parameters, 0 is a confirmed request the caller sends (exchangeOperationActionWithLocationType
// with the row). Pages run the answer; the view model touches no widget except the confirmation
// question, which goes through the presenter the module's interface installs (none installed:
// nothing is asked and nothing answered). The exchange row an operation acts on comes from exchangeRightsRowAt(), which the
// exchange view models answer from their rows (none here: no row, no operation). Owned by its
// page; main thread; request callbacks run on the main thread and only while this object lives.

#include "ECExchangeRightsModel.h"
#include "ECRightsModel.h"
#include "QNBaseViewModel.h"
#include "QNIndexPath.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECRightsOperationViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr qint64 ListLocation = 0;
    static constexpr qint64 DetailLocation = 1;
    static constexpr qint64 ReshipExchangeType = 8;
    static constexpr qint64 CancelExchangeType = 9;
    static constexpr quint64 RequestPort = 0;
    static constexpr quint64 PagePort = 1;
    static constexpr const char *CancelExchangeApi = "VAVIrezorir.rights.cancelExchangeDelivery";
    static constexpr const char *ReturnLogisticsPage = "ECRightsDetailInputLogisticsViewController";
    static constexpr const char *ExchangeShipPage = "ECOrderSendGoodsSingleController";

    using OperationCallBack = std::function<void(quint64 portType, const QString &pageName, const QVariantMap &params)>;
    // Asks `title` / `message` with a cancel button (index 0) and the `buttons` (1..n); calls
    // the block once with the chosen index.
    using QuestionPresenter = std::function<void(const QString &title, const QString &message, const QString &cancel,
                                                 const QStringList &buttons, std::function<void(int index)> answer)>;
    static void setQuestionPresenter(QuestionPresenter presenter);

    Q_INVOKABLE explicit ECRightsOperationViewModel(QObject *parent = nullptr);
    ~ECRightsOperationViewModel() override;

    QVariant status; // the list tab's status (a number), invalid when none
    QVariant types;  // the after-sale type (a number), invalid when none
    QVariantList typesArray;
    std::optional<QNIndexPath> indexPath;

    // The exchange row of an operation: location 0 the list row at indexPath's row (the view
    // model's indexPath then becomes that one), 1 the row made from the detail record. None here.
    virtual std::optional<ECExchangeRightsModel> exchangeRightsRowAt(qint64 locationType, const QNIndexPath &indexPath);

    // The parameters of an exchange operation: "status", "types", "orderNo", "rightsId"
    // (rightsNo), "exchangeRightsId", "deliveryType", "indexPath", "filterType" 0, "rightsModel"
    // and the question's "title", "message", "cancel", "confirm". Empty when there is no row.
    QVariantMap getExchangeOperationInfoWithLocationType(qint64 locationType, qint64 operationType,
                                                         const QNIndexPath &indexPath);
    // Type 8 answers at once (page port, the ship page, "isExchange" 1); type 9 asks first and
    // answers the request port once confirmed; other types, or no row, answer nothing.
    void exchangeOperationActionWithLocationType(qint64 locationType, qint64 operationType, const QNIndexPath &indexPath,
                                                 OperationCallBack callBack);
    // Type 9 sends the exchange's cancellation. Success only when the answer's "success" says
    // yes; a false or missing one (or no data) is a failure with the server's text or
    // "取消失败". Other types call neither block.
    void exchangeOperationActionWithLocationType(qint64 locationType, qint64 operationType,
                                                 const ECExchangeRightsModel &rightsModel,
                                                 std::function<void(const QVariant &)> successBlock,
                                                 std::function<void(const QString &message)> errorBlock);

    // The after-sale operations of a case the detail page runs: 10 (return logistics) answers
    // the page port with the entry page and its parameters. False for a type not handled here.
    bool rightsOperationAction(const ECRightsModel &rightsModel, qint64 operationType, const OperationCallBack &callBack);
    // The entry page's parameters for `rightsModel`.
    QVariantMap returnLogisticsParameters(const ECRightsModel &rightsModel) const;
};
