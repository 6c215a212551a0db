/*
 * Shows one announcement as title, time and full text stacked in a scroll area, with the positions
 * worked out by hand in place(). setArgs stores the model and fills the labels only if the view is
 * loaded; otherwise viewDidLoad fills them later from the stored model, so the two may come in
 * either order. The heights depend on both text and width, so place() has to follow each change of
 * the texts and each resize.
 */
#include "ECGroupBuyAnnouncementDetailController.h"

#include "QNHandOffMap.h"
#include "QNMarkup.h"
#include "QNMarkupLabel.h"
#include "QNModelMapper.h"
#include "QNPageOpen.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>

namespace Style = VAVIrezorir_GroupBuyStyle;

ECGroupBuyAnnouncementDetailController *ECGroupBuyAnnouncementDetailController::open(QWidget *from, const Args &args,
                                                                                     bool animated)
{
    return qnOpenPage<ECGroupBuyAnnouncementDetailController>(from, args, animated);
}

ECGroupBuyAnnouncementDetailController::Args ECGroupBuyAnnouncementDetailController::fromVariantMap(const QVariantMap &params,
                                                                                                   QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    QVariantMap model;
    // If the map yields no model, args.model stays default-constructed and the page shows empty
    // texts.
    if (map.take("model", model))
        args.model = QNModelMapper::map<ECGroupBuyAnnouncementListModel>(QJsonObject::fromVariantMap(model));
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGroupBuyAnnouncementDetailController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

ECGroupBuyAnnouncementDetailController::ECGroupBuyAnnouncementDetailController(QWidget *parent)
    : QNBaseViewController(parent)
    , m_scroll(new QScrollArea(this))
    , m_body(new QWidget)
    , m_titleLabel(new QLabel(m_body))
    , m_timeLabel(new QLabel(m_body))
    , m_contenLabel(new QNMarkupLabel(m_body))
{
    setWindowTitle(QStringLiteral("公告详情"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // m_body is created without a parent; setWidget hands it to the scroll area, which deletes it
    // along with the labels on it.
    m_scroll->setWidget(m_body);
    // With this off the scroll area leaves the body's size alone, so the resize at the end of
    // place() decides how far the page scrolls.
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Style::paint(m_body, Qt::white);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFont(Style::font(17, true));
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Style::sheetColour(Style::kTitleColor)));
    m_timeLabel->setTextFormat(Qt::PlainText);
    m_timeLabel->setFont(Style::font(12));
    m_timeLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Style::sheetColour(Style::kGreyColor)));
    // The server's text is shown as the characters it is (escaped before the label sees it),
    // 3 points apart line from line.
    m_contenLabel->setLineSpacing(3);
    m_contenLabel->setWordWrap(true);
    m_contenLabel->setFont(Style::font(14));
    m_contenLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Style::sheetColour(Style::kValueColor)));
}

ECGroupBuyAnnouncementDetailController::~ECGroupBuyAnnouncementDetailController() = default;

void ECGroupBuyAnnouncementDetailController::setArgs(const Args &args)
{
    m_model = args.model;
    if (isViewLoaded()) {
        m_titleLabel->setText(m_model.noticeTitle);
        m_timeLabel->setText(m_model.pushDetailTime());
        m_contenLabel->setText(QNMarkup::escaped(m_model.noticeContent));
        place();
    }
}

QString ECGroupBuyAnnouncementDetailController::contentText() const { return m_contenLabel->shownText(); }

void ECGroupBuyAnnouncementDetailController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("公告详情"));
    m_titleLabel->setText(m_model.noticeTitle);
    m_timeLabel->setText(m_model.pushDetailTime());
    m_contenLabel->setText(QNMarkup::escaped(m_model.noticeContent));
    place();
}

void ECGroupBuyAnnouncementDetailController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    place();
}

void ECGroupBuyAnnouncementDetailController::place()
{
    m_scroll->setGeometry(rect());
    const int w = std::max(1, width());
    // Takes off a margin of 15 on both sides: a page 375 wide gives texts 345 wide. The floor of 1
    // keeps the width positive while the page is still narrower than its margins.
    const int inner = std::max(1, w - 30);
    const int titleHeight = m_titleLabel->heightForWidth(inner);
    m_titleLabel->setGeometry(15, 20, inner, std::max(24, titleHeight));
    // QRect::bottom() is top + height - 1. A title 24 high at y 20 has its bottom at 43, so the
    // time starts at 53, has its bottom at 70, and the content starts at 86.
    m_timeLabel->setGeometry(15, m_titleLabel->geometry().bottom() + 10, inner, 18);
    const int contentTop = m_timeLabel->geometry().bottom() + 16;
    // Qt answers -1 when a widget has no height for a width; that becomes 0 here.
    const int contentHeight = std::max(0, m_contenLabel->heightForWidth(inner));
    m_contenLabel->setGeometry(15, contentTop, inner, contentHeight);
    // The body is at least as high as the page, so its white also fills the space under a short
    // text. Content 600 high from y 86 gives 86 + 600 + 30 = 716, which scrolls on a lower page.
    m_body->resize(w, std::max(height(), contentTop + contentHeight + 30));
}

#include "moc_ECGroupBuyAnnouncementDetailController.cpp"
