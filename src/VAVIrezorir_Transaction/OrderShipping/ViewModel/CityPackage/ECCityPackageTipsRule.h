#pragma once
// What the rider tip sheet accepts as a tip before it sends one: an amount in yuan above zero
// with at most two decimals, written in plain digits ("5", "5.5", "0.01"). The text goes to the
// server exactly as typed; the server still judges the range it offers. Stateless; any thread.

#include <QString>

class ECCityPackageTipsRule
{
public:
    // The toasts of a refused amount.
    static constexpr const char *EmptyMessage = "请先输入小费金额";
    static constexpr const char *InvalidMessage = "请输入大于0且最多两位小数的小费金额";

    // Why `text` cannot be sent as a tip; empty when it can.
    static QString refusal(const QString &text);
    static bool isValidTip(const QString &text) { return refusal(text).isEmpty(); }
};
