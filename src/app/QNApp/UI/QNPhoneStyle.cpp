#include "QNPhoneStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>

QNPhoneStyle::QNPhoneStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void QNPhoneStyle::install(QApplication *app)
{
    QApplication::setStyle(new QNPhoneStyle);
    app->installEventFilter(new QNPhoneFieldFocus(app));
}

int QNPhoneStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    // Transient bars lie over the content, take no room from it and show only while it moves.
    if (hint == SH_ScrollBar_Transient)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void QNPhoneStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QAbstractButton *>(widget))
        widget->setFocusPolicy(Qt::NoFocus);
}

int QNPhoneStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_ScrollBarExtent)
        return kIndicatorWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

bool QNPhoneFieldFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
        return false;
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (!field || field->hasSelectedText())
        return false;
    // The field selects all of its text once this event reaches it: undo that right after,
    // leaving the cursor at the end.
    QPointer<QLineEdit> guard(field);
    QTimer::singleShot(0, field, [guard] {
        if (guard && guard->hasSelectedText() && guard->selectedText() == guard->text()) {
            guard->deselect();
            guard->end(false);
        }
    });
    return false;
}

#include "moc_QNPhoneStyle.cpp"
