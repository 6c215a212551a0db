#pragma once
// Cross-module calls of the mediator (VAVIrezorir_Transaction): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariant>
#include <QVariantMap>

#include <optional>

class QObject;

class CTMediator_VAVIrezorir_Transaction
{
public:
    static void selectCustomer(QObject *controller, QVariantMap *parameter = nullptr);
    static void gotoOpenMembers(QObject *controller, QVariantMap *parameter = nullptr);
    static void gotoOpenMembersResult(QObject *controller, QVariantMap *parameter = nullptr);
    static void gotoOpenMembersAddData(QObject *controller, QVariantMap *parameter = nullptr);
    static void gotoGoodsDetailH5(QObject *controller, QVariantMap *parameter = nullptr);
    static void gotoParticipatingGoods(QObject *controller, QVariantMap *parameter = nullptr);

    // The customer module's pages take their view models' fields under "viewModel.<name>"; these
    // build those keys, so the transaction pages hand typed values. A field left empty is not
    // handed (the page keeps its own).
    // The customer picker: the customer chosen so far and the scene it serves.
    static QVariantMap customerPickerParams(const std::optional<QVariant> &selectedCustomer,
                                            const std::optional<QVariant> &sourceType);
    // The open-membership page: its scene and the customer (an invalid value: none).
    static QVariantMap openMembersParams(int sourceType, const QVariant &customerModel);
    // The membership result and member-form pages after a payment.
    struct MembershipFields
    {
        QVariant payInfo; // invalid: not handed
        std::optional<qint64> bizLineType;
        std::optional<QVariant> quickBindCardParams;
        std::optional<int> sourceType;
    };
    static QVariantMap membershipParams(const MembershipFields &fields);
    // Adds the payment's result to parameters built by membershipParams.
    static void setMembershipPayInfo(QVariantMap &params, const QVariant &payInfo);
};

