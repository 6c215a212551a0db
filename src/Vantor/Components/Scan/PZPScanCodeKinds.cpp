/*
 * Translates between scan type words, kind strings and detector flags through one table, and works
 * out zoom factors for small codes and pinches. A session first turns its words into kinds, then
 * the kinds into a flag mask for the detector; the way back takes a single flag. Nothing is kept
 * between calls.
 */
#include "PZPScanCodeKinds.h"

#include "MultimediaService.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using platform::DetectedCode;

// One row joins a kind string to its detector flag, in both directions, and makes that kind
// available. kCode39Mod43 has no row, so availableKinds leaves it out.
const struct
{
    const char *type;
    int flag;
} kScanKindFlags[] = {
    {PZPScanCodeKinds::kQR, DetectedCode::QR},
    {PZPScanCodeKinds::kEAN13, DetectedCode::EAN13},
    {PZPScanCodeKinds::kEAN8, DetectedCode::EAN8},
    {PZPScanCodeKinds::kCode128, DetectedCode::Code128},
    {PZPScanCodeKinds::kAztec, DetectedCode::Aztec},
    {PZPScanCodeKinds::kCode39, DetectedCode::Code39},
    {PZPScanCodeKinds::kCode93, DetectedCode::Code93},
    {PZPScanCodeKinds::kITF14, DetectedCode::ITF14},
    {PZPScanCodeKinds::kUPCE, DetectedCode::UPCE},
    {PZPScanCodeKinds::kDataMatrix, DetectedCode::DataMatrix},
    {PZPScanCodeKinds::kPDF417, DetectedCode::PDF417},
    {PZPScanCodeKinds::kInterleaved2of5, DetectedCode::Interleaved2of5},
};

} // namespace

QStringList PZPScanCodeKinds::availableKinds()
{
    QStringList kinds;
    for (const auto &row : kScanKindFlags)
        kinds.append(QLatin1String(row.type));
    return kinds;
}

// The order comes from the tests below, not from `scanType`: "pdf417" before "qrCode" still gives
// QR first, and a repeated word adds nothing twice.
QStringList PZPScanCodeKinds::kindsForScanTypes(const QStringList &scanType, const QStringList &available)
{
    QStringList wanted;
    if (scanType.contains(QLatin1String("qrCode")))
        wanted << QLatin1String(kQR);
    if (scanType.contains(QLatin1String("barCode"))) {
        for (const char *kind : {kEAN13, kEAN8, kCode128, kAztec, kCode39, kCode39Mod43, kCode93, kITF14, kUPCE})
            wanted << QLatin1String(kind);
    }
    if (scanType.contains(QLatin1String("datamatrix")))
        wanted << QLatin1String(kDataMatrix);
    if (scanType.contains(QLatin1String("pdf417")))
        wanted << QLatin1String(kPDF417);
    QStringList kinds;
    for (const QString &kind : std::as_const(wanted)) {
        // With the list from availableKinds this drops kCode39Mod43, which "barCode" asks for.
        if (available.contains(kind))
            kinds << kind;
    }
    return kinds;
}

int PZPScanCodeKinds::detectorFlagsOf(const QStringList &kinds)
{
    int flags = 0;
    for (const auto &row : kScanKindFlags) {
        if (kinds.contains(QLatin1String(row.type)))
            flags |= row.flag;
    }
    return flags;
}

// Compares whole values, not bits, so pass one flag and not a mask; without a matching row the
// result is a null string.
QString PZPScanCodeKinds::kindOfDetectorFlag(int flag)
{
    for (const auto &row : kScanKindFlags) {
        if (row.flag == flag)
            return QLatin1String(row.type);
    }
    return {};
}

void PZPScanCodeKinds::autoZoomSteps(double width, double maximumZoom, const std::function<void(double)> &configVideoScale)
{
    // A width of 40 gives 1.25, so the steps run from 1 to about 1.25. A width of 0 gives
    // infinity, and then `maximumZoom` alone ends the loop, so it must be finite.
    const double ratio = width == 0 ? std::numeric_limits<double>::infinity() : 50.0 / width;
    // Written as a negation so that a NaN ratio returns here too.
    if (!(ratio > 1))
        return;
    // Counted steps, so the thousandth step is exactly 2 and not a sum of rounding errors.
    for (qint64 i = 0;; ++i) {
        const double step = 1.0 + double(i) * 0.001;
        if (step > ratio)
            break;
        configVideoScale(step);
        if (2 * step >= maximumZoom)
            break;
    }
}

double PZPScanCodeKinds::zoomForStep(double step, double minimum, double maximum)
{
    const float zoom = float(2 * step);
    // std::clamp needs its low bound not above its high one; with a maximum below the minimum the
    // result is the minimum.
    return std::clamp(double(zoom), minimum, std::max(minimum, maximum));
}

double PZPScanCodeKinds::zoomForPinch(double startFactor, double scale, double minimum, double maximum)
{
    const float zoom = float(startFactor * scale);
    return std::clamp(double(zoom), minimum, std::max(minimum, maximum));
}
