#pragma once
// Attributes that interface builders set on views instead of code: border, corner, background
// and text colours, bold font size. Each acts when set; reading gives the fixed value (0, NO or
// the clear colour), as the attributes are write-only. The applied look is readable through
// the applied*() functions. Buttons and labels share the text attributes. GUI thread.

#include <QColor>

class QAbstractButton;
class QLabel;
class QWidget;

class UIView_Xib
{
public:
    // Any widget.
    static void setBorderWidth(QWidget *view, double width);
    static double borderWidth(const QWidget *) { return 0; }
    static void setBorderColor(QWidget *view, const QColor &color);
    static QColor borderColor(const QWidget *) { return Qt::transparent; }
    // Clips to bounds; border 2589FF for YES, 8A8A8F for NO.
    static void setBorderColor_B(QWidget *view, bool blue);
    static bool borderColor_B(const QWidget *) { return false; }
    static void setCornerRadius(QWidget *view, double radius);
    static double cornerRadius(const QWidget *) { return 0; }
    // Background F7F7FA for YES, white for NO.
    static void setViewBGGrayColor(QWidget *view, bool gray);
    static bool viewBGGrayColor(const QWidget *) { return false; }
    // Background ecebf1 for YES, white for NO.
    static void setSeparatorLineColor(QWidget *view, bool separator);
    static bool separatorLineColor(const QWidget *) { return false; }

    // Buttons and labels: YES sets the colour, NO changes nothing.
    static void setTextblueColor(QWidget *view, bool on);  // 2589FF
    static void setTextColor_H(QWidget *view, bool on);    // 8A8A8F
    static void setTextColor_M(QWidget *view, bool on);    // 61616A
    static void setTextColor_L(QWidget *view, bool on);    // 000000
    static void setTextColor_R(QWidget *view, bool on);    // FF5050
    // Any non-zero size sets the bold system font of that size; 0 keeps the font.
    static void setBoldSize(QWidget *view, double size);
    static void setButtonTextColor(QAbstractButton *button, const QColor &color);
    static void setLabelTextColor(QLabel *label, const QColor &color);

    // The look as applied.
    static double appliedBorderWidth(const QWidget *view);
    static QColor appliedBorderColor(const QWidget *view);
    static double appliedCornerRadius(const QWidget *view);
    static bool clipsToBounds(const QWidget *view);
    static QColor appliedTextColor(const QWidget *view);
};
