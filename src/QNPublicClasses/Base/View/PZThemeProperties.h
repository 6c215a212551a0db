#pragma once
// Theme colour ids set directly on controls (what interface files did on iOS): setting one
// applies the colour at once and remembers the id; reading answers the id last set (empty
// when none). Colours are resolved when set, so a later theme change affects only controls
// styled afterwards. GUI thread.

#include <QString>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

class PZThemeProperties
{
public:
    // Button title colours by state: normal, highlighted (pressed), selected (checked), disabled.
    static void setTm_N_textColor(QAbstractButton *button, const QString &colorId);
    static void setTm_H_textColor(QAbstractButton *button, const QString &colorId);
    static void setTm_S_textColor(QAbstractButton *button, const QString &colorId);
    static void setTm_D_textColor(QAbstractButton *button, const QString &colorId);
    static QString tm_N_textColor(const QAbstractButton *button);
    static QString tm_H_textColor(const QAbstractButton *button);
    static QString tm_S_textColor(const QAbstractButton *button);
    static QString tm_D_textColor(const QAbstractButton *button);

    static void setTm_textColor(QLabel *label, const QString &colorId);
    static QString tm_textColor(const QLabel *label);
    static void setTm_textColor(QLineEdit *field, const QString &colorId);
    static QString tm_textColor(const QLineEdit *field);
    // Does nothing (and remembers nothing) while the field has no placeholder text.
    static void setTm_placeholderColor(QLineEdit *field, const QString &colorId);
    static QString tm_placeholderColor(const QLineEdit *field);

    static void setTm_bgColor(QWidget *view, const QString &colorId);
    static QString tm_bgColor(const QWidget *view);
    static void setTm_bdColor(QWidget *view, const QString &colorId);
    static QString tm_bdColor(const QWidget *view);
};
