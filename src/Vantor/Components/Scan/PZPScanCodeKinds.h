#pragma once
// The scanner's words: the scan types a mini program names ("qrCode", "barCode", "datamatrix",
// "pdf417"), the code kinds each switches on, in the order handed to the detector, and the
// type strings a detection is reported with. Also the automatic zoom's steps. Stateless; any
// thread.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace PZPScanCodeKinds {

// The type strings of camera detections.
inline constexpr auto kQR = "org.iso.QRCode";
inline constexpr auto kEAN13 = "org.gs1.EAN-13";
inline constexpr auto kEAN8 = "org.gs1.EAN-8";
inline constexpr auto kCode128 = "org.iso.Code128";
inline constexpr auto kAztec = "org.iso.Aztec";
inline constexpr auto kCode39 = "org.iso.Code39";
inline constexpr auto kCode39Mod43 = "org.iso.Code39Mod43";
inline constexpr auto kCode93 = "com.intermec.Code93";
inline constexpr auto kITF14 = "org.gs1.ITF14";
inline constexpr auto kUPCE = "org.gs1.UPC-E";
inline constexpr auto kDataMatrix = "org.iso.DataMatrix";
inline constexpr auto kPDF417 = "org.iso.PDF417";
inline constexpr auto kInterleaved2of5 = "org.ansi.Interleaved2of5";
// The album picture detector's QR type, spelt its own way.
inline constexpr auto kPictureQR = "QRCode";

// The kinds the device's detector can tell apart (Code 39 mod 43 reads as Code 39).
QStringList availableKinds();
// The kinds `scanType` switches on among `available`: QR, then the bar codes, then Data
// Matrix, then PDF417; unknown words are ignored.
QStringList kindsForScanTypes(const QStringList &scanType, const QStringList &available);
// The detector's flags (platform::DetectedCode::Kind) of type strings, and the type string of one flag.
int detectorFlagsOf(const QStringList &kinds);
QString kindOfDetectorFlag(int flag);

// The automatic zoom for a code `width` layer points wide: calls `configVideoScale` with
// 1, 1.001, 1.002, … while the step is at most 50 / width, ending early once twice the
// step reaches `maximumZoom`; nothing for a code 50 points wide or wider (or a negative width).
void autoZoomSteps(double width, double maximumZoom, const std::function<void(double step)> &configVideoScale);
// The zoom of one step: twice the step in single precision, clamped to [minimum, maximum].
double zoomForStep(double step, double minimum, double maximum);
// The pinch's zoom: the factor at the pinch's start times its scale, in single precision, clamped.
double zoomForPinch(double startFactor, double scale, double minimum, double maximum);

} // namespace PZPScanCodeKinds
