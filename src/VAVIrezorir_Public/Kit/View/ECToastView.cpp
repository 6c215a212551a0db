#include "ECToastView.h"

#include "ECKitStyle.h"
#include "ECScreenAdapt.h"
#include "QNCommonTool.h"
#include "QNLog.h"
#include "QNRoundedBox.h"
#include "QNString.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

ECToastView *ECToastView::showWithText(const QString &text)
{
    return showWithText(text, ECKitStyle::kToastDefaultSeconds);
}

ECToastView *ECToastView::showWithText(const QString &text, double duration)
{
    if (QNString::isEmpty(text))
        return nullptr;
    QWidget *window = QNCommonTool::keyWindow();
    if (!window)
        return nullptr;
    const QList<QWidget *> shown = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : shown) {
        if (child->property("tag").toInt() == ECKitStyle::kToastTag) {
            child->hide();
            child->deleteLater();
        }
    }
    auto *toast = new ECToastView(text, window);
    toast->layoutInWindow();
    toast->show();
    toast->raise();
    QPointer<ECToastView> guard(toast);
    // A toast replaced meanwhile is gone already; its timer then has nothing to remove.
    QTimer::singleShot(int(std::lround(std::max(0.0, duration) * 1000)), window, [guard] {
        if (guard)
            guard->deleteLater();
    });
    return toast;
}

ECToastView::ECToastView(const QString &text, QWidget *window) : QWidget(window)
{
    setProperty("tag", ECKitStyle::kToastTag);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label = new QLabel(text, this);
    QFont font = m_label->font();
    font.setPixelSize(ECKitStyle::kToastFontSize);
    m_label->setFont(font);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, ECKitStyle::toastText());
    m_label->setPalette(palette);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
}

ECToastView::~ECToastView()
{
    QNLog(QStringLiteral("----%1----dealloc----").arg(QLatin1String(metaObject()->className())));
}

void ECToastView::layoutInWindow()
{
    const QWidget *window = parentWidget();
    const double side = ECRatioValue(ECKitStyle::kToastSideMargin);
    const double inset = ECRatioValue(ECKitStyle::kToastInset);
    const int width = std::max(0, int(std::lround(window->width() - 2 * side)));
    const int labelWidth = std::max(0, int(std::lround(width - 2 * inset)));
    const int labelHeight = std::max(int(std::ceil(ECKitStyle::kToastMinTextHeight)), m_label->heightForWidth(labelWidth));
    const int height = int(std::lround(labelHeight + 2 * inset));
    setGeometry(int(std::lround(side)), (window->height() - height) / 2, width, height);
    m_label->setGeometry(int(std::lround(inset)), int(std::lround(inset)), labelWidth, labelHeight);
    // Rounded by half the height, and clipped to it.
    QNRoundedBox::apply(this, {height / 2.0, ECKitStyle::toastBackground(), 0, QColor(), true});
}

#include "moc_ECToastView.cpp"
