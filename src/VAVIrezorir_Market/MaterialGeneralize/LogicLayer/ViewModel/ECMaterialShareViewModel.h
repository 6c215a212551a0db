#pragma once
// The material share sheet's items: chat, moments, QR poster, send to customer, copy link, save
// picture and multi-image share — or the QR poster alone while the merchant forbids web-page
// links and posters. Built on first read from the e-commerce context; the sheet appends the
// related content materials to the same list. Owned by its sheet; main thread.

#include "QNBaseViewModel.h"
#include "ECStoreContext.h"
#include "QNShareItemModel.h"

#include <QList>

class ECMaterialShareViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // The store the sheet works for, handed by its opener (read at the module's entry).
    ECStoreContext store;
    Q_INVOKABLE explicit ECMaterialShareViewModel(QObject *parent = nullptr);

    QList<QNShareItemModel> &shareItems();

private:
    QList<QNShareItemModel> m_shareItems;
    bool m_built = false;
};
