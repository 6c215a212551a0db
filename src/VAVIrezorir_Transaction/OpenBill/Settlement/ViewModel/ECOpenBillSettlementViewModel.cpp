#include "ECOpenBillSettlementViewModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>

#include <charconv>

namespace {
QString ecSettleMoney(const QJsonValue &value)
{
    bool ok = false;
    const double amount = QNModelMapper::textOf(value).toDouble(&ok);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, ok ? amount : 0.0, std::chars_format::fixed, 2);
    return QStringLiteral("¥") + QString::fromLatin1(buffer, int(result.ptr - buffer));
}
} // namespace

QString ECOpenBillSettlementViewModel::totalText() const
{
    return ecSettleMoney(m_responseModel.rawData.value(QStringLiteral("totalAmount")));
}

QStringList ECOpenBillSettlementViewModel::lineTexts() const
{
    QStringList texts;
    for (const QJsonValue &value : m_responseModel.rawData.value(QStringLiteral("commodity")).toArray()) {
        const QJsonObject line = value.toObject();
        QString text = QStringLiteral("%1  x%2  %3")
                           .arg(line.value(QStringLiteral("title")).toString(),
                                QNModelMapper::textOf(line.value(QStringLiteral("buyNum"))),
                                ecSettleMoney(line.value(QStringLiteral("goodsTotalAmount"))));
        if (line.contains(QStringLiteral("isValid")) && !line.value(QStringLiteral("isValid")).toVariant().toBool())
            text += QStringLiteral("（失效）");
        texts << text;
    }
    return texts;
}
