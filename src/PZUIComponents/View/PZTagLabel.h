#pragma once
// A small centred tag built on the library's label. Every frame write widens the label by
// 8 points and keeps it at least 32 × 18; later text changes do not resize it. The factories
// size the tag to its text (text width + 16, at least 32 wide; text height, at least 18 tall).
// GUI thread; factories return parentless labels the caller adopts.

#include "PZLabel.h"
#include "UIView_PZ.h"

#include <QList>
#include <QStringList>

class PZTagLabel : public PZLabel
{
    Q_OBJECT
public:
    static constexpr double widthPadding = 8;
    static constexpr double minimumWidth = 32;
    static constexpr double minimumHeight = 18;

    explicit PZTagLabel(const QRectF &frame = QRectF(), QWidget *parent = nullptr);

    // The frame a write of `frame` leaves.
    static QRectF adjustedFrame(const QRectF &frame);
    void setFrame(const QRectF &frame) override;

    static PZTagLabel *tagLabel(const QString &text);
    static PZTagLabel *tagLabel(const QString &text, const std::optional<QColor> &textColor);
    static PZTagLabel *tagLabel(const QString &text, const std::optional<QColor> &textColor,
                                const std::optional<QFont> &font);
    static PZTagLabel *tagLabel(const QString &text, const std::optional<QColor> &textColor,
                                const std::optional<QFont> &font, const std::optional<QColor> &backgroundColor);

    // One tag per text, in order; no texts give no tags. With a border width other than 0 the
    // tags get that border and radius on every corner; else a radius other than 0 rounds
    // only `corners`.
    static QList<PZTagLabel *> tagLabels(const QStringList &texts);
    static QList<PZTagLabel *> tagLabels(const QStringList &texts, const std::optional<QColor> &textColor);
    static QList<PZTagLabel *> tagLabels(const QStringList &texts, const std::optional<QColor> &textColor,
                                         const std::optional<QFont> &font);
    static QList<PZTagLabel *> tagLabels(const QStringList &texts, const std::optional<QColor> &textColor,
                                         const std::optional<QFont> &font,
                                         const std::optional<QColor> &backgroundColor);
    static QList<PZTagLabel *> tagLabels(const QStringList &texts, const std::optional<QColor> &textColor,
                                         const std::optional<QFont> &font,
                                         const std::optional<QColor> &backgroundColor, double borderWidth,
                                         const std::optional<QColor> &borderColor);
    static QList<PZTagLabel *> tagLabels(const QStringList &texts, const std::optional<QColor> &textColor,
                                         const std::optional<QFont> &font,
                                         const std::optional<QColor> &backgroundColor, double borderWidth,
                                         const std::optional<QColor> &borderColor, double cornerRadius,
                                         UIRectCorner corners = UIRectCorner::allCorners);
};
