#pragma once
// Pushes a page by class name. Parameters set only what the new page declares: a key is a
// Q_PROPERTY of the page's own class (not of QWidget), a dotted key walks declared QObject
// properties ("viewModel.customerModel"); anything else is skipped and logged, never created.
// A name that is no registered page class is asked of the mini-app container, titled with the
// parameter "titleName". GUI thread only.

#include <QString>
#include <QVariantMap>

class QObject;
class QWidget;

class QNJumpVCViewModel
{
public:
    // The pushed page, or nullptr when nothing was pushed.
    static QWidget *viewController(QWidget *presenting, const QString &vcName, const QVariantMap &params);

    // Applies `params` to `page` as above; answers the keys that were set.
    static QStringList applyParameters(QObject *page, const QVariantMap &params);
};
