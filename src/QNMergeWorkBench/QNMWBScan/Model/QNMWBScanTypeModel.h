#pragma once
// One scan type as the server lists it ("entryName", "entryKey", ...), with the look of its
// title in the type strip: bold 15 white when not chosen, bold 20 blue when chosen, and the
// measured widths of both. Value type.

#include "QNBaseModel.h"

#include <QString>

struct QNMWBScanTypeModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.scanTypeTitle", "entryName")
    Q_CLASSINFO("qn.key.scanTypeStr", "entryKey")
    Q_PROPERTY(QString scanTypeTitle MEMBER scanTypeTitle)
    Q_PROPERTY(QString scanTypeStr MEMBER scanTypeStr)
    Q_PROPERTY(QString describe MEMBER describe)
    Q_PROPERTY(QString hint MEMBER hint)
    Q_PROPERTY(quint8 manualInput MEMBER manualInput)

public:
    static constexpr int kNormalFontSize = 15;
    static constexpr int kSelectedFontSize = 20;
    static constexpr const char *kNormalTextColor = "FFFFFF";
    static constexpr const char *kSelectedTextColor = "2589FF";

    QString scanTypeTitle;
    QString scanTypeStr;
    QString describe;
    QString hint;
    quint8 manualInput = 0;
    double normalItemWidth = -1;
    double selectedItemWidth = -1;

    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }
    // The pair in effect: both fonts are bold.
    int showFontSize() const { return m_isSelected ? kSelectedFontSize : kNormalFontSize; }
    const char *showTextColor() const { return m_isSelected ? kSelectedTextColor : kNormalTextColor; }

    bool operator==(const QNMWBScanTypeModel &) const = default;

private:
    bool m_isSelected = false;
};

// The answer to one code: the route to open and opaque data for the page it opens.
struct QNMWBScanResponseModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString router MEMBER router)
    Q_PROPERTY(QString properties MEMBER properties)

public:
    QString router;
    QString properties;

    bool operator==(const QNMWBScanResponseModel &) const = default;
};
