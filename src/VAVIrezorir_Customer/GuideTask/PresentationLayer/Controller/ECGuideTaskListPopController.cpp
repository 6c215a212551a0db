/*
 * Shows how many tasks were completed on a centred card, with the first titles below and a way on
 * to the ended tasks. guideTaskListPop is the way in: it stores the model and the block, loads the
 * view so that the labels exist, then fills them, and the caller shows the result. fill derives
 * the card height from the total, and layoutCard places every part by hand from that height, again
 * at each resize. Both buttons end in dismiss, the more button with the block as its completion.
 */
#include "ECGuideTaskListPopController.h"

#include "ECGuideTaskStyle.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr double kGtpBaseHeight = 230;
constexpr double kGtpRowHeight = 23.5;
constexpr int kGtpCardWidth = 300;
} // namespace

ECGuideTaskListPopController *ECGuideTaskListPopController::guideTaskListPop(const ECGuideTaskListPopModel &model,
                                                                             std::function<void()> goToFinishedBlock)
{
    auto *pop = new ECGuideTaskListPopController;
    pop->m_model = model;
    pop->m_goToFinishedBlock = std::move(goToFinishedBlock);
    // viewDidLoad creates the labels that fill() writes to, so loading must come first; without it
    // fill() would reach null pointers.
    pop->loadViewIfNeeded();
    pop->fill();
    return pop;
}

ECGuideTaskListPopController::ECGuideTaskListPopController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
}

void ECGuideTaskListPopController::initData()
{
    ECModalPresentationViewController::initData();
    // 0.6 × 255 gives 153, the mask's alpha on a scale up to 255.
    setMaskColor(ECGuideTaskStyle::listPopMaskColor(qRound(0.6 * 255)));
}

void ECGuideTaskListPopController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_popView = new QWidget(this);
    m_popView->setObjectName(QStringLiteral("guideTaskPopView"));
    m_popView->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget, so the white ground and the round corners do not pass to
    // the labels and buttons inside it.
    m_popView->setStyleSheet(QStringLiteral("#guideTaskPopView { background-color: white; border-radius: 12px; }"));
    m_countTitleLabel = new QLabel(m_popView);
    m_countTitleLabel->setTextFormat(Qt::PlainText);
    m_countTitleLabel->setAlignment(Qt::AlignCenter);
    m_countTitleLabel->setFont(ECGuideTaskStyle::font(18, true));
    auto *hint = new QLabel(QStringLiteral("以下任务已完成，快去看看吧"), m_popView);
    hint->setObjectName(QStringLiteral("guideTaskPopHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setFont(ECGuideTaskStyle::font(13));
    ECGuideTaskStyle::textColour(hint, ECGuideTaskStyle::theme(ECGuideTaskStyle::kGreyTheme));
    for (int i = 0; i < kTitleLabelCount; ++i) {
        auto *label = new QLabel(m_popView);
        // Task titles are data: as plain text, a title that contains markup is shown literally and
        // not rendered.
        label->setTextFormat(Qt::PlainText);
        label->setFont(ECGuideTaskStyle::font(14));
        label->hide();
        m_titleLabels << label;
    }
    m_moreButton = new QPushButton(m_popView);
    m_moreButton->setFlat(true);
    m_moreButton->setFocusPolicy(Qt::NoFocus);
    m_moreButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    m_moreLabel = new QLabel(QStringLiteral("查看更多 >"), m_moreButton);
    m_moreLabel->setAlignment(Qt::AlignCenter);
    m_moreLabel->setFont(ECGuideTaskStyle::font(13));
    // The label covers its button, so mouse events have to pass through it for the click to reach
    // the button.
    m_moreLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    ECGuideTaskStyle::textColour(m_moreLabel, ECGuideTaskStyle::theme(ECGuideTaskStyle::kMainTheme));
    m_moreButton->hide();
    m_closeButton = new QPushButton(QStringLiteral("我知道了"), m_popView);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setFont(ECGuideTaskStyle::font(15));
    m_closeButton->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; border: none; border-radius: 20px; }")
                                     .arg(ECGuideTaskStyle::theme(ECGuideTaskStyle::kMainTheme).name()));
    connect(m_moreButton, &QPushButton::clicked, this, &ECGuideTaskListPopController::moreAction);
    connect(m_closeButton, &QPushButton::clicked, this, &ECGuideTaskListPopController::closeAction);
}

void ECGuideTaskListPopController::fill()
{
    const qint64 total = m_model.totalCompletionQuestQty();
    // The total is clamped to 0 to 4 before it adds rows: 2 tasks give 230 + 47 = 277, and 9 tasks
    // give 230 + 94 = 324.
    m_popViewHeight = kGtpBaseHeight + kGtpRowHeight * double(std::clamp<qint64>(total, 0, kTitleLabelCount));
    m_countTitleLabel->setText(m_model.showTitle());
    for (int i = 0; i < m_titleLabels.size(); ++i) {
        QLabel *label = m_titleLabels.at(i);
        // Both bounds count, since the total and the list are separate values: with a total of 6
        // and two listed tasks only labels 0 and 1 are shown, and at() never runs past the list.
        const bool shown = i < total && i < m_model.completionCyclicQuests.size();
        label->setText(shown ? m_model.completionCyclicQuests.at(i).questTitle() : QString());
        label->setVisible(shown);
    }
    const bool more = total >= kTitleLabelCount;
    m_moreButton->setVisible(more);
    m_moreLabel->setVisible(more);
    layoutCard();
}

void ECGuideTaskListPopController::show() { ECModalPresentationViewController::show(); }

void ECGuideTaskListPopController::dismiss(std::function<void()> completion)
{
    dismissWithCompletion(std::move(completion));
}

void ECGuideTaskListPopController::moreAction()
{
    // The completion holds a copy of the block instead of this object, because the card may
    // already be gone when it runs. An empty block just closes the card.
    auto block = m_goToFinishedBlock;
    dismiss([block] {
        if (block)
            block();
    });
}

void ECGuideTaskListPopController::closeAction() { dismiss(); }

void ECGuideTaskListPopController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutCard();
}

void ECGuideTaskListPopController::layoutCard()
{
    // A resize can arrive before viewDidLoad has made the card.
    if (!m_popView)
        return;
    const int cardHeight = qRound(m_popViewHeight);
    // Until the widget has a size, 375 × 812 stands in, which puts the card's left edge at (375 -
    // 300) / 2 = 37.
    const int w = width() > 0 ? width() : 375;
    const int h = height() > 0 ? height() : 812;
    m_popView->setGeometry((w - kGtpCardWidth) / 2, (h - cardHeight) / 2, kGtpCardWidth, cardHeight);
    m_countTitleLabel->setGeometry(20, 30, kGtpCardWidth - 40, 28);
    // No member keeps the hint; it is found by the object name set in viewDidLoad, so the two
    // strings must stay equal.
    if (QWidget *hint = m_popView->findChild<QWidget *>(QStringLiteral("guideTaskPopHint")))
        hint->setGeometry(20, 62, kGtpCardWidth - 40, 20);
    // Rounding follows the multiplication, so the half points do not add up: the tops are 96, 120,
    // 143 and 167.
    for (int i = 0; i < m_titleLabels.size(); ++i)
        m_titleLabels.at(i)->setGeometry(30, 96 + qRound(kGtpRowHeight * i), kGtpCardWidth - 60, 22);
    // The buttons hang from the bottom edge. On a card 324 high the close button starts at 260 and
    // the more button at 224, which leaves 8 between them.
    m_closeButton->setGeometry(40, cardHeight - 24 - 40, kGtpCardWidth - 80, 40);
    m_moreButton->setGeometry(20, cardHeight - 24 - 40 - 36, kGtpCardWidth - 40, 28);
    m_moreLabel->setGeometry(0, 0, kGtpCardWidth - 40, 28);
}

#include "moc_ECGuideTaskListPopController.cpp"
