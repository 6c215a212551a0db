#pragma once
// What the price and stock inputs of one SKU accept, judged on the text an edit would produce
// (the edited range replaced by the typed or pasted text), and what an accepted text means for
// the SKU's pending values. A price is 0 or a whole number without leading zeros, at most nine
// integer digits, optionally a point and at most two decimals; a stock amount is 0 or a whole
// number without leading zeros, at most six digits. An edit that would go past a length, or past
// the add limit of paid-coupon goods, keeps as much of the inserted text as fits (the rest of
// the field is never touched) and says why. A price with two decimals takes no insertion at
// all, wherever the caret is. Deleting is always accepted. Stateless; any thread.

#include "ECGoodsSkuItemModel.h"

#include <QString>

#include <optional>

class ECGoodsStockUpdateInputRules
{
public:
    static constexpr int kPriceIntegerDigits = 9;
    static constexpr int kStockDigits = 6;

    struct Outcome
    {
        enum class Kind {
            Accept,  // the edit stands as made
            Refuse,  // the field stays as it was
            Replace, // the field takes `text`, caret at `caret` (the edit as far as it may go)
        };
        Kind kind = Kind::Accept;
        QString text;
        qsizetype caret = 0;
        QString toast; // why an edit was refused or cut; empty: nothing to say
    };

    // `location`/`length`: the edited range of `text` (UTF-16 units); `replacement` empty for
    // a deletion.
    static Outcome priceEdit(const QString &text, qsizetype location, qsizetype length, const QString &replacement);
    // `addMax`: the add limit of a paid-coupon SKU while adding; none: no such limit.
    static Outcome stockEdit(const QString &text, qsizetype location, qsizetype length, const QString &replacement,
                             std::optional<qint64> addMax = std::nullopt);

    // The amount a stock text stands for: its leading digits, 0 without any.
    static qint64 amountValue(const QString &text);
    // The pending price of an accepted price text: a final point dropped ("12." -> "12"), a zero
    // before a leading point (".5" -> "0.5").
    static QString pendingPrice(const QString &text);
    // The pending stock amount of an accepted stock text: for distribution goods an amount above
    // the supplier's bound (adding) or the stock there is (reducing) becomes that bound.
    static QString pendingStock(const ECGoodsSkuItemModel &sku, const QString &text, bool distribution);
    // The refusal shown when a distribution price leaves its field outside the allowed range
    // ("该价格需在5.00~9.00内"); none when the price may stand. An empty text reads 0.
    static std::optional<QString> distributionPriceRefusal(const ECGoodsSkuItemModel &sku, const QString &text);

    // The placeholders of the two fields for the SKU in its current direction.
    struct Placeholders
    {
        QString stock;
        QString price;
    };
    static Placeholders placeholders(const ECGoodsSkuItemModel &sku, bool distribution);
    static QString defaultStockPlaceholder() { return QStringLiteral("请输入库存增减数量"); }
};
