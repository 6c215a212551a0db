/*
 * Shows one logged network request as a scrolling stack of text sections and copies parts of it to
 * the clipboard. viewDidLoad() builds the frame, the two header toggles and the title bar buttons,
 * then calls calcFrameWithViews(), which creates the sections on its first pass. Each toggle only
 * flips its section's isShow and runs that layout again. The layout also rebuilds the text that
 * copyAll() uses, so what is copied follows what is shown. Every copy ends in copyString(), which
 * writes the clipboard and shows the notice.
 */
#include "PZNetworkLogDetailViewController.h"

#include "PZNetWorkLogDetailSubView.h"
#include "PZNetworkLogStyle.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNAlertController.h"
#include "UIButton_Block.h"

#include <QClipboard>
#include <QTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>

namespace {
constexpr int kToggleBarHeight = 70;

QFont detailFont(int size)
{
    QFont font;
    font.setPixelSize(size);
    return font;
}

QNButton *titleBarButton(const QString &title, const QString &name, std::function<void(QAbstractButton *)> action)
{
    auto *button = new QNButton;
    button->setTitle(title, QNControlState::Normal);
    button->setTitleFont(detailFont(15));
    button->setTitleColor(Qt::black, QNControlState::Normal);
    button->setObjectName(name);
    // The width is the measured title plus 14 pixels and is fixed, since the bar holding these
    // buttons is later sized by adding up their widths.
    button->setFixedSize(int(QFontMetrics(detailFont(15)).horizontalAdvance(title)) + 14, 40);
    UIButton_Block::setActionBlock(button, std::move(action));
    return button;
}

// Reads the selected state to choose the border colour, so it has to run again after each change
// of selection.
void styleToggle(QNButton *toggle)
{
    namespace S = PZNetworkLogStyle;
    const QColor border = toggle->isSelected() ? pz_colorWithHexString(QLatin1String(S::kToggleSelected)) : QColor(Qt::white);
    toggle->setStyleSheet(QStringLiteral("background:white;border-radius:20px;border:none;"));
    toggle->setCornerRadius(20);
    toggle->setBorder(0.5, border);
}
} // namespace

PZNetworkLogDetailViewController::PZNetworkLogDetailViewController(QWidget *parent) : QNBaseViewController(parent) {}

PZNetworkLogDetailViewController *PZNetworkLogDetailViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<PZNetworkLogDetailViewController>(from, args, animated);
}

// Falls back to 375 while the page has no width yet, so the sections can be measured before the
// first real layout.
int PZNetworkLogDetailViewController::screenWidth() const { return width() > 0 ? width() : 375; }

void PZNetworkLogDetailViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    namespace S = PZNetworkLogStyle;
    setWindowTitle(QStringLiteral("接口详情"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, pz_colorWithHexString(QLatin1String(S::kPage)));
    setPalette(palette);
    m_scrollBgView = new QScrollArea(this);
    m_scrollBgView->setFrameShape(QFrame::NoFrame);
    m_scrollBgView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area must not size the content itself: calcFrameWithViews() sets its height from
    // the visible sections.
    m_scrollBgView->setWidgetResizable(false);
    m_content = new QWidget;
    m_scrollBgView->setWidget(m_content);
    m_topView = new QWidget(m_content);
    m_topView->setAutoFillBackground(true);
    m_topView->setPalette(palette);
    // The tag tells onHeaderButton() which section to switch: 1001 is the response headers,
    // anything else the request headers. The titles describe the current state, so the unselected
    // one reads as hidden.
    const auto makeToggle = [this](int tag, const QString &normal, const QString &selected) {
        auto *toggle = new QNButton(m_topView);
        toggle->setProperty("tag", tag);
        toggle->setTitle(normal, QNControlState::Normal);
        toggle->setTitle(selected, QNControlState::Selected);
        toggle->setTitleColor(pz_colorWithHexString(QLatin1String(PZNetworkLogStyle::kToggleNormal)), QNControlState::Normal);
        toggle->setTitleColor(pz_colorWithHexString(QLatin1String(PZNetworkLogStyle::kToggleSelected)), QNControlState::Selected);
        toggle->setTitleFont(detailFont(15));
        styleToggle(toggle);
        UIButton_Block::setActionBlock(toggle, [this, toggle](QAbstractButton *) { onHeaderButton(toggle); });
        return toggle;
    };
    m_requestToggle = makeToggle(1000, QStringLiteral("隐藏请求Headers中"), QStringLiteral("显示请求Headers中"));
    m_requestToggle->setObjectName(QStringLiteral("PZNetworkLogRequestHeaders"));
    m_responseToggle = makeToggle(1001, QStringLiteral("隐藏响应Headers中"), QStringLiteral("显示响应Headers中"));
    m_responseToggle->setObjectName(QStringLiteral("PZNetworkLogResponseHeaders"));
    // The title bar buttons are handed over to the navigation code, so their actions check that
    // the page still exists before calling it.
    QPointer<PZNetworkLogDetailViewController> self(this);
    auto *bar = new QWidget;
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // From the outer edge inwards: "复制GT", then "复制".
    m_copyAll = titleBarButton(QStringLiteral("复制"), QStringLiteral("PZNetworkLogCopyAll"), [self](QAbstractButton *) {
        if (self)
            self->copyAll();
    });
    m_copyTicket = titleBarButton(QStringLiteral("复制GT"), QStringLiteral("PZNetworkLogCopyTicket"), [self](QAbstractButton *) {
        if (self)
            self->copyGlobalTicket();
    });
    layout->addWidget(m_copyAll);
    layout->addWidget(m_copyTicket);
    // Sized by hand from the two fixed button widths, before the bar is handed over as a custom
    // view.
    bar->resize(m_copyAll->width() + m_copyTicket->width(), 40);
    QNNavigationViewController::setRightBarButtonItem(this, new QNBarButtonItem(bar, this));
    calcFrameWithViews();
}

// Builds one section from the record entry under key. The URL entry gets the API name on a second
// line when there is one; objects and arrays are pretty-printed and strings are taken as they are.
// A missing entry, a number, a boolean or null leaves the text empty.
PZNetWorkLogDetailSubView *PZNetworkLogDetailViewController::section(const QString &title, const QString &key)
{
    auto *view = new PZNetWorkLogDetailSubView(m_content);
    const QJsonObject &record = m_model.orgDatas;
    QString text;
    if (key == QLatin1String(PZNetworkUrlKey)) {
        text = record.value(QLatin1String(PZNetworkUrlKey)).toString();
        const QString api = record.value(QLatin1String(PZNetworkApiNameKey)).toString();
        // Both places are filled in a single pass, so an escape such as "%2F" inside the URL is
        // not mistaken for a placeholder, as it could be with two chained calls.
        if (!api.isEmpty())
            text = QStringLiteral("%1\n%2").arg(text, api);
    } else {
        const QJsonValue value = record.value(key);
        if (value.isObject() || value.isArray())
            text = QString::fromUtf8(PZNetworkLogManager::prettyJson(value));
        else if (value.isString())
            text = value.toString();
    }
    // Both header sections start hidden, which matches the unselected toggles; the other three
    // start visible.
    view->isShow = key != QLatin1String(PZNetworkRequsetHeaderDataKey) && key != QLatin1String(PZNetworkResponseHeaderDataKey);
    view->setTitle(title, text, screenWidth());
    QPointer<PZNetworkLogDetailViewController> self(this);
    view->copyBlock = [self, title](const QString &detail) {
        if (self)
            self->copyString(QStringLiteral("%1\n %2").arg(title, detail));
    };
    return view;
}

// Creates the sections once, on first use, and reads the record only then. The order is relied on:
// onHeaderButton() takes index 1 for the request headers and index 3 for the response headers.
// Before viewDidLoad() has made the content widget the list stays empty.
const QList<PZNetWorkLogDetailSubView *> &PZNetworkLogDetailViewController::showArray()
{
    if (m_showArray.isEmpty() && m_content) {
        m_showArray = {section(QStringLiteral("接口名"), QLatin1String(PZNetworkUrlKey)),
                       section(QStringLiteral("请求Headers"), QLatin1String(PZNetworkRequsetHeaderDataKey)),
                       section(QStringLiteral("接口入参"), QLatin1String(PZNetworkRequsetDataKey)),
                       section(QStringLiteral("响应Headers"), QLatin1String(PZNetworkResponseHeaderDataKey)),
                       section(QStringLiteral("接口出参"), QLatin1String(PZNetworkResponseDataKey))};
    }
    return m_showArray;
}

// Places everything for the current width and stacks the visible sections below the toggle bar. It
// can be called repeatedly, as positions and the copied text are worked out afresh each time.
void PZNetworkLogDetailViewController::calcFrameWithViews()
{
    // A resize may arrive before viewDidLoad() has created the views.
    if (!m_content)
        return;
    const int w = screenWidth();
    m_scrollBgView->setGeometry(0, 0, w, height());
    m_topView->setGeometry(0, 0, w, kToggleBarHeight);
    // Margins of 10 at both sides and a gap of 10 leave w - 30 for two toggles: at w = 375 each is
    // 172 wide, the second starting at 192.
    const int toggleWidth = (w - 30) / 2;
    m_requestToggle->setGeometry(10, 15, toggleWidth, 40);
    m_responseToggle->setGeometry(20 + toggleWidth, 15, toggleWidth, 40);
    int y = kToggleBarHeight;
    // Emptied on every pass, or each resize and toggle would append the sections again.
    m_retAllString.clear();
    for (PZNetWorkLogDetailSubView *view : showArray()) {
        // Each section is given its own text again with the new width before its height is read.
        view->setTitle(view->title(), view->detail(), w);
        if (view->isShow) {
            view->setGeometry(0, y, w, int(view->viewHeight()));
            view->show();
            y += int(view->viewHeight());
            m_retAllString += view->logString() + QLatin1Char('\n');
        } else {
            // A hidden section takes no height and adds nothing to the copied text, so the next
            // one moves up into its place.
            view->setGeometry(0, y, w, 0);
            view->hide();
        }
    }
    // The content is at least as tall as the page, even when the sections are short.
    m_content->resize(w, qMax(y, height()));
}

void PZNetworkLogDetailViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    calcFrameWithViews();
}

// The selection is flipped first, because both the border colour and the section's visibility are
// taken from the new state.
void PZNetworkLogDetailViewController::onHeaderButton(QNButton *toggle)
{
    toggle->setSelected(!toggle->isSelected());
    styleToggle(toggle);
    PZNetWorkLogDetailSubView *concerned = toggle->property("tag").toInt() == 1001 ? showArray().at(3) : showArray().at(1);
    concerned->isShow = toggle->isSelected();
    calcFrameWithViews();
}

// Looks up the ticket inside the response body. A body that is missing or not an object reads as
// an empty object, so those cases, like a ticket that is not a string, give "(null)".
QString PZNetworkLogDetailViewController::ticket() const
{
    const QJsonValue value = m_model.orgDatas.value(QLatin1String(PZNetworkResponseDataKey))
                                 .toObject()
                                 .value(QLatin1String(PZNetworkResponseGlobalTicket));
    return value.isString() ? value.toString() : QStringLiteral("(null)");
}

void PZNetworkLogDetailViewController::copyGlobalTicket() { copyString(QStringLiteral("GlobalTicket\n %1").arg(ticket())); }

void PZNetworkLogDetailViewController::copyAll()
{
    // The ticket is filled in before the log text is appended, so percent signs in that text are
    // left alone. Sections hidden at the last layout are not included.
    copyString(QStringLiteral("GlobalTicket\n %1\n").arg(ticket()) + m_retAllString);
}

void PZNetworkLogDetailViewController::copyString(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    // The copy needs no answer: a passing notice, put away a second later.
    QNAlertController::showPassing(QStringLiteral("复制成功"), this, 1000, &dismissAlertController);
}

void PZNetworkLogDetailViewController::dismissAlertController(QNAlertController *alert)
{
    if (alert)
        alert->close();
}

#include "moc_PZNetworkLogDetailViewController.cpp"
