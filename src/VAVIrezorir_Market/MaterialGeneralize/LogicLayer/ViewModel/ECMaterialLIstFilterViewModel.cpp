/*
 * Feeds the built-in definition through applyFilterData, the base class's success path, so
 * sections are handled as if a server had answered.
 */
#include "ECMaterialLIstFilterViewModel.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>

ECMaterialLIstFilterViewModel::ECMaterialLIstFilterViewModel(QObject *parent) : ECMateFilterViewModel(parent) {}

void ECMaterialLIstFilterViewModel::requestActivityTypeAndTimeWithpageType(qint64, SectionsBlock successBlock,
                                                                           MessageBlock)
{
    QPointer<ECMaterialLIstFilterViewModel> self(this);
    // Queued so that successBlock runs after this call has returned; the guarded pointer drops the
    // call if the object is gone by then.
    QMetaObject::invokeMethod(
        qApp,
        [self, successBlock] {
            if (!self)
                return;
            // Read when the queued call runs, not when it is posted; a definition without "data"
            // gives an empty object.
            const QJsonObject data = QJsonObject::fromVariantMap(self->filterListResponse.value(QStringLiteral("data")).toMap());
            self->applyFilterData(data, successBlock);
        },
        Qt::QueuedConnection);
}

#include "moc_ECMaterialLIstFilterViewModel.cpp"
