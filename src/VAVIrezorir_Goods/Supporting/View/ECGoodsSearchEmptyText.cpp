/*
 * Builds the rich text shown when a goods search finds nothing, from a fixed prefix and the user's
 * key, each in its own colour.
 */
#include "ECGoodsSearchEmptyText.h"

#include "QNStyleHelpers.h"
#include "ECGoodsSupportingStyle.h"

namespace {
using ECGoodsSupportingStyle::kSearchEmptyPrefixHex;
constexpr const char *kSearchEmptyKeyThemeId = "kMain_one";
constexpr int kSearchEmptyFontSize = 13;
} // namespace

QString ECGoodsSearchEmptyText::markup(const QString &key, Quotes quotes)
{
    // The blank before the opening quote belongs to this text; pre-wrap below keeps it from
    // collapsing.
    const QString quoted = quotes == Quotes::Curly ? QStringLiteral(" \u201C%1\u201D").arg(key)
                                                   : QStringLiteral(" \"%1\"").arg(key);
    // One arg call fills all five places at once, so a key such as "%2" stays text and is not
    // taken for a placeholder.
    return QStringLiteral("<span style=\"white-space:pre-wrap\"><span style=\"color:%1;font-size:%3px;\">%2</span>"
                          "<span style=\"color:%4;font-size:%3px;\">%5</span></span>")
        .arg(QNStyleHelpers::hex(kSearchEmptyPrefixHex).name(), QStringLiteral("未搜索到"),
             QString::number(kSearchEmptyFontSize), QNStyleHelpers::theme(kSearchEmptyKeyThemeId).name(),
             quoted.toHtmlEscaped());
}
