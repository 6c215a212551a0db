#pragma once
// The six labelled lines a customer row shows under its name (last trade, next purchase,
// repeat purchases, spending power, joint rate, average discount), each with the range of its
// value, which the row draws in its own colour and weight. Built from the row's fields alone,
// so a list of any length builds them cheaply. Stateless; any thread.

#include "ECMyCustomerPageListModel.h"

#include <QList>
#include <QString>

struct ECMyCustomerCellLine
{
    QString text;
    // The first place where the value's text occurs in the line; length 0 when the value is
    // empty (the line is then drawn in the label's style only).
    qsizetype valueLocation = 0;
    qsizetype valueLength = 0;

    friend bool operator==(const ECMyCustomerCellLine &, const ECMyCustomerCellLine &) = default;
};

namespace ECMyCustomerCellLines {
inline constexpr int kLineCount = 6;
// The lines in the order the row shows them.
QList<ECMyCustomerCellLine> linesOfRow(const ECMyCustomerPageListModel &row);
// One line: `text` with the first occurrence of `value` marked.
ECMyCustomerCellLine line(const QString &text, const QString &value);
} // namespace ECMyCustomerCellLines
