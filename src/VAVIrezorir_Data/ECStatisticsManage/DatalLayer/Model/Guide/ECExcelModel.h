#pragma once
// One cell of a server-described table (a commission plan, a calculation): its text, text colour
// (hex, "61616A" while empty), boldness and the bold font's size (13 while 0). Main thread.

#include "QNBaseModel.h"

#include <QJsonArray>
#include <QList>
#include <QString>

#include <memory>

struct ECExcelModel;
using ECExcelModelPtr = std::shared_ptr<ECExcelModel>;

struct ECExcelModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(qint64 isBold MEMBER isBold)
    Q_PROPERTY(qint64 fontSize MEMBER fontSize)

public:
    QString text;
    QString color;
    qint64 isBold = 0;
    qint64 fontSize = 0;

    QString shownColor() const { return color.isEmpty() ? QStringLiteral("61616A") : color; }
    // The bold font's size when bold, else the regular 13 points.
    double shownFontSize() const { return isBold != 0 && fontSize != 0 ? double(fontSize) : 13.0; }

    // Rows of cell objects, in order; anything but an object is an empty cell.
    static QList<QList<ECExcelModelPtr>> rowsWithJson(const QJsonArray &rows);
    // The length of the longest row; 0 for none.
    static int maxColum(const QList<QList<ECExcelModelPtr>> &rows);
    // Every row's cells, each row cut or padded with empty cells to `columns`.
    static QList<ECExcelModelPtr> allExcelItems(const QList<QList<ECExcelModelPtr>> &rows, int columns);
};
