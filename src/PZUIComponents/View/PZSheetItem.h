#pragma once
// One text line of a sheet: a title, an optional subtitle, their colours and an optional image
// at the left. The bottom sheets take one item as their title line and a list of items as
// their rows. A null text, a null image and an absent colour mean "absent"; only a
// default-constructed item that was never updated has absent colours. Plain value; GUI thread.

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

class PZSheetItem
{
public:
    QString title;
    QString subTitle;
    QImage leftImage;
    std::optional<QColor> titleColor;
    std::optional<QColor> subTitleColor;

    // Title dark grey, subtitle mid grey.
    static PZSheetItem itemWithTitle(const QString &title);
    static PZSheetItem itemWithTitle(const QString &title, const QString &subTitle);
    static PZSheetItem itemWithTitle(const QString &title, const QString &subTitle, const QImage &leftImage);
    // With a title colour the subtitle defaults to dark grey; an absent colour is dark grey.
    static PZSheetItem itemWithTitleTitleColor(const QString &title, const std::optional<QColor> &titleColor);
    static PZSheetItem itemWithTitleTitleColor(const QString &title, const std::optional<QColor> &titleColor,
                                               const QString &subTitle);
    static PZSheetItem itemWithTitleTitleColor(const QString &title, const std::optional<QColor> &titleColor,
                                               const QString &subTitle, const std::optional<QColor> &subTitleColor);
    static PZSheetItem itemWithTitleTitleColor(const QString &title, const std::optional<QColor> &titleColor,
                                               const QString &subTitle, const std::optional<QColor> &subTitleColor,
                                               const QImage &leftImage);

    // Sets all five fields: absent texts and image clear theirs, absent colours become dark grey.
    void update(const QString &title, const std::optional<QColor> &titleColor, const QString &subTitle,
                const std::optional<QColor> &subTitleColor, const QImage &leftImage);
};
