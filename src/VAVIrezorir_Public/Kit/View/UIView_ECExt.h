#pragma once
// Label and button factories and border helpers of the e-commerce pages. GUI thread; the views
// made here belong to whoever parents them.

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

class QLabel;
class QNButton;
class QObject;
class QWidget;

class UIView_ECExt
{
public:
    static QLabel *createLabelWithTextColor(const QColor &textColor, const QFont &font);
    static QLabel *createLabelWithTitle(const QString &title, const QColor &textColor, const QFont &font,
                                        Qt::Alignment alignment);
    // A plain button; `action` runs on each tap while `target` lives (none: while the button lives).
    static QNButton *createButtonWithTitle(const QString &title, const QColor &textColor, const QFont &font,
                                           const QColor &bgColor, std::function<void()> action, QObject *target);
    // Rounds the view's corners and clips to them, also after later size changes.
    static void addCornerRadius(QWidget *view, double radius);
    // A border of the colour and width drawn over the view's edge, following its size.
    static void addBorderWithColor(QWidget *view, const QColor &color, double borderWidth);
};
