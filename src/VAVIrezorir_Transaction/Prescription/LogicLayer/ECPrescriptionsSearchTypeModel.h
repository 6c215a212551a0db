#pragma once
// One key the prescription search can search by: its title in the key list and on the key
// button, the field's placeholder and the search type the lists send. Made by the search view
// model; main thread.

#include "QNBaseViewModel.h"

#include <QString>

#include <memory>

class ECPrescriptionsSearchTypeModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECPrescriptionsSearchTypeModel(QObject *parent = nullptr) : QNBaseViewModel(parent) {}

    QString title;
    bool linkage = false;
    QString placeholder;
    qint64 searchType = 0;
};

using ECPrescriptionsSearchTypeModelPtr = std::shared_ptr<ECPrescriptionsSearchTypeModel>;
