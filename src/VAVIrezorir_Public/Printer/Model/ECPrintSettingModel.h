#pragma once
// The merchant's local receipt settings: automatic printing, copies of an automatic print, the
// paper width and the width of the receipt's QR picture. Kept on the device only, under
// "localPrintSettings", independent of the account. Value type, any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECPrintSettingModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool isAutomaticPrint MEMBER isAutomaticPrint)
    Q_PROPERTY(qint64 printNum MEMBER printNum)
    // Declared before imageWidth: a stored width is applied after the format's own.
    Q_PROPERTY(qint64 format READ format WRITE setFormat)
    Q_PROPERTY(double imageWidth MEMBER imageWidth)

public:
    static constexpr qint64 kSmallFormat = 58;
    static constexpr qint64 kBigFormat = 80;
    static constexpr double kSmallImageWidth = 69.12;
    static constexpr double kBigImageWidth = 120.96;
    static constexpr const char *kStorageKey = "localPrintSettings";

    bool isAutomaticPrint = false;
    qint64 printNum = 1;
    double imageWidth = 100;

    qint64 format() const { return m_format; }
    // The paper width in millimetres; also sets the QR picture's width for that paper.
    void setFormat(qint64 format)
    {
        m_format = format;
        imageWidth = format == kBigFormat ? kBigImageWidth : kSmallImageWidth;
    }

    // Not automatic, 1 copy, 58 mm, width 100: what a fresh installation prints with.
    static ECPrintSettingModel defaultRecord()
    {
        ECPrintSettingModel record;
        record.isAutomaticPrint = false;
        record.printNum = 1;
        record.setFormat(kSmallFormat);
        record.imageWidth = 100;
        return record;
    }

    bool operator==(const ECPrintSettingModel &) const = default;

private:
    qint64 m_format = kSmallFormat;
};
