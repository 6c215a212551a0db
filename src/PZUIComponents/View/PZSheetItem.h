#pragma once
// The title row of a bottom sheet: its text and how it is drawn. Plain value; GUI thread.

#include <QColor>
#include <QFont>
#include <QString>

class PZSheetItem
{
public:
    QString title;
    QColor titleColor = QColor(0x21, 0x21, 0x21);
    QFont titleFont;

    // A title item with the library's title look (brand medium font 16, dark grey text).
    static PZSheetItem itemWithTitle(const QString &title);
};
