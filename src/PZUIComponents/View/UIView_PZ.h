#pragma once
// The component library's additions to every view: view tags, an optional background colour,
// rounding chosen corners, a border, the loading indicator and the empty state. Decoration,
// loading and showing the empty state are queued to the main thread even when called there
// (the caller does not see the change until the next loop turn), in call order; hideEmptyView
// acts at once. GUI thread.
//
// A tag is the widget's dynamic property "tag" (int). 19980 marks the loading overlay, 19982
// the empty-status view.

#include "PZEmptyStatusLayout.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
class PZButton;

// Corner bits of the rounding operation.
enum class UIRectCorner : unsigned {
    topLeft = 1u << 0,
    topRight = 1u << 1,
    bottomLeft = 1u << 2,
    bottomRight = 1u << 3,
    allCorners = 0xFu,
};
inline UIRectCorner operator|(UIRectCorner a, UIRectCorner b) { return UIRectCorner(unsigned(a) | unsigned(b)); }
inline bool hasCorner(UIRectCorner set, UIRectCorner corner) { return (unsigned(set) & unsigned(corner)) != 0; }

class UIView_PZ
{
public:
    static constexpr int LoadingViewTag = 19980;
    static constexpr int EmptyViewTag = 19982;

    using EmptyButtonAction = std::function<void(PZButton *button, int index)>;

    static int tag(const QWidget *view);
    static void setTag(QWidget *view, int tag);
    // The view itself when it carries the tag, else the first descendant that does (depth first).
    static QWidget *viewWithTag(QWidget *view, int tag);

    // Filled background (absent = none, the parent shows through); gradient fills tile.
    static void setBackgroundColor(QWidget *view, const std::optional<QBrush> &color);
    static std::optional<QBrush> backgroundColor(const QWidget *view);

    // Masks the view to its current bounds with only `corners` rounded. The mask keeps its
    // size when the view is resized later.
    static void setCornerRadius(QWidget *view, double cornerRadius, UIRectCorner corners);
    // Border width and colour (absent = no colour, no stroke), corner radius and clipping to
    // the rounded bounds.
    static void setBorder(QWidget *view, double borderWidth, const std::optional<QColor> &borderColor,
                          double cornerRadius);
    // What the decorations set (tests and custom painting).
    static double cornerRadius(const QWidget *view);
    static double borderWidth(const QWidget *view);
    static std::optional<QColor> borderColor(const QWidget *view);

    // Loading overlay over the view. A null message is "no message"; an empty one shows an
    // empty label. On an image view, showLoading/hideLoading run its own animation instead.
    static void showLoading(QWidget *view);
    static void showLoadingWithMessage(QWidget *view, const QString &message);
    static void hideLoading(QWidget *view);

    // The empty state. Null title/subtitle/image mean none; placement 1 unless given.
    static void showEmptyViewWithTitle(QWidget *view, const QString &title);
    static void showEmptyViewWithTitle(QWidget *view, const QString &title, PZEmptyStatusToTop toTop);
    static void showEmptyViewWithTitle(QWidget *view, const QString &title, const QString &subtitle);
    static void showEmptyViewWithTitle(QWidget *view, const QString &title, const QString &subtitle,
                                       PZEmptyStatusToTop toTop);
    static void showEmptyViewWithTitle(QWidget *view, const QString &title, const QString &subtitle,
                                       const QStringList &buttonTitles, EmptyButtonAction btnAction);
    static void showEmptyViewWithTitle(QWidget *view, const QString &title, const QString &subtitle,
                                       const QStringList &buttonTitles, PZEmptyStatusToTop toTop,
                                       EmptyButtonAction btnAction);
    static void showEmptyViewWithImage(QWidget *view, const QImage &image, const QString &title);
    static void showEmptyViewWithImage(QWidget *view, const QImage &image, const QString &title,
                                       PZEmptyStatusToTop toTop);
    static void showEmptyViewWithImage(QWidget *view, const QImage &image, const QString &title,
                                       const QString &subTitle);
    static void showEmptyViewWithImage(QWidget *view, const QImage &image, const QString &title,
                                       const QString &subTitle, PZEmptyStatusToTop toTop);
    static void showEmptyViewWithImage(QWidget *view, const QImage &image, const QString &title,
                                       const QString &subTitle, const QStringList &buttonTitles,
                                       PZEmptyStatusToTop toTop, EmptyButtonAction btnAction);
    // Removes the empty-status view at once.
    static void hideEmptyView(QWidget *view);
};
