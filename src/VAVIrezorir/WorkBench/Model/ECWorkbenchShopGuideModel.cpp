/*
 * Derives the display values of a guide's record; the hidden flags and the rate text are kept in
 * mutable members once worked out.
 */
#include "ECWorkbenchShopGuideModel.h"

#include <charconv>
#include <cmath>

bool ECWorkbenchShopGuideModel::isHiddenDeduct() const
{
    // Setting 2 hides the commission and 1 hides the rate, 0 hides neither and a value such as 3
    // hides both.
    if (!m_isHiddenDeduct)
        m_isHiddenDeduct = shopGuideSetting != 0 && shopGuideSetting != 1;
    return m_isHiddenDeduct;
}

bool ECWorkbenchShopGuideModel::isHiddenRate() const
{
    if (!m_isHiddenRate)
        m_isHiddenRate = shopGuideSetting != 0 && shopGuideSetting != 2;
    return m_isHiddenRate;
}

QString ECWorkbenchShopGuideModel::rateStr() const
{
    // Kept after the first read, so a later change of sellingCompleteRate does not alter the text.
    if (!m_rateStr) {
        if (sellingCompleteRate == -100) {
            m_rateStr = QStringLiteral("-%");
        } else if (!std::isfinite(sellingCompleteRate)) {
            m_rateStr = QStringLiteral("-%");
        } else {
            // printf's "%.0f" in the C locale: the user's locale must not change the figure.
            char buffer[400];
            // The largest double has 309 digits before the point, so the buffer holds any finite
            // value.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, sellingCompleteRate,
                                              std::chars_format::fixed, 0);
            m_rateStr = QString::fromLatin1(buffer, result.ptr - buffer) + QLatin1Char('%');
        }
    }
    return *m_rateStr;
}

double ECWorkbenchShopGuideModel::rate() const
{
    const double share = sellingCompleteRate / 100;
    // Only the upper end is limited: 120 gives 1, 85 gives 0.85.
    return share > 1 ? 1 : share;
}

QString ECWorkbenchShopGuideModel::subTitleName() const
{
    // A missing period name leaves the year alone rather than a trailing "(null)".
    if (cycleName.isEmpty())
        return QString::number(fiscalYear);
    return QString::number(fiscalYear) + QLatin1Char(' ') + cycleName;
}

#include "moc_ECWorkbenchShopGuideModel.cpp"
