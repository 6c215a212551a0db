#include "PZThemeProperties.h"

#include "PZThemeManager.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>

namespace {
constexpr const char *kButtonStates[] = {"tm_N_textColor", "tm_H_textColor", "tm_S_textColor", "tm_D_textColor"};

QString idOf(const QObject *object, const char *property)
{
    return object->property(property).toString();
}

QString rgba(const QColor &c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// Pressed and checked title colours have no palette role, so the button's title colours are
// one small style sheet rebuilt from the four remembered ids.
void applyButtonColors(QAbstractButton *button)
{
    static const char *selectors[] = {"", ":pressed", ":checked", ":disabled"};
    QString sheet;
    for (int i = 0; i < 4; ++i) {
        const QString id = idOf(button, kButtonStates[i]);
        if (id.isEmpty())
            continue;
        sheet += QStringLiteral("QAbstractButton%1{color:%2;}")
                     .arg(QLatin1String(selectors[i]), rgba(PZThemeManager::tm_colorWithID(id)));
    }
    QPalette pal = button->palette();
    const QString normal = idOf(button, kButtonStates[0]);
    if (!normal.isEmpty())
        pal.setColor(QPalette::ButtonText, PZThemeManager::tm_colorWithID(normal));
    const QString disabled = idOf(button, kButtonStates[3]);
    if (!disabled.isEmpty())
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, PZThemeManager::tm_colorWithID(disabled));
    button->setPalette(pal);
    button->setStyleSheet(sheet);
}

void setButtonState(QAbstractButton *button, int state, const QString &colorId)
{
    if (!button)
        return;
    button->setProperty(kButtonStates[state], colorId);
    applyButtonColors(button);
}

void setTextColor(QWidget *widget, QPalette::ColorRole role, const QString &colorId)
{
    QPalette pal = widget->palette();
    pal.setColor(role, PZThemeManager::tm_colorWithID(colorId));
    widget->setPalette(pal);
    widget->setProperty("tm_textColor", colorId);
}
} // namespace

void PZThemeProperties::setTm_N_textColor(QAbstractButton *b, const QString &id) { setButtonState(b, 0, id); }
void PZThemeProperties::setTm_H_textColor(QAbstractButton *b, const QString &id) { setButtonState(b, 1, id); }
void PZThemeProperties::setTm_S_textColor(QAbstractButton *b, const QString &id) { setButtonState(b, 2, id); }
void PZThemeProperties::setTm_D_textColor(QAbstractButton *b, const QString &id) { setButtonState(b, 3, id); }
QString PZThemeProperties::tm_N_textColor(const QAbstractButton *b) { return idOf(b, kButtonStates[0]); }
QString PZThemeProperties::tm_H_textColor(const QAbstractButton *b) { return idOf(b, kButtonStates[1]); }
QString PZThemeProperties::tm_S_textColor(const QAbstractButton *b) { return idOf(b, kButtonStates[2]); }
QString PZThemeProperties::tm_D_textColor(const QAbstractButton *b) { return idOf(b, kButtonStates[3]); }

void PZThemeProperties::setTm_textColor(QLabel *label, const QString &colorId)
{
    if (label)
        setTextColor(label, QPalette::WindowText, colorId);
}

QString PZThemeProperties::tm_textColor(const QLabel *label) { return idOf(label, "tm_textColor"); }

void PZThemeProperties::setTm_textColor(QLineEdit *field, const QString &colorId)
{
    if (field)
        setTextColor(field, QPalette::Text, colorId);
}

QString PZThemeProperties::tm_textColor(const QLineEdit *field) { return idOf(field, "tm_textColor"); }

void PZThemeProperties::setTm_placeholderColor(QLineEdit *field, const QString &colorId)
{
    if (!field || field->placeholderText().isEmpty())
        return;
    QPalette pal = field->palette();
    pal.setColor(QPalette::PlaceholderText, PZThemeManager::tm_colorWithID(colorId));
    field->setPalette(pal);
    field->setProperty("tm_placeholderColor", colorId);
}

QString PZThemeProperties::tm_placeholderColor(const QLineEdit *field) { return idOf(field, "tm_placeholderColor"); }

void PZThemeProperties::setTm_bgColor(QWidget *view, const QString &colorId)
{
    if (!view)
        return;
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(colorId));
    view->setPalette(pal);
    view->setAutoFillBackground(true);
    view->setProperty("tm_bgColor", colorId);
}

QString PZThemeProperties::tm_bgColor(const QWidget *view) { return idOf(view, "tm_bgColor"); }

void PZThemeProperties::setTm_bdColor(QWidget *view, const QString &colorId)
{
    if (!view)
        return;
    // Widgets have no layer border: the colour goes into the view's style sheet. A view without
    // a sheet gets a one-line border of its own, selected by its remembered id: a sheet without a
    // selector would reach every child and frame each label inside. One with its own sheet keeps
    // it and gets the colour on top. The part an earlier set added is replaced, never stacked.
    QString base = view->styleSheet();
    const QString previous = view->property("tm_bdSheet").toString();
    if (!previous.isEmpty() && base.endsWith(previous))
        base.chop(previous.size());
    const QString colour = rgba(PZThemeManager::tm_colorWithID(colorId));
    QString added;
    if (base.trimmed().isEmpty())
        added = QStringLiteral("*[tm_bdColor=\"%1\"] { border:1px solid %2; }").arg(colorId, colour);
    else if (base.contains(u'{')) // rules: one more, for this view by its remembered id
        added = QStringLiteral("\n*[tm_bdColor=\"%1\"] { border-color: %2; }").arg(colorId, colour);
    else // plain declarations for the view itself
        added = QStringLiteral(" border-color: %1;").arg(colour);
    view->setProperty("tm_bdColor", colorId);
    view->setProperty("tm_bdSheet", added);
    view->setStyleSheet(base + added);
}

QString PZThemeProperties::tm_bdColor(const QWidget *view) { return idOf(view, "tm_bdColor"); }
