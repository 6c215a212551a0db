#include "ECMContentMaterialItemMediaInfoModel.h"

#include "ECMContentMaterialJson.h"

#include <cmath>

namespace {
qint64 integerOf(const QVariant &value)
{
    const std::optional<double> number = ECMContentMaterialJson::numberOf(value);
    if (!number || std::abs(*number) >= 9.0e18)
        return 0;
    return qint64(std::trunc(*number));
}
} // namespace

qint64 ECMContentMaterialItemMediaInfoModel::widthValue() const
{
    return integerOf(width);
}

qint64 ECMContentMaterialItemMediaInfoModel::heightValue() const
{
    return integerOf(height);
}

void ECMContentMaterialItemMediaInfoModel::setLearnedSize(qint64 learnedWidth, qint64 learnedHeight)
{
    if (hasUsableSize() || learnedWidth <= 0 || learnedHeight <= 0)
        return;
    width = learnedWidth;
    height = learnedHeight;
}

#include "moc_ECMContentMaterialItemMediaInfoModel.cpp"
