#pragma once
// The filter panel's data for the guide task's material list: the sections come from the
// list's built-in definition (filterListResponse, handed over by the page) instead of the
// server. Everything else is the material filter's. Owned by its filter page; main thread.

#include "ECMateFilterViewModel.h"

#include <QVariantMap>

class ECMaterialLIstFilterViewModel : public ECMateFilterViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECMaterialLIstFilterViewModel(QObject *parent = nullptr);

    QVariantMap filterListResponse;

    // No request: on the next turn of the main loop the definition's "data" becomes the
    // sections, handed to successBlock. errorBlock is never called.
    void requestActivityTypeAndTimeWithpageType(qint64 pageType, SectionsBlock successBlock,
                                                MessageBlock errorBlock) override;
};
