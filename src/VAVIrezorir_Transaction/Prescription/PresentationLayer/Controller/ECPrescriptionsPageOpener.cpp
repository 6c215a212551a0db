#include "ECPrescriptionsPageOpener.h"

#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"

#include <QWidget>

namespace ECPrescriptionsPageOpener {
QWidget *open(QWidget *from, const QString &vcName, const QVariantMap &params)
{
    if (!from)
        return nullptr;
    QWidget *page = nullptr;
    const QMetaObject *meta = QNClassRegistry::instance().metaObject(vcName);
    if (meta && meta->inherits(&QWidget::staticMetaObject)) {
        QObject *made = QNClassRegistry::instance().create(vcName);
        page = qobject_cast<QWidget *>(made);
        if (!page)
            delete made;
    }
    // The general pusher would hand a name it cannot make to the mini-program container; a
    // prescription page is ours or missing.
    if (!page) {
        QNJumpVCViewModel::showMissingPage(from, vcName);
        return nullptr;
    }
    QNJumpVCViewModel::applyParameters(page, params);
    return QNJumpVCViewModel::pushPage(from, page, true, vcName);
}
} // namespace ECPrescriptionsPageOpener
