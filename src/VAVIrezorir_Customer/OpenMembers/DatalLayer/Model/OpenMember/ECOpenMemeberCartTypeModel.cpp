/*
 * Keeps the chosen validity in step with the way's type and its list, and takes the price and the
 * button text from that choice. Changing the type or the list applies the default rule again;
 * choosing by position or from a stored value sets the choice directly.
 */
#include "ECOpenMemeberCartTypeModel.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonObject>

void ECOpenMemeberCartTypeModel::setType(qint64 type)
{
    m_type = type;
    chooseDefaultValidity();
}

void ECOpenMemeberCartTypeModel::setExpDayList(const QList<ECOpenMemeberCartExpDayListModel> &list)
{
    m_expDayList = list;
    chooseDefaultValidity();
}

void ECOpenMemeberCartTypeModel::chooseDefaultValidity()
{
    // The mapper sets fields one by one, so this runs after each of the two fields the rule
    // reads; a choice that is still one of the validities is kept.
    if (m_type == Paid && !m_expDayList.isEmpty()) {
        // The choice is matched by value over all its fields, so a new list in which its price
        // changed falls back to the first entry.
        if (!m_select || !m_expDayList.contains(*m_select))
            m_select = m_expDayList.first();
        return;
    }
    m_select.reset();
}

double ECOpenMemeberCartTypeModel::amount() const
{
    // A choice wins even when its price is 0; the stored amount counts only without one.
    return m_select ? m_select->originPrice : m_amount;
}

QString ECOpenMemeberCartTypeModel::typeDesc(const QString &currencySign) const
{
    if (m_type != Paid)
        return QStringLiteral("立即开通");
    const QString prefix = payOrRecharge == 2 ? QStringLiteral("充值") : QStringLiteral("付费");
    return prefix + currencySign + QNString::decimalNumberWithDouble(amount())
           + QStringLiteral("，立即开通");
}

void ECOpenMemeberCartTypeModel::selectExpDayAt(qsizetype index)
{
    if (index >= 0 && index < m_expDayList.size())
        m_select = m_expDayList.at(index);
    else
        m_select.reset();
}

qint64 ECOpenMemeberCartTypeModel::selectExpDayIndex() const
{
    if (!m_select)
        return -1;
    // Equal entries share the first position: choosing entry 2 when entry 0 is identical reports
    // 0.
    return m_expDayList.indexOf(*m_select);
}

QVariant ECOpenMemeberCartTypeModel::selectExpDayModelValue() const
{
    if (!m_select)
        return {};
    return QNModelMapper::toJson(*m_select).toVariantMap();
}

void ECOpenMemeberCartTypeModel::setSelectExpDayModelValue(const QVariant &value)
{
    // A typed choice is taken as it is, without a look at the list; selectExpDayIndex then gives
    // -1 if it is not there.
    if (value.metaType() == QMetaType::fromType<ECOpenMemeberCartExpDayListModel>()) {
        m_select = value.value<ECOpenMemeberCartExpDayListModel>();
        return;
    }
    const QVariantMap map = value.metaType() == QMetaType::fromType<QJsonObject>() ? value.toJsonObject().toVariantMap()
                                                                                 : value.toMap();
    if (map.isEmpty()) {
        m_select.reset();
        return;
    }
    m_select = QNModelMapper::map<ECOpenMemeberCartExpDayListModel>(map);
}

#include "moc_ECOpenMemeberCartTypeModel.cpp"
