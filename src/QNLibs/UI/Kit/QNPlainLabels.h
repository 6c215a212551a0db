#pragma once
// Every label shows its text as plain text unless it is a QNMarkupLabel. QLabel's own default
// reads a text that looks like markup as markup, so a server string such as a coupon name
// could style itself or name a local file to draw. install() turns each label still at that
// default to plain text when it is first polished, which happens before it is measured for a
// layout or drawn. The application installs it at launch and the test runner for every test,
// so pages behave the same in both. Header-only, so the test runner needs no library for it.
// GUI thread; the filter lives as long as the application object.

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVariant>

namespace QNPlainLabels {

class PlainLabelsFilter final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *label = qobject_cast<QLabel *>(watched); label && label->textFormat() == Qt::AutoText)
                label->setTextFormat(Qt::PlainText);
        }
        return false;
    }
};

inline void install(QCoreApplication *app)
{
    constexpr char kInstalled[] = "_qnPlainLabelsInstalled";
    if (!app || app->property(kInstalled).toBool())
        return;
    app->setProperty(kInstalled, true);
    app->installEventFilter(new PlainLabelsFilter(app));
}

} // namespace QNPlainLabels
