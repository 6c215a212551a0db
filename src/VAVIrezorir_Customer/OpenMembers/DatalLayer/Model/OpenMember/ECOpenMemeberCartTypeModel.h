#pragma once
// The way a membership card is obtained at the counter: free (type 1, bound without payment) or
// paid / recharged (type 2) with its validity choices. The pay-button text and the price follow
// the chosen validity. Mapping a type-2 way with validities chooses the first one; any other
// way holds no choice. The chosen validity is absent (not an empty record) when none is chosen;
// its JSON form is then null. Value type, any thread.

#include "ECStoreContext.h"
#include "ECOpenMemeberCartExpDayListModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

struct ECOpenMemeberCartTypeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 type READ type WRITE setType)
    Q_PROPERTY(qint64 payOrRecharge MEMBER payOrRecharge)
    Q_PROPERTY(double amount READ amount WRITE setAmount)
    Q_PROPERTY(QString typeDesc READ typeDesc WRITE setTypeDesc)
    Q_PROPERTY(QList<ECOpenMemeberCartExpDayListModel> expDayList READ expDayList WRITE setExpDayList)
    // Declared after the list, so a stored choice read back from JSON wins over the default one.
    Q_PROPERTY(QVariant selectExpDayModel READ selectExpDayModelValue WRITE setSelectExpDayModelValue)
    Q_PROPERTY(qint64 selectExpDayIndex READ selectExpDayIndex WRITE setSelectExpDayIndex)

public:
    enum WayType : qint64 { Free = 1, Paid = 2 };

    // For type 2: 2 means the price is a recharge, any other value a payment.
    qint64 payOrRecharge = 0;

    qint64 type() const { return m_type; }
    void setType(qint64 type);
    // The chosen validity's price when one is chosen, else the stored amount.
    double amount() const;
    void setAmount(double amount) { m_amount = amount; }
    // "付费￥99.00，立即开通" (or "充值…") for a paid way, "立即开通" otherwise; computed on every
    // read with the app's currency sign. A written value is ignored.
    QString typeDesc(const QString &currencySign = ECStoreContext().currencySign) const;
    void setTypeDesc(const QString &) {}

    const QList<ECOpenMemeberCartExpDayListModel> &expDayList() const { return m_expDayList; }
    void setExpDayList(const QList<ECOpenMemeberCartExpDayListModel> &list);

    const std::optional<ECOpenMemeberCartExpDayListModel> &selectExpDayModel() const { return m_select; }
    void setSelectExpDayModel(const std::optional<ECOpenMemeberCartExpDayListModel> &model) { m_select = model; }
    // Chooses validity `index` of the list; an index outside it clears the choice.
    void selectExpDayAt(qsizetype index);
    // Position of the chosen validity in the list, -1 when none is chosen or it is not there.
    qint64 selectExpDayIndex() const;
    // Kept for the JSON form; the position is always recomputed from the choice.
    void setSelectExpDayIndex(qint64 index) { m_selectIndex = index; }

    // The JSON form of the choice (an object, or null when none) and its reverse.
    QVariant selectExpDayModelValue() const;
    void setSelectExpDayModelValue(const QVariant &value);

    bool operator==(const ECOpenMemeberCartTypeModel &) const = default;

private:
    void chooseDefaultValidity();

    qint64 m_type = 0;
    double m_amount = 0;
    QList<ECOpenMemeberCartExpDayListModel> m_expDayList;
    std::optional<ECOpenMemeberCartExpDayListModel> m_select;
    qint64 m_selectIndex = -1;
};

Q_DECLARE_METATYPE(ECOpenMemeberCartTypeModel)
