/*
 * Shows a centred card with a short list over a dimmed window and reports which button closed it.
 * The factory only stores texts and callbacks; the first show() builds the widgets, and later
 * calls just present, place and animate them again. Buttons go through tapEvent(), which calls the
 * selection callback and then dismiss(), and dismiss() calls the closing callback before the fade.
 * Size changes and the entrance bounce are kept apart: placeCard() sets the geometry, while
 * bounceCard() scales only the drawing. A shared list of guarded pointers records the cards that
 * have been shown.
 */
#include "QNPopListController.h"

#include "PZAnimationClock.h"
#include "PZScaleEffect.h"
#include "PZViewAnimation.h"
#include "QNBarsOverlay.h"
#include "QNBarsStyle.h"
#include "QNButton.h"
#include "QNPopCard.h"
#include "QNScreen.h"
#include "QNTableViewCell.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <tuple>

namespace {
constexpr int kPopListRowHeight = 44;
// The closed list is at most this many rows high: 3 x 44 = 132 px.
constexpr int kPopListFoldedRows = 3;
constexpr int kPopListButtonHeight = 44;
const QString kPopListCellId = QStringLiteral("CELL");

// Guarded pointers turn null when a card is deleted, so the list never holds a dangling one;
// show() sweeps the nulls out. The list is in the order of each card's first show().
QList<QPointer<QNPopListController>> &popListShown()
{
    static QList<QPointer<QNPopListController>> list;
    return list;
}
} // namespace

QNPopListController::QNPopListController(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QNPopListController"));
    // An explicit hide keeps the card from appearing along with a parent that is shown; show()
    // brings it up.
    hide();
}

// Nothing is built here, so contentView(), tableView() and the other view getters return null
// until the first show(). The card also has no parent at this point.
QNPopListController *QNPopListController::PopListControllerrWithShowTitle(const QString &title, const QStringList &dataList,
                                                                         const QString &detailName,
                                                                         const QString &confirmTitle, bool,
                                                                         SelectedBlock didSelectedBlock,
                                                                         WillDisappearBlock willDisappearBlock)
{
    auto *vc = new QNPopListController;
    vc->m_title = title;
    vc->m_dataList = dataList;
    vc->m_detailName = detailName;
    vc->m_confirmTitle = confirmTitle;
    vc->m_didSelectedBlock = std::move(didSelectedBlock);
    vc->m_willDisappearBlock = std::move(willDisappearBlock);
    return vc;
}

// A card that is still fading out is left out, because m_dismissed is set before the fade starts.
QList<QNPopListController *> QNPopListController::shownControllers()
{
    QList<QNPopListController *> list;
    for (const auto &vc : popListShown())
        if (vc && !vc->m_dismissed)
            list.append(vc);
    return list;
}

// Builds the card from top to bottom and then fills it. It runs once, from show(), and takes the
// texts as the factory stored them.
void QNPopListController::viewDidLoad()
{
    m_contentView = QNPopCard::dimLayer(this, QStringLiteral("popListContentView"));
    m_popView = QNPopCard::card(m_contentView, QStringLiteral("QNPopListView"));
    auto *layout = new QVBoxLayout(m_popView);
    layout->setContentsMargins(0, 20, 0, 0);
    layout->setSpacing(12);

    m_titleLabel = QNPopCard::titleLabel(m_popView, QStringLiteral("titleLabel"), true);
    layout->addWidget(m_titleLabel);

    m_tableView = new QNTableView(QNTableView::Style::Plain);
    m_tableView->setObjectName(QStringLiteral("popListTable"));
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setRowHeight(kPopListRowHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    layout->addWidget(m_tableView);

    m_sumInfoView = new QWidget(m_popView);
    m_sumInfoView->setObjectName(QStringLiteral("sumInfoView"));
    auto *sumLayout = new QHBoxLayout(m_sumInfoView);
    sumLayout->setContentsMargins(QNBarsStyle::kCardSideMargin, 0, QNBarsStyle::kCardSideMargin, 0);
    m_sumInfoLabel = new QLabel(m_sumInfoView);
    // The caller's summary is shown literally; without this QLabel could take markup in it for
    // rich text.
    m_sumInfoLabel->setTextFormat(Qt::PlainText);
    m_sumInfoLabel->setObjectName(QStringLiteral("sumInfoLabel"));
    m_sumInfoLabel->setWordWrap(true);
    QNPopCard::setColor(m_sumInfoLabel, QPalette::WindowText, QNBarsStyle::hex(QNBarsStyle::kCardBodyHex));
    sumLayout->addWidget(m_sumInfoLabel, 1);
    m_seeButton = new QNButton(m_sumInfoView);
    m_seeButton->setObjectName(QStringLiteral("seeButton"));
    m_seeButton->setTitle(QStringLiteral("查看全部"));
    m_seeButton->setTitleColor(QNBarsStyle::theme(QNBarsStyle::kBrandColorId));
    connect(m_seeButton, &QAbstractButton::clicked, this, [this] { seeEvent(); });
    sumLayout->addWidget(m_seeButton);
    layout->addWidget(m_sumInfoView);

    // The pair comes back as cancel, then confirm, which is the order of the tie. Both buttons end
    // in tapEvent(), where the tag tells them apart.
    std::tie(m_cancelButton, m_sendBtn) = QNPopCard::buttonRow(
        m_popView, layout, QStringLiteral("cancelButton"), QStringLiteral("sendBtn"), kPopListButtonHeight,
        QNBarsStyle::kCardSideMargin, QNBarsStyle::kCardSideMargin, [this](QAbstractButton *button) { tapEvent(button); });

    // Filling the card.
    m_titleLabel->setText(m_title);
    m_sumInfoLabel->setText(m_detailName);
    // The rows are loaded before the table's height is worked out from its content height below.
    m_tableView->reloadData();
    m_sendBtn->setTitle(m_confirmTitle);
    // A short list gets just the height it needs and a longer one is cut off at the folded height:
    // 88 px of content stays 88, 220 px becomes 132. seeEvent() lifts this limit.
    m_tableView->setFixedHeight(int(qMin<double>(m_tableView->contentHeight(), kPopListFoldedRows * kPopListRowHeight)));
}

double QNPopListController::middleViewHeight() const { return m_tableView ? m_tableView->height() : 0; }

// May be called again on a card that is up: the widgets are kept, the list gets no second entry,
// and a new bounce replaces the running one.
void QNPopListController::show()
{
    if (!m_loaded) {
        m_loaded = true;
        viewDidLoad();
    }
    QNBarsOverlay::present(this);
    popListShown().removeAll(nullptr);
    if (!popListShown().contains(this))
        popListShown().append(this);
    m_contentView->show();
    // Called directly so that the layer and the card have their geometry before the fade, even if
    // presenting brought no resize. The handler ignores its argument, so null is fine.
    resizeEvent(nullptr);
    // Presented with a cross-dissolve: the dimmed screen and the card fade in.
    PZViewAnimation::fade(this, 0, 1);
    // Entrance: a small bounce of the card's drawing (0.95, 1.08, back to 1).
    bounceCard(0, ++m_bounce);
}

// Plays one leg of the entrance and starts the next from its completion callback. `bounce` is the
// number show() gave this run; once a newer show() has raised m_bounce, the older chain stops and
// leaves the card to the new one.
void QNPopListController::bounceCard(int leg, int bounce)
{
    // Leg n runs from entry n to entry n + 1, so four scales make three legs. The check for leg 3
    // below returns before the table is read, which keeps n + 1 inside it.
    static constexpr double kScales[] = {1.0, 0.95, 1.08, 1.0};
    if (bounce != m_bounce || !m_popView)
        return;
    // After the last leg the effect is removed, so the card at rest is drawn without any scaling.
    if (leg >= 3) {
        m_cardScale = 1.0;
        PZScaleEffect::clear(m_popView);
        return;
    }
    // 0.1 s a leg, chained: the first eases in, the others ease in and out.
    const double from = kScales[leg];
    const double to = kScales[leg + 1];
    PZViewAnimation::animate(
        this, QNBarsStyle::kCardStepMs / 1000.0, leg == 0 ? PZAnimationClock::easeIn() : PZAnimationClock::easeInOut(),
        [this, from, to, bounce](double t) {
            // Checked on each tick too, because a newer entrance can start in the middle of a leg.
            if (bounce != m_bounce || !m_popView)
                return;
            // On the second leg, for example, t = 0.5 gives 0.95 + 0.13 x 0.5 = 1.015.
            m_cardScale = from + (to - from) * t;
            PZScaleEffect::on(m_popView)->setScale(m_cardScale, m_cardScale);
        },
        [this, leg, bounce] { bounceCard(leg + 1, bounce); });
}

// Centres the card in the dimming layer, at the width of the screen less a margin on both sides.
// The scale here changes the real geometry, unlike m_cardScale, which changes only the drawing.
void QNPopListController::placeCard(double scale)
{
    if (!m_popView)
        return;
    m_scale = scale;
    const int width = int(QNScreen::mainScreenWidth()) - 2 * QNBarsStyle::kCardSideMargin;
    // Wrapped labels make the height depend on the width, so the layout is asked for the height at
    // this very width when it can tell.
    const int h = m_popView->layout()->hasHeightForWidth() ? m_popView->layout()->totalHeightForWidth(width)
                                                           : m_popView->layout()->totalSizeHint().height();
    const QSizeF size(width * scale, h * scale);
    // QRectF gives the exact middle. For a 400 x 800 layer that is (200, 400), so a 340 x 300 card
    // lands at (30, 250); QRect::center() would give (199, 399).
    const QPointF centre = QRectF(m_contentView->rect()).center();
    m_popView->setGeometry(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height())
                               .toRect());
}

void QNPopListController::resizeEvent(QResizeEvent *)
{
    // A resize can come before show() has built the widgets.
    if (!m_contentView)
        return;
    m_contentView->setGeometry(rect());
    placeCard(m_scale);
}

// Swallows presses that no child took, so they do not go on to the parent. Pressing beside the
// card does not close it; the reason card differs in this.
void QNPopListController::mousePressEvent(QMouseEvent *event) { event->accept(); }

void QNPopListController::dismiss()
{
    if (m_dismissed)
        return;
    // Set before the callback runs, so a callback that calls dismiss() again returns at once and
    // is not called twice.
    m_dismissed = true;
    if (m_willDisappearBlock) {
        const WillDisappearBlock block = m_willDisappearBlock;
        block();
    }
    // Dismissed with a cross-dissolve: the whole page fades out, then goes.
    PZViewAnimation::fadeAway(this);
}

void QNPopListController::tapEvent(QAbstractButton *sender)
{
    if (m_dismissed || !sender)
        return;
    // The callback may delete the card; the guard then turns null and dismiss() is skipped. If the
    // callback dismissed the card itself, the call below does nothing.
    QPointer<QNPopListController> guard(this);
    if (m_didSelectedBlock) {
        // The copy keeps the callback alive while it runs, even if the card and its member are
        // destroyed meanwhile.
        const SelectedBlock block = m_didSelectedBlock;
        block(QVariant(), QVariant(), sender->property("tag").toLongLong());
    }
    if (guard)
        dismiss();
}

// Opens the list to its full content height and lets the card grow around its centre while the
// summary fades out.
void QNPopListController::seeEvent()
{
    if (!m_tableView || m_dismissed)
        return;
    m_tableView->setFixedHeight(int(m_tableView->contentHeight()));
    // The summary fades out while the card grows, keeps its place, and is hidden when the card
    // has grown; it stays hidden from then on.
    QSizePolicy keepPlace = m_sumInfoView->sizePolicy();
    // The layout goes on reserving the summary's space after hide(). Otherwise the layout would
    // close the gap when the fade ends, and the height computed below would no longer match.
    keepPlace.setRetainSizeWhenHidden(true);
    m_sumInfoView->setSizePolicy(keepPlace);
    // The fade's callback holds no claim on the card, which may be gone by the time it runs.
    QPointer<QWidget> summary(m_sumInfoView);
    PZViewAnimation::fade(m_sumInfoView, PZViewAnimation::opacityOf(m_sumInfoView), 0, QNBarsStyle::kSlideMs / 1000.0,
                          [summary] {
                              if (summary)
                                  summary->hide();
                          });
    auto *fade = new QVariantAnimation(this);
    fade->setDuration(QNBarsStyle::kSlideMs);
    fade->setEasingCurve(PZAnimationClock::easeInOut());
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    const int startHeight = m_popView->height();
    // Redoes the layout now with the table's new height, rather than on a later layout event,
    // before the final height is read.
    m_popView->layout()->activate();
    const int width = m_popView->width();
    const int endHeight = m_popView->layout()->hasHeightForWidth() ? m_popView->layout()->totalHeightForWidth(width)
                                                                   : m_popView->layout()->totalSizeHint().height();
    // The width stays fixed and the centre is read again on each tick. Growing from 300 to 400 px,
    // the halfway value gives 350, so a centre at y = 400 puts the top at 225.
    connect(fade, &QVariantAnimation::valueChanged, this, [this, startHeight, endHeight, width](const QVariant &v) {
        const double h = startHeight + (endHeight - startHeight) * v.toDouble();
        const QPointF centre = QRectF(m_contentView->rect()).center();
        m_popView->setGeometry(QRectF(centre.x() - width / 2.0, centre.y() - h / 2, width, h).toRect());
    });
    // Each run makes its own animation, which deletes itself at the end; if the card goes first,
    // it goes as the card's child.
    connect(fade, &QVariantAnimation::finished, fade, &QObject::deleteLater);
    fade->start();
}

int QNPopListController::tableViewNumberOfRowsInSection(QNTableView *, int) { return int(m_dataList.size()); }

double QNPopListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) { return kPopListRowHeight; }

// A reused cell still carries another row's content, so the colours, font and text are set on
// every call, not only for a new cell.
QNTableViewCell *QNPopListController::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    QNTableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(kPopListCellId);
    if (!cell)
        cell = new QNTableViewCell(QNTableViewCell::CellStyle::Default, kPopListCellId);
    const QColor background = QNBarsStyle::theme(QNBarsStyle::kCardRowBackgroundId);
    cell->setAutoFillBackground(true);
    QNPopCard::setColor(cell, QPalette::Window, background);
    QLabel *label = cell->textLabel();
    QFont font = label->font();
    font.setPixelSize(QNBarsStyle::kFilterFontSize);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QNPopCard::setColor(label, QPalette::WindowText, QNBarsStyle::theme(QNBarsStyle::kRowTextColorId));
    // value() gives an empty string for a row outside the list instead of failing.
    label->setText(m_dataList.value(indexPath.row));
    return cell;
}

#include "moc_QNPopListController.cpp"
