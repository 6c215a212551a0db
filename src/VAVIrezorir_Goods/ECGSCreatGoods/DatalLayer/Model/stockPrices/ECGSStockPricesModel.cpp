/*
 * Keeps the price and stock texts as typed and reads an empty one as "0", so the stock sum always
 * has two texts to work on. Assigning the entered change recomputes the total, so the available
 * stock has to be set before it.
 */
#include "ECGSStockPricesModel.h"

#include "ECGSNumberText.h"
#include "QNModelMapper.h"
#include "QNString.h"

namespace {

QString stockPricesZeroWhenEmpty(const QString &text)
{
    return QNString::isEmpty(QVariant(text)) ? QStringLiteral("0") : text;
}

} // namespace

QString ECGSStockPricesModel::editStockNum() const
{
    return stockPricesZeroWhenEmpty(m_editStockNum);
}

void ECGSStockPricesModel::setEditStockNum(const QString &text)
{
    m_editStockNum = text;
    // Must follow the assignment above, because the sum reads the change back through its getter:
    // with "40" available and "-5" entered, the total becomes "35".
    m_stockNum = QString::number(currentStockNum());
}

QString ECGSStockPricesModel::minPrice() const
{
    return stockPricesZeroWhenEmpty(m_minPrice);
}

QString ECGSStockPricesModel::maxPrice() const
{
    return stockPricesZeroWhenEmpty(m_maxPrice);
}

QString ECGSStockPricesModel::originalMinPrice() const
{
    return stockPricesZeroWhenEmpty(m_originalMinPrice);
}

QString ECGSStockPricesModel::stockNum() const
{
    return stockPricesZeroWhenEmpty(m_stockNum);
}

QString ECGSStockPricesModel::availableStockNum() const
{
    return stockPricesZeroWhenEmpty(m_availableStockNum);
}

// Computed on each call, so it follows a later change of the available stock while the stored
// total does not.
qint64 ECGSStockPricesModel::currentStockNum() const
{
    // 64 bits: a large stock must neither wrap nor be cut at 2^31.
    return ECGSNumberText::saturatingAdd(ECGSNumberText::leadingInt64(availableStockNum()),
                                         ECGSNumberText::leadingInt64(editStockNum()));
}

ECGSStockPricesModel ECGSStockPricesModel::fromJson(const QJsonObject &json)
{
    return QNModelMapper::map<ECGSStockPricesModel>(json);
}

QJsonObject ECGSStockPricesModel::toJson() const
{
    return QNModelMapper::toJson(*this);
}

#include "moc_ECGSStockPricesModel.cpp"
