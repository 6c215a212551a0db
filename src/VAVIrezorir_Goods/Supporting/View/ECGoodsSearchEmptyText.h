#pragma once
// The empty state of a goods search that found nothing: "未搜索到", a blank and the key in
// quotation marks, all 13 points, "未搜索到" in 111111 and the quoted key in the theme's main
// colour. The goods, new-retail, guide-goods and inventory result lists show it; the inventory
// lists quote with straight marks, the others with curly ones. The key is the user's text or a
// scanned code, so it is escaped and can never become markup. Stateless; GUI thread.

#include <QString>

namespace ECGoodsSearchEmptyText {

enum class Quotes {
    Curly,    // U+201C … U+201D
    Straight, // U+0022 on both sides
};

// Markup for a label that shows rich text; an empty key still gives the quotes.
QString markup(const QString &key, Quotes quotes = Quotes::Curly);

} // namespace ECGoodsSearchEmptyText
