#pragma once
// The patient's description of the disease ("diseaseDesc"): the picture addresses, in the order
// the detail page shows them. A value filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QStringList>

#include <memory>

struct ECPrescriptionDiseaseDescModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QStringList diseaseImgs MEMBER diseaseImgs)

public:
    QStringList diseaseImgs;

    bool operator==(const ECPrescriptionDiseaseDescModel &) const = default;
};

using ECPrescriptionDiseaseDescModelPtr = std::shared_ptr<ECPrescriptionDiseaseDescModel>;
