#pragma once
// The promotion centre's tab table: titles, search placeholders and material types in tab
// order (shop pages, activity subjects, interactive marketing, image-text material). Each
// getter builds its list afresh. Owned by the centre; main thread.

#include "QNBaseViewModel.h"

#include <QList>
#include <QStringList>

class ECMaterialCenterViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECMaterialCenterViewModel(QObject *parent = nullptr);

    QStringList pageTitles() const;
    QStringList placeholders() const;
    QList<int> pageTypes() const;
};
