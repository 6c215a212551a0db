/*
 * Prepares what a SKU row shows: stock text with a placeholder and a coloured title. initData
 * walks the values and hands the non-empty ones to totalAttributedStr, which grows a single
 * attributed string from value and separator parts. The title is a snapshot, so initData has to
 * run again after skuInfoList changes.
 */
#include "ECNRGoodsDetailScellModel.h"

#include "PZThemeManager.h"
#include "QNHexColor.h"

namespace {
const double kNrScellTitlePointSize = 15;

QString nrScellStockText(const QString &stored)
{
    // Substituted on reading only; the member keeps the text it was given.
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
    // Starts from nothing on every call, so a repeated call rebuilds the title instead of
    // extending it.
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
            // Attribute ranges are relative to their own part, so they move by the length of the
            // text already present, which is why the string grows only afterwards. After "Red" the
            // separator starts at 3 and a following "XL" at 6.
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

#include "moc_ECNRGoodsDetailScellModel.cpp"
