#include "ECNRGoodsDetailScellModel.h"

#include "NSDecimalNumber_QNExtension.h"
#include "PZThemeManager.h"
#include "QNHexColor.h"

#include <limits>

namespace {
const double kNrScellTitlePointSize = 15;

QString nrScellStockText(const QString &stored)
{
    return QNString::isEmpty(stored) ? QStringLiteral("~") : stored;
}
} // namespace

QString ECNRGoodsDetailScellModel::onlineStockNum() const
{
    return nrScellStockText(m_onlineStockNum);
}

QString ECNRGoodsDetailScellModel::offlineStockNum() const
{
    return nrScellStockText(m_offlineStockNum);
}

bool ECNRGoodsDetailScellModel::initData()
{
    std::optional<QNString::AttributedString> title;
    for (const QString &value : std::as_const(skuInfoList)) {
        if (value.isEmpty())
            continue;
        totalAttributedStr(title, value);
    }
    attributedTitle = title;
    return true;
}

void ECNRGoodsDetailScellModel::totalAttributedStr(std::optional<QNString::AttributedString> &title,
                                                   const QString &value)
{
    const auto append = [&title](const QNString::AttributedString &part) {
        for (QNString::Attribute attribute : part.attributes) {
            attribute.location += title->string.size();
            title->attributes.append(attribute);
        }
        title->string += part.string;
    };
    if (!title || title->string.isEmpty()) {
        title = appAttributedStr(value);
        return;
    }
    append(sepAttributedStr());
    append(appAttributedStr(value));
}

QNString::AttributedString ECNRGoodsDetailScellModel::appAttributedStr(const QString &value)
{
    QNString::AttributedString text;
    text.string = value;
    QNString::Attribute attribute;
    attribute.location = 0;
    attribute.length = value.size();
    attribute.color = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"));
    attribute.font = QNString::Font{kNrScellTitlePointSize, false};
    text.attributes.append(attribute);
    return text;
}

QNString::AttributedString ECNRGoodsDetailScellModel::sepAttributedStr()
{
    QNString::AttributedString text;
    text.string = QStringLiteral(" / ");
    QNString::Attribute attribute;
    attribute.location = 0;
    attribute.length = text.string.size();
    attribute.color = QNHexColor::colorWithHexString(QStringLiteral("E1E0E6"));
    attribute.font = QNString::Font{kNrScellTitlePointSize, true};
    text.attributes.append(attribute);
    return text;
}

std::optional<qint64> ECNRGoodsDetailScellModel::centsFromText(const QString &text)
{
    if (QNString::isEmpty(text))
        return std::nullopt;
    const std::optional<QNDecimalNumber> number = QNDecimalNumber::fromString(text.trimmed());
    if (!number)
        return std::nullopt;
    // Two decimals exactly, then read back as whole cents from the digits themselves.
    const QString fixed = number->rounded(2).toFixedString(2);
    QString digits = fixed;
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    const qint64 cents = digits.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return cents;
}

QString ECNRGoodsDetailScellModel::textOfCents(qint64 cents)
{
    const bool negative = cents < 0;
    // The magnitude as unsigned, so the smallest 64-bit value has one too.
    const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    const QString units = QString::number(magnitude / 100);
    const QString fraction = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + units + QLatin1Char('.') + fraction;
}
