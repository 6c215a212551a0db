/*
 * Shows customers with recent activity as a swipeable strip of panels, or an empty state, and
 * turns taps into route lookups. A list enters at the card, which picks the pager or the empty
 * state; the pager lays out its strip and makes panels as they come into view, and a panel makes
 * its own behaviour rows. Taps travel the other way through std::function blocks, from panel to
 * pager to card, where the route is asked for. The pager's page index, the strip's x position and
 * the panels made so far depend on one another, so page changes go through scrollToPage.
 */
#include "GCMainMineCustomerView.h"

#include "GCMainCardImage.h"
#include "GCMainMoreView.h"
#include "GCMainNoDataView.h"
#include "GCMainViewModel.h"
#include "GCPublicPageControl.h"
#include "Guide_CommonGlobalVariable.h"
#include "GuideMainStyle.h"
#include "PZAppConfigRouter.h"
#include "PZImageView.h"
#include "PZMediaCenterDealImage.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNAppConfigRouterHelper.h"
#include "QNImageAsset.h"
#include "QNLine.h"
#include "QNMarkupLabel.h"
#include "QNRoundedBox.h"
#include "QNScreen.h"
#include "QNString.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QTextLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace {
// Ends in a slash because customerLookUp appends a bare page name to it, such as "customercues".
const QString kCustomerPagePrefix = QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/");
using GuideMainStyle::kCustomerNameColour;
using GuideMainStyle::kCustomerRowColour;
using GuideMainStyle::kCustomerLineColour;
using GuideMainStyle::kCustomerDotOther;
using GuideMainStyle::kCustomerDotCurrent;
// Four rows are what a panel of height 305 holds: they start at 55 and take 60 each, so the last
// one ends at 55 + 4 * 60 = 295.
constexpr int kCustomerMaxRows = 4;
// A drag shorter than this is a tap, not a page turn.
constexpr int kCustomerSwipeThreshold = 20;

QString customerColour(const char *hex) { return GuideMainStyle::hex(hex).name(); }

void customerToast(const QString &message) { PZToastPresenter::makeToastWithMessage(message); }

// Success is silent here and a failure shows the router's message. The callback captures nothing,
// so a late answer touches no widget even if the card is gone by then.
void customerLookUp(const QString &path, const QVariantMap &params)
{
    PZAppConfigRouter::queryRouterConfig(kCustomerPagePrefix + path, params, false,
                                         [](bool success, const PZAppConfigRouterItemPtr &, const QString &message) {
                                             if (!success)
                                                 customerToast(message);
                                         });
}

// The panel's separators are half a point: the screen's thinnest line.
QWidget *customerLine(QWidget *parent)
{
    return new QNLineView(GuideMainStyle::hex(kCustomerLineColour), parent, 0.5);
}

// A white card with the card border (a half point drawn as one device pixel by the house's box).
void customerPanel(QWidget *panel, double border)
{
    QNRoundedBox::apply(panel, {GuideMainStyle::kCardRadius, QColor(Qt::white), border,
                                GuideMainStyle::hex(GuideMainStyle::kCardBorder), false});
}
// A behaviour text shows on two lines at most: a longer one keeps its first line and the end
// of its text, cut in the middle of the second line. Also answers how many leading characters
// are still the text's own (for the highlight).
QString customerTwoLines(const QString &text, const QFont &font, double width, qsizetype *keptPrefix)
{
    *keptPrefix = text.size();
    // Without a width there is nothing to wrap against: the text goes back whole, and keptPrefix
    // already counts all of it.
    if (width <= 0 || text.isEmpty())
        return text;
    // A trial layout with the label's font and width, used for measuring and never drawn. It finds
    // where the first line breaks and whether two lines are enough.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap); // as the label wraps
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    QTextLine second = layout.createLine();
    bool fits = true;
    // The second line is invalid when the first took the whole text. Otherwise a third line is
    // requested just to see whether anything is left over for it.
    if (second.isValid()) {
        second.setLineWidth(width);
        fits = !layout.createLine().isValid();
    }
    const int firstLength = first.textLength();
    layout.endLayout();
    if (fits)
        return text;
    // Everything after the first line is squeezed into one line's width, losing its middle and
    // keeping its end.
    const QString rest = QFontMetricsF(font).elidedText(text.mid(firstLength), Qt::ElideMiddle, width);
    // U+2026 is the ellipsis put in by the elision. With a first line of 20 characters and a rest
    // of "abcde…xyz", cut is 5 and keptPrefix becomes 25; the characters after the ellipsis no
    // longer sit at their original positions. If no ellipsis is found, the whole rest counts as
    // kept.
    const qsizetype cut = rest.indexOf(QChar(0x2026));
    *keptPrefix = firstLength + (cut < 0 ? rest.size() : cut);
    return text.left(firstLength) + rest;
}
} // namespace

// ---- behaviour row ----

GCMainCustomerBehaviorCell::GCMainCustomerBehaviorCell(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    // Child positions are worked out once from this frame. The row has no resize handler, so a
    // later change of size would not move them.
    setGeometry(frame);
    m_icon = new PZImageView(this);
    m_icon->setGeometry(10, (frame.height() - 40) / 2, 40, 40);
    m_contentLabel = new QNMarkupLabel(QNMarkup::composedRules(), this);
    m_contentLabel->setWordWrap(true);
    // Server text is never a link target; the row passes drags on to the strip.
    m_contentLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_contentLabel->setFont(GuideMainStyle::bold(13));
    m_contentLabel->setStyleSheet(
        QStringLiteral("background: white; color: %1;").arg(customerColour(kCustomerRowColour)));
    // The text starts after the icon and a gap of 10 (10 + 40 + 10 = 60) and keeps 10 free at the
    // right: a row 300 wide gives it 230.
    m_contentLabel->setGeometry(60, 0, frame.width() - 60 - 10, frame.height());
}

QString GCMainCustomerBehaviorCell::contentHtml(const GCMainMineCustomerBehaviorInfoModel &model)
{
    // The text is split while still raw and the two parts are escaped separately; splitting
    // escaped text could cut through an entity. For "a<b" with len 2 and style set, the span holds
    // "a&lt;" and "b" follows it. Without style, len is ignored.
    const QString content = model.content;
    if (!model.style)
        return content.toHtmlEscaped();
    // A length outside the text is clamped to it.
    const qsizetype len = qBound<qsizetype>(0, qsizetype(model.len), content.size());
    const QString highlight = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name();
    QString html;
    // A zero or negative len ends up here as 0 and produces no span at all.
    if (len > 0)
        html += QStringLiteral("<span style=\"color:%1;\">%2</span>").arg(highlight, content.left(len).toHtmlEscaped());
    return html + content.mid(len).toHtmlEscaped();
}

void GCMainCustomerBehaviorCell::setInfoModel(const GCMainMineCustomerBehaviorInfoModel &model)
{
    // The member keeps the model as received, while the label is given a shortened copy.
    m_infoModel = model;
    m_iconAddress = model.iconUrl.isEmpty()
                        ? QString()
                        : PZMediaCenterDealImage::scaleImageUrl(model.iconUrl, QSizeF(30, 30), QVariant(), QVariant(), 70);
    GCMainCardImage::load(m_icon, m_iconAddress);
    GCMainMineCustomerBehaviorInfoModel shown = model;
    qsizetype kept = 0;
    shown.content = customerTwoLines(model.content, m_contentLabel->font(), m_contentLabel->contentsRect().width(), &kept);
    // The highlight may not run past the cut, or it would colour the ellipsis and the end of the
    // text as if they belonged to the prefix. A len of 40 with 25 characters kept highlights 25.
    shown.len = qMin<qint64>(model.len, kept);
    m_contentLabel->setText(contentHtml(shown));
}

// ---- customer panel ----

GCMainMineCustomerItemView::GCMainMineCustomerItemView(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    setObjectName(QStringLiteral("GCMainMineCustomerItemView"));
    customerPanel(this, 1);
    const int w = frame.width();
    m_customerNameLabel = new QLabel(this);
    m_customerNameLabel->setFont(GuideMainStyle::bold(14));
    m_customerNameLabel->setStyleSheet(QStringLiteral("background: white; color: %1;").arg(customerColour(kCustomerNameColour)));
    // The name ends exactly where the button begins: in a panel 300 wide it runs from 10 to 230,
    // and the button from 230 to 290.
    m_customerNameLabel->setGeometry(10, 15, w - 10 - 70, 16);
    m_detailBtn = new QPushButton(QStringLiteral("详情"), this);
    m_detailBtn->setFont(GuideMainStyle::bold(14));
    m_detailBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("GC_WB_Customer_arrow")))));
    m_detailBtn->setLayoutDirection(Qt::RightToLeft); // the arrow after the text
    m_detailBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent; }")
                                   .arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name()));
    m_detailBtn->setGeometry(w - 10 - 60, 15, 60, 16);
    connect(m_detailBtn, &QPushButton::clicked, this, &GCMainMineCustomerItemView::touchCustomer);
    // At x 224 in a panel 300 wide, this line lies over the name label's white background. It is
    // made after the label so that it stacks above it; made earlier, it would be covered.
    m_verticalView = customerLine(this);
    // Its right edge 5 left of the button: drawn along the right side of its one-pixel place.
    static_cast<QNLineView *>(m_verticalView)->setEdge(Qt::RightEdge);
    m_verticalView->setGeometry(w - 10 - 60 - 5 - 1, 15 + 1, 1, 14);
    m_lineView = customerLine(this);
    m_lineView->setGeometry(10, 50, w - 20, 1);
}

void GCMainMineCustomerItemView::setBehaviorListModel(const GCMainMineCustomerBehaviorListModel &model)
{
    m_model = model;
    // A customer without a nickname is shown by the wid, so the heading is blank only if both are
    // empty.
    m_customerNameLabel->setText(QNString::isEmpty(model.nickName) ? model.wid : model.nickName);
    const int rows = int(qMin<qsizetype>(model.behaviorList.size(), kCustomerMaxRows));
    for (int j = 0; j < rows; ++j) {
        // Rows stack below the heading line at 50: the third one, j = 2, sits at y 55 + 120 = 175.
        auto *row = new GCMainCustomerBehaviorCell(QRect(0, 55 + 60 * j, width(), 60), this);
        row->setInfoModel(model.behaviorList.at(j));
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        row->show();
        m_rows.append(row);
    }
}

void GCMainMineCustomerItemView::touchCustomer()
{
    // The dimming marks the panel as visited for the life of the card.
    for (QWidget *w : {static_cast<QWidget *>(m_detailBtn), static_cast<QWidget *>(m_customerNameLabel)}) {
        // A second tap finds the effect in place and leaves it alone. The widget takes ownership
        // of its effect, so nothing here has to delete it.
        if (!w->graphicsEffect()) {
            auto *effect = new QGraphicsOpacityEffect(w);
            effect->setOpacity(0.5);
            w->setGraphicsEffect(effect);
        }
    }
    // Runs after the dimming, which therefore stays whatever the lookup answers. The block
    // receives the model last set on this panel.
    if (touchCustomerActionBlock)
        touchCustomerActionBlock(m_model);
}

// ---- pager ----

GCMainMineCustomerCardView::GCMainMineCustomerCardView(QWidget *parent) : QWidget(parent)
{
    // The strip is an ordinary child that is moved sideways and clipped by the pager. Its x is the
    // negated scroll offset: 0 on page 0, -310 on page 1.
    m_content = new QWidget(this);
    m_content->setGeometry(0, 0, kPageWidth, 325);
    m_pageControl = new GCPublicPageControl(this);
    // A provisional place; resizeEvent sets the one that lasts.
    m_pageControl->setGeometry(0, 300, int(QNScreen::mainScreenWidth()), 30);
    m_pageControl->setOtherColor(GuideMainStyle::hex(kCustomerDotOther));
    m_pageControl->setCurrentColor(GuideMainStyle::hex(kCustomerDotCurrent));
    m_pageControl->setControlSize(3);
    m_pageControl->setControlSpacing(7);
    m_pageControl->setOtherMultiple(3);
    m_pageControl->setCurrentMultiple(3);
    // A child of the strip, not of the pager, so it scrolls along with the panels.
    m_moreDataView = new GCMainMoreView(m_content);
    connect(m_moreDataView, &GCMainMoreView::tapped, this, &GCMainMineCustomerCardView::moreDataAction);
}

void GCMainMineCustomerCardView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The dots sit 12 points above the strip's bottom edge, across the whole pager.
    m_pageControl->setGeometry(0, 325 - 12 - 20, width(), 20);
    // A wider pager can uncover panels that have not been made yet.
    if (!m_list.isEmpty())
        buildPanelsInView();
    // The dots occupy y 293 to 313 and the panels reach down to 305, so the control has to stay
    // above the strip to be seen whole.
    m_pageControl->raise();
}

void GCMainMineCustomerCardView::setCustomerInfoList(const QList<GCMainMineCustomerBehaviorListModel> &list)
{
    m_list = list;
    if (!m_list.isEmpty()) {
        m_pageControl->setNumberOfPages(m_list.size());
        reloadScrollView();
    }
}

void GCMainMineCustomerCardView::reloadScrollView()
{
    const int n = int(m_list.size());
    // Wide enough for every panel and the tile: nothing of the strip is cut off at its end.
    m_content->setGeometry(-contentOffset(), 0, 10 + kPageWidth * n + 45 + 10, 325);
    // Placed where the next panel would begin. With three customers the tile sits at x 940 and the
    // strip is 10 + 930 + 45 + 10 = 995 wide.
    m_moreDataView->setGeometry(10 + kPageWidth * n, 0, 45, 305);
    m_moreDataView->show();
    buildPanelsInView();
}

void GCMainMineCustomerCardView::buildPanelsInView()
{
    // Panels are made as they come into view and kept: a list of many customers makes only the
    // few that can be seen, the one past the strip's right edge ready for the next drag.
    const int n = int(m_list.size());
    // Index of the panel under the pager's right edge. At width 375 on page 0 this is (0 + 375 -
    // 10) / 310 = 1, so panels 0 to 2 are wanted; on page 1 it is 2. The qMax counts at least one
    // page's width while the pager is still narrower than that.
    const int seenTo = (-m_content->x() + qMax(width(), kPageWidth) - 10) / kPageWidth;
    const int last = qMin(n - 1, seenTo + 1);
    QPointer<GCMainMineCustomerCardView> self(this);
    // Panels are made in order without gaps, so an index in m_panels is also the index in m_list.
    // Scrolling back finds them already made and the loop does nothing.
    for (int i = int(m_panels.size()); i <= last; ++i) {
        // A panel 300 wide on a step of 310 leaves a gap of 10: the first stands at x 10, the
        // second at 320.
        auto *panel = new GCMainMineCustomerItemView(QRect(10 + kPageWidth * i, 0, 300, 305), m_content);
        panel->setBehaviorListModel(m_list.at(i));
        // The pager's own block is looked up at the moment of the tap, so it can be set or
        // replaced after the panels exist. The QPointer turns the call into nothing once the pager
        // is gone.
        panel->touchCustomerActionBlock = [self](const GCMainMineCustomerBehaviorListModel &customer) {
            if (self && self->touchCustomerActionBlock)
                self->touchCustomerActionBlock(customer, false);
        };
        panel->show();
        m_panels.append(panel);
    }
    m_pageControl->raise();
}

void GCMainMineCustomerCardView::scrollToPage(int page)
{
    // The one place that changes the page. Requests past either end are clamped: with three
    // customers page 3 becomes 2, and an empty list gives 0.
    m_page = qBound(0, page, qMax(0, int(m_list.size()) - 1));
    // contentOffset() reads m_page, and buildPanelsInView reads the strip's x, so the order is
    // page, then move, then build.
    m_content->move(-contentOffset(), 0);
    buildPanelsInView();
    m_pageControl->setCurrentPage(m_page);
}

void GCMainMineCustomerCardView::mousePressEvent(QMouseEvent *event)
{
    // A press on a panel's bare surface gets here because QWidget's default handler ignores it and
    // Qt passes it on to the parent. With no customers there is nothing to drag.
    if (event->button() != Qt::LeftButton || m_list.isEmpty()) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragStartX = int(event->position().x());
    m_dragStartContentX = m_content->x();
    event->accept();
}

void GCMainMineCustomerCardView::mouseMoveEvent(QMouseEvent *event)
{
    // Tests whether a drag is under way, not whether it began at x 0: the optional is empty except
    // between press and release.
    if (!m_dragStartX)
        return;
    // The strip follows the finger between its first and last page.
    const int dx = int(event->position().x()) - *m_dragStartX;
    // The strip's position on the last page, for three customers -620. The page index stays as it
    // was during the drag; the release decides it.
    const int minX = -kPageWidth * qMax(0, int(m_list.size()) - 1);
    m_content->move(qBound(minX, m_dragStartContentX + dx, 0), 0);
    // Done on each move so that a panel dragged into view is there and not a blank space.
    buildPanelsInView();
}

void GCMainMineCustomerCardView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragStartX)
        return;
    const int dx = int(event->position().x()) - *m_dragStartX;
    // Ends the drag before paging, so later moves are ignored until the next press.
    m_dragStartX.reset();
    // A drag turns one page at most, however long it is. A dx of -20 goes to the next page, while
    // -19 lands in the last branch, which puts the strip back in place on the current page.
    if (dx <= -kCustomerSwipeThreshold)
        scrollToPage(m_page + 1);
    else if (dx >= kCustomerSwipeThreshold)
        scrollToPage(m_page - 1);
    else
        scrollToPage(m_page);
}

void GCMainMineCustomerCardView::moreDataAction()
{
    // No customer and a true flag ask for the whole list; a panel's tap sends its customer and
    // false.
    if (touchCustomerActionBlock)
        touchCustomerActionBlock(std::nullopt, true);
}

// ---- empty state ----

GCMainMineCustomerFreeView::GCMainMineCustomerFreeView(QWidget *parent) : QWidget(parent)
{
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("GCMainMineCustomerFreeBg"));
    customerPanel(m_bgView, GuideMainStyle::kBorderWidth);
    m_noDataView = new GCMainNoDataView(m_bgView);
    m_noDataView->setTitleStr(QStringLiteral("暂无客户动态，快去联系客户"));
    m_customerClueBtn = new QPushButton(QStringLiteral("我的客户"), m_bgView);
    m_customerClueBtn->setFont(GuideMainStyle::bold(13));
    m_customerClueBtn->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; background: transparent; }"));
    // A radius of 15 is half the button's height of 30, which makes its ends fully round.
    QNRoundedBox::apply(m_customerClueBtn, {15, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")), 0, QColor(), true});
    // The block is read at the click, because the card sets it only after this constructor has
    // run.
    connect(m_customerClueBtn, &QPushButton::clicked, this, [this] {
        if (customerFreeViewActionBlock)
            customerFreeViewActionBlock();
    });
}

void GCMainMineCustomerFreeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The panel's width follows the screen, not this widget: a screen of 375 gives 355, centred in
    // whatever width the widget has.
    const int w = int(QNScreen::mainScreenWidth()) - 20;
    m_bgView->setGeometry((width() - w) / 2, (height() - 130) / 2, w, 130);
    m_noDataView->setGeometry(0, 20, w, 40);
    // Twenty is left above the text, between text and button, and below the button: 20 + 40 + 20 +
    // 30 + 20 = 130.
    m_customerClueBtn->setGeometry((w - 100) / 2, 20 + 40 + 20, 100, 30);
}

// ---- the card ----

GCMainMineCustomerView::GCMainMineCustomerView(QWidget *parent) : QWidget(parent)
{
    // A QWidget subclass does not paint a style sheet background without this attribute. The
    // selector names this object, so the children do not pick the colour up.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("GCMainMineCustomerView"));
    setStyleSheet(QStringLiteral("#GCMainMineCustomerView { background: #%1; }")
                      .arg(QLatin1String(GuideMainStyle::kCardBackground)));
    m_titleLabel = new QLabel(QStringLiteral("我的客户"), this);
    m_titleLabel->setFont(GuideMainStyle::semibold(15));
    m_titleLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")).name()));
    m_titleLabel->setGeometry(10, 15, int(QNScreen::mainScreenWidth()) - 20, 15);
    const int screenWidth = int(QNScreen::mainScreenWidth());
    m_myCustomerView = new GCMainMineCustomerCardView(this);
    m_myCustomerView->setGeometry(0, 15 + 15 + 15, screenWidth, 325);
    // Both bodies stay hidden until a list arrives; before that the card shows just its title.
    m_myCustomerView->hide();
    m_freeView = new GCMainMineCustomerFreeView(this);
    m_freeView->setGeometry(0, 15 + 15 + 15, screenWidth, 130);
    m_freeView->hide();
    QPointer<GCMainMineCustomerView> self(this);
    m_myCustomerView->touchCustomerActionBlock =
        [self](const std::optional<GCMainMineCustomerBehaviorListModel> &customer, bool isAll) {
            if (self)
                self->touchCustomerAction(customer, isAll);
        };
    m_freeView->customerFreeViewActionBlock = [self] {
        if (self)
            self->freeViewAction();
    };
}

// Defined here because the header only forward-declares GCMainViewModel, and the unique_ptr needs
// the complete type to delete it.
GCMainMineCustomerView::~GCMainMineCustomerView() = default;

void GCMainMineCustomerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the width follows the card; the heights are fixed. The new size reaches the children
    // through their own resizeEvent.
    m_myCustomerView->resize(width(), 325);
    m_freeView->resize(width(), 130);
}

GCMainViewModel *GCMainMineCustomerView::viewModel()
{
    // Made on first use and then kept. The card owns it, so the returned pointer is good for as
    // long as the card lives.
    if (!m_viewModel)
        m_viewModel = GCMainViewModel::viewModelWithVC<GCMainViewModel>(nullptr);
    return m_viewModel.get();
}

void GCMainMineCustomerView::setCustomerInfoList(const QList<GCMainMineCustomerBehaviorListModel> &list)
{
    m_customerInfoList = list;
    // Exactly one of the two bodies is visible after this. The pager is handed non-empty lists
    // only.
    m_myCustomerView->setVisible(!list.isEmpty());
    m_freeView->setVisible(list.isEmpty());
    if (!list.isEmpty())
        m_myCustomerView->setCustomerInfoList(list);
}

QVariantMap GCMainMineCustomerView::paramsExtent(const std::optional<QVariantMap> &params)
{
    QVariantMap out = params.value_or(QVariantMap());
    // insert() replaces an existing entry, so a caller's own "tabletIndex" gives way to "0" before
    // the shared parameters are added.
    out.insert(QStringLiteral("tabletIndex"), QStringLiteral("0"));
    return Guide_CommonGlobalVariable::paramsExtent(out);
}

void GCMainMineCustomerView::touchCustomerAction(const std::optional<GCMainMineCustomerBehaviorListModel> &customer,
                                                 bool isAllCustomer)
{
    const QVariantMap params = paramsExtent(std::nullopt);
    // The flag wins over the customer: when it is set, the customer argument is not looked at.
    if (isAllCustomer) {
        customerLookUp(QStringLiteral("customercues"), params);
        return;
    }
    // The detail address is requested by wid, so a tap on a customer without one does nothing.
    if (!customer || customer->wid.isEmpty())
        return;
    // Two steps: ask for the customer's address, then route to it. The callbacks copy params and
    // hold no pointer to the card, so they do not depend on this call's locals when they run. A
    // failure in either step ends in a toast.
    viewModel()->requestGCMainCustomDetailURLWithWid(
        customer->wid,
        [params](const QString &urlLink) {
            QNAppConfigRouterHelper::routerForChangeKeysWithPath(
                urlLink, params, true, [](bool success, const PZAppConfigRouterItemPtr &, const QString &message) {
                    if (!success)
                        customerToast(message);
                });
        },
        [](const QString &message) { customerToast(message); });
}

void GCMainMineCustomerView::freeViewAction() { customerLookUp(QStringLiteral("mycustomer"), paramsExtent(std::nullopt)); }

#include "moc_GCMainMineCustomerView.cpp"
