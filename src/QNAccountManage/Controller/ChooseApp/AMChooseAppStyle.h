#pragma once
// Texts, colours and metrics the creation wizard's pages share. GUI thread.

#include "QNBarButtonItem.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "UIColor_PZ.h"
#include "UIScreen_PZ.h"

#include <QFont>
#include <QString>
#include <QWidget>
#include <QColor>

#include <cmath>

namespace AMChooseAppStyle {
// Design measures scaled by the screen's width or height ratio, to whole points.
inline int w(double points) { return int(std::lround(UIScreen_PZ::rateWidth(points))); }
inline int h(double points) { return int(std::lround(UIScreen_PZ::rateHeight(points))); }

inline const QString kSetupInfoText = QStringLiteral("请您先登录到泰珑PC端商家后台\n绑定小程序/公众号、认证店铺等操作");
inline const QString kCopiedText = QStringLiteral("复制成功");
inline const QString kEnterStoreText = QStringLiteral("进入店铺");
inline const QString kCloseText = QStringLiteral("关闭");
inline const QString kUnsupportedBizSignText = QStringLiteral("暂不支持登录此业务，敬请期待~");

// Colours (hex, as UIColor_PZ::shex reads them); sheet() makes a style-sheet rule of them.
inline constexpr const char *kTitleHex = "212121";
inline constexpr const char *kSubtitleHex = "9E9E9E";
inline constexpr const char *kIntroduceHex = "757575";
inline constexpr const char *kLogoPlaceholderHex = "F5F5F5";
inline constexpr const char *kLinkBackgroundHex = "FAFAFA";
inline constexpr const char *kSuccessTitleHex = "191919";
inline constexpr const char *kSuccessContentHex = "8A8A8F";
inline QString sheet(const char *textHex, const char *background = "transparent")
{
    const QString back = QString::fromLatin1(background);
    const bool named = back == QLatin1String("transparent") || back == QLatin1String("white");
    return QStringLiteral("color: #%1; background: %2;")
        .arg(QLatin1String(textHex), named ? back : QLatin1Char('#') + back);
}

// A bar item that shows nothing: where the wizard's pages allow no way back.
inline QNBarButtonItem *emptyBarItem(QObject *owner)
{
    auto *nothing = new QWidget;
    nothing->setFixedSize(0, 0);
    return new QNBarButtonItem(nothing, owner);
}

inline QFont brandFont(double pixelSize, bool medium = false)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(qRound(pixelSize));
    if (medium)
        font.setWeight(QFont::Medium);
    return font;
}

// Design sizes are for a 375 × 812 screen; the page scales them to its window.
inline double rateWidth(const QWidget *page, double value)
{
    const QWidget *window = page ? page->window() : nullptr;
    const double width = window && window->width() > 0 ? window->width() : 375.0;
    return value * width / 375.0;
}
inline double rateHeight(const QWidget *page, double value)
{
    const QWidget *window = page ? page->window() : nullptr;
    const double height = window && window->height() > 0 ? window->height() : 812.0;
    return value * height / 812.0;
}
inline constexpr const char *kPageBackgroundHex = "F9F9F9";
// The bar over a page drawn in the page's own background, so bar and page read as one; set each
// time the page comes on screen, whatever the page before painted.
inline void paintBarInPageBackground(QWidget *page)
{
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(page))
        nav->navigationBar()->setBarColor(UIColor_PZ::shex(kPageBackgroundHex));
}
inline constexpr const char *kCategoryListBackgroundHex = "F2F2F2";
inline constexpr const char *kExpiredTagHex = "FF2E2e";
inline constexpr const char *kTrialTagHex = "FF8008";
inline constexpr QColor kSolutionAppRowBackground(0xF9, 0xF9, 0xF9);
inline constexpr const char *kSolutionCardTopHex = "F8FAFF";
inline constexpr const char *kSolutionCardBottomHex = "F2F6FF";
inline constexpr QColor kLinkBlue(0x25, 0x89, 0xFF);
} // namespace AMChooseAppStyle
