#pragma once
// The texts the reward records show for the server's amounts and times. No widgets; any thread.

#include <QString>

namespace ECGuideRewardText {
// An amount text: sign, currency sign, two decimals ("+￥12.30"). The sign is `kindSign`, but a
// minus the server wrote stays (a deduction sent as "-3" is no income); a zero amount, or one
// that reads as none, shows no sign.
QString amount(const QString &serverText, const QString &kindSign, const QString &currencySign);
// Whether the amount reads as zero at two decimals.
bool isZeroAmount(const QString &serverText);
// Milliseconds since 1970 as local "yyyy.MM.dd HH:mm"; nothing for a missing or unreadable time.
QString time(const QString &milliseconds);
} // namespace ECGuideRewardText
