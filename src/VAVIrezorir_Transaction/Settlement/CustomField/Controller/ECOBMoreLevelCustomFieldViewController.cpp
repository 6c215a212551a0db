/*
 * Builds the pop-up for a multi-level field from a parameter map and returns the finished choice
 * through a block. viewDidLoad turns the map into the levels, the earlier path and the start
 * record, and hands them to the tabbed page. When that page reports a complete path through
 * operationCallback, the pop-up waits briefly, dismisses itself and then calls the block with the
 * same map.
 */
#include "ECOBMoreLevelCustomFieldViewController.h"

#include "ECCustomFieldPageController.h"
#include "ECSettlementStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNBaseStyle.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {
// Measured at phone width and scaled in placeViews: a view twice kPhoneWidth wide leaves a strip
// of 224.
constexpr double kCfPopTopStrip = 112;
constexpr int kCfPopTitleHeight = 55;
constexpr int kCfPopCloseDelayMs = 500;
} // namespace

ECOBMoreLevelCustomFieldViewController *
ECOBMoreLevelCustomFieldViewController::controllerWithParams(const QVariantMap &params, DismissBlock dismissBlock)
{
    auto *pop = new ECOBMoreLevelCustomFieldViewController;
    pop->m_params = params;
    pop->m_dismissBlock = std::move(dismissBlock);
    // Loaded only after the parameters are stored, because viewDidLoad reads them.
    pop->loadViewIfNeeded();
    return pop;
}

ECCustomFieldPageListModel ECOBMoreLevelCustomFieldViewController::startRecordWithParams(const QVariantMap &params)
{
    ECCustomFieldPageListModel start;
    start.optionName = params.value(QStringLiteral("title")).toString();
    start.optionBaseId = QNModelMapper::textOf(params.value(QStringLiteral("id"))).toLongLong();
    const QVariantList titles = params.value(QStringLiteral("titleInfoList")).toList();
    if (!titles.isEmpty()) {
        const QVariantMap first = titles.first().toMap();
        // Level and parent come from the first entry only: level 1 with parentId 0 gives level 1
        // and ID 0. Without entries both keep their defaults. Text that is not a number reads as
        // 0.
        start.level = QNModelMapper::textOf(first.value(QStringLiteral("level"))).toLongLong();
        start.ID = QNModelMapper::textOf(first.value(QStringLiteral("parentId"))).toLongLong();
    }
    return start;
}

void ECOBMoreLevelCustomFieldViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    namespace S = ECSettlementStyle;
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("moreLevelContentView"));
    m_contentView->setAutoFillBackground(true);
    S::setBackground(m_contentView, S::hex(S::kWhite));

    m_titleLabel = new QLabel(m_contentView);
    m_titleLabel->setObjectName(QStringLiteral("moreLevelTitle"));
    m_titleLabel->setFont(S::systemFont(18, true));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    S::setTextColor(m_titleLabel, S::hex(S::kCustomFieldTitleHex));
    m_titleLabel->setText(m_params.value(QStringLiteral("title")).toString());

    m_pageController = new ECCustomFieldPageController(m_contentView);
    ECCustomFieldPageViewModel *vm = m_pageController->viewModel();
    // In this order, before the tabs are built: the levels, the earlier path, the first level.
    vm->setPageCount(QNModelMapper::textOf(m_params.value(QStringLiteral("level"))).toInt());
    const QVariant earlier = m_params.value(QStringLiteral("selectedCustomFields"));
    // An absent or null value means no earlier path and leaves the placeholder titles.
    vm->setSelectedCustomFieldArray(earlier.isValid() && !earlier.isNull()
                                        ? std::optional(ECCustomFieldPageListModel::listFromVariant(earlier))
                                        : std::nullopt);
    vm->setRequestParamsModel(startRecordWithParams(m_params));
    m_pageController->loadViewIfNeeded();
    placeViews();
    // Child widgets made after their parent is visible stay hidden until shown.
    m_contentView->show();
    m_titleLabel->show();
    m_pageController->show();
}

void ECOBMoreLevelCustomFieldViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    placeViews();
}

void ECOBMoreLevelCustomFieldViewController::placeViews()
{
    // Resize events can come before viewDidLoad has made the views.
    if (!m_contentView)
        return;
    const int top = int(kCfPopTopStrip * width() / QNBaseStyle::kPhoneWidth);
    m_contentView->setGeometry(0, top, width(), std::max(0, height() - top));
    m_titleLabel->setGeometry(0, 0, m_contentView->width(), kCfPopTitleHeight);
    const int bottom = PZIphoneAdaptation::isIPhoneX() ? 34 : 0;
    // With a content height of 600 and the bottom inset of 34, the tabs get 600 - 55 - 34 = 511. A
    // view too short for them gives 0.
    m_pageController->setGeometry(0, kCfPopTitleHeight, m_contentView->width(),
                                  std::max(0, m_contentView->height() - kCfPopTitleHeight - bottom));
}

void ECOBMoreLevelCustomFieldViewController::operationCallback(const QVariantMap &params)
{
    if (params.value(QStringLiteral("className")).toString() != QLatin1String("ECCustomFieldPageController")
        || m_completing)
        return;
    // The flag stays set, so further choices during the delay neither start a second timer nor
    // call the block twice.
    m_completing = true;
    QPointer<ECOBMoreLevelCustomFieldViewController> self(this);
    // The last choice stays in sight for a moment before the pop-up goes.
    QTimer::singleShot(kCfPopCloseDelayMs, this, [self, params] {
        if (!self)
            return;
        // Copied out along with params, so the completion does not touch the pop-up, which may be
        // gone by then.
        DismissBlock block = self->m_dismissBlock;
        self->dismissWithCompletion([block, params] {
            if (block)
                block(params);
        });
    });
}

#include "moc_ECOBMoreLevelCustomFieldViewController.cpp"
