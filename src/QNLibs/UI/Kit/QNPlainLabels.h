#pragma once
// Every label shows its text as plain text unless it is a QNMarkupLabel. QLabel's own default
// reads a text that looks like markup as markup, so a server string such as a coupon name
// could style itself or name a local file to draw. install() turns each label still at that
// default to plain text when it is first polished, which happens before it is measured for a
// layout or drawn. The application installs it at launch and the test runner for every test,
// so pages behave the same in both. Header-only, so the test runner needs no library for it.
// It also keeps a label's own text colour inside lists: see keepsOwnTextColour().
// GUI thread; the filter lives as long as the application object.

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QVariant>

namespace QNPlainLabels {

// A label given a text colour has it in the window-text role. Inside a list (a scroll area's
// viewport) the ground it inherits is the base, whose contrasting role is the text role, so Qt
// would draw it in the list's text colour (black) instead of the one it was given. A label whose
// own palette sets the window text and not the text draws the window text, wherever it sits.
inline void keepsOwnTextColour(QLabel *label)
{
    if (label->foregroundRole() != QPalette::Text)
        return;
    const QPalette &palette = label->palette();
    if (palette.isBrushSet(QPalette::Active, QPalette::WindowText) && !palette.isBrushSet(QPalette::Active, QPalette::Text))
        label->setForegroundRole(QPalette::WindowText);
}

class PlainLabelsFilter final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish || event->type() == QEvent::PaletteChange) {
            if (auto *label = qobject_cast<QLabel *>(watched)) {
                if (event->type() == QEvent::Polish && label->textFormat() == Qt::AutoText)
                    label->setTextFormat(Qt::PlainText);
                keepsOwnTextColour(label);
            }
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
