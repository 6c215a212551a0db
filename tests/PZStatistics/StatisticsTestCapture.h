#pragma once
// What the statistics tests share; their files build as one translation unit, so these live
// here once instead of in each file.

#include "StatisticsConfiguration.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace StatisticsTest {

// Where the sandbox gateway takes uploads of event records.
inline const QString kUploadRoute = QStringLiteral("/pz/post");

// Keeps the parameters of every event record the pipeline completes.
class Capture : public IStatisticLifeCycle
{
public:
    QList<QVariantMap> records;
    void rebasedStatisticParams(StatisticsObject &object) override { records << object.requestParams(); }
    QList<QVariantMap> withEn(const QString &en) const
    {
        QList<QVariantMap> out;
        for (const auto &record : records) {
            if (record.value("en").toString() == en)
                out << record;
        }
        return out;
    }
};

} // namespace StatisticsTest
