#pragma once
// What the library adds to text fields: the size the current text needs in the field's font
// (one line, whole points rounded up). GUI thread.

#include <QSizeF>

class QLineEdit;

class UITextField_PZ
{
public:
    static QSizeF titleSize(const QLineEdit *field);
};
