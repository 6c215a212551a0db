#pragma once
// The cart page's goods row measured from text metrics alone, without building a row: 90 high,
// and with the line's gift tag below the goods view (at most two lines of text, an arrow after
// it) 90 + 5 + the tag + 15. The row draws with the same font and metrics, so what is measured
// is what is drawn.
//
// ECOpenBillShoppingCartRowHeights keeps the heights the page measured by what decides them
// (the tag's text and the width), so rebuilding every row after an edit measures only rows whose
// tag text is new. It forgets contents no rebuild asked for since the one before. Value; main
// thread (fonts).

#include <QFont>
#include <QHash>
#include <QString>

struct ECOpenBillShoppingCartAdaptCellModel;

namespace ECOpenBillShoppingCartRowLayout {
inline constexpr int kGoodsRowHeight = 90;
inline constexpr int kTagLeft = 100;
inline constexpr int kTagRightReserve = 115; // the tag is at most the row's width less this
inline constexpr int kTagTopGap = 5;
inline constexpr int kTagBottomGap = 15;
inline constexpr int kTagMinHeight = 20;
inline constexpr int kTagArrow = 15;

QFont tagFont();
// The tag's text area at a row width (the arrow follows the text).
int tagTextWidth(int rowWidth);
int tagHeight(const QString &text, int rowWidth);
// 90 without a tag.
int goodsRowHeight(bool tagged, const QString &tagText, int rowWidth);
} // namespace ECOpenBillShoppingCartRowLayout

class ECOpenBillShoppingCartRowHeights
{
public:
    // The height of a goods row (a line of the cart or an invalid line) at a width.
    double goodsRowHeight(const ECOpenBillShoppingCartAdaptCellModel &row, int width);
    // The rows are about to be rebuilt: heights asked for during the last build stay, older ones go.
    void beginRebuild();
    // Rows measured since the page opened (a height found again is not counted).
    int measureCount() const { return m_measureCount; }

private:
    struct Key
    {
        QString tagText;
        bool tagged = false;
        int width = 0;
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.tagText, key.tagged, key.width); }
    };

    QHash<Key, int> m_current;
    QHash<Key, int> m_previous;
    int m_measureCount = 0;
};
