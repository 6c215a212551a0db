/*
 * Lays out and fills a reusable card for one solitaire, and reports its button taps and ended
 * countdown to the delegate. The flag setters and dataFill() store state and then call place(),
 * which computes the geometry from those flags; heightFor() repeats the same sums for the table.
 * Currency sign and button flag must be set before the model arrives, because dataFill() acts on
 * them. Callbacks that outlive a fill check the current model, since the cell may show another row
 * by then.
 */
#include "ECGroupBuyKlondikeListCell.h"

#include "ECGroupBuyActivityImages.h"
#include "QNClock.h"
#include "QNGeneralButtonsView.h"
#include "QNString.h"
#include "QNTimeCountDown.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QLabel>
#include <QPushButton>

namespace Style = VAVIrezorir_GroupBuyStyle;

namespace {
constexpr int kKlondikeTop = 46;
// Covers the 8 pixel gap under the pictures as well as the number itself, which is why place()
// subtracts 8 when it puts the bar below.
constexpr int kKlondikeNumberLine = 36;
const QString kKlondikeDateFormat = QStringLiteral("yyyy.MM.dd HH:mm:ss");

// Milliseconds of a timestamp text: 11 or more digits count milliseconds, fewer seconds.
qint64 klondikeStampMs(const QString &stamp)
{
    bool ok = false;
    const qint64 value = stamp.trimmed().toLongLong(&ok);
    // Unreadable, zero and negative stamps all become 0, which startCountDown() treats as no
    // deadline.
    if (!ok || value <= 0)
        return 0;
    // "1700000000" has 10 digits and becomes 1700000000000; the 13 digits of "1700000000000" are
    // kept as they are.
    return stamp.trimmed().size() >= 11 ? value : value * 1000;
}

void klondikeLabelColours(QLabel *label, const QColor &colour)
{
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name(QColor::HexArgb)));
}
} // namespace

// Members are initialised in the order the header declares them, not in the order written here.
// m_card must stay declared ahead of the widgets that take it as parent, and m_cellCountDownBGView
// ahead of its two labels.
ECGroupBuyKlondikeListCell::ECGroupBuyKlondikeListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_card(new QWidget(contentView()))
    , m_cellTitlelabel(new QLabel(m_card))
    , m_cellStateLabel(new QLabel(m_card))
    , m_cellCountDownBGView(new QWidget(m_card))
    , m_cellCountDownTimeLabel(new QLabel(m_cellCountDownBGView))
    , m_cellCountDownStateLabel(new QLabel(m_cellCountDownBGView))
    , m_cellImagesBGView(new QWidget(m_card))
    , m_cellOpBtnsBGView(new QWidget(m_card))
    , m_cellOrderNOLabel(new QLabel(m_card))
    , m_copyButton(new QPushButton(QStringLiteral("复制"), m_card))
{
    setShowsSeparator(false);
    Style::paint(m_card, Qt::white);
    for (QLabel *label : {m_cellTitlelabel, m_cellStateLabel, m_cellCountDownTimeLabel, m_cellCountDownStateLabel,
                          m_cellOrderNOLabel}) {
        // By default a QLabel guesses the format, and server text that looks like markup would be
        // rendered as rich text.
        label->setTextFormat(Qt::PlainText);
        // Lets a press on a label reach the widget beneath it, so that tapping the text still
        // selects the row.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_cellTitlelabel->setFont(Style::font(16, true));
    klondikeLabelColours(m_cellTitlelabel, Style::hex(QString::fromLatin1(Style::kTitleColor)));
    m_cellStateLabel->setFont(Style::font(13));
    m_cellStateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    klondikeLabelColours(m_cellStateLabel, Style::hex(QString::fromLatin1(Style::kBlueColor)));
    m_cellCountDownTimeLabel->setFont(Style::font(12));
    m_cellCountDownStateLabel->setFont(Style::font(12));
    m_cellCountDownStateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cellOrderNOLabel->setFont(Style::font(13));
    klondikeLabelColours(m_cellOrderNOLabel, Style::hex(QString::fromLatin1(Style::kGreyColor)));
    m_copyButton->setFont(Style::font(12));
    m_copyButton->setCursor(Qt::PointingHandCursor);
    m_copyButton->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px solid %1; "
                                               "border-radius: 9px; padding: 0 6px; }")
                                    .arg(Style::sheetColour(Style::kBlueColor)));
    m_cellImagesBGView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cellCountDownBGView->hide();
    // Connected once for the cell's life. The model is read at the click, so a recycled cell sends
    // the number of the row it shows now.
    connect(m_copyButton, &QPushButton::clicked, this, [this] {
        if (m_model && !m_model->grouponId.isEmpty())
            emit copyGrouponId(m_model->grouponId);
    });
}

ECGroupBuyKlondikeListCell::~ECGroupBuyKlondikeListCell() = default;

double ECGroupBuyKlondikeListCell::heightFor(bool isActive, bool isBtns)
{
    // Must match the sums in place(). An active row with buttons takes 46 + 25 + 10 + 36 + 50 =
    // 167 plus the picture strip; one with neither takes 92 plus the strip.
    return kKlondikeTop + (isActive ? kCountDownHeight : 0) + 10 + Style::kStripSlot + kKlondikeNumberLine
        + (isBtns ? kOpBtnsHeight : 0);
}

QList<QNGeneralButtonsModel> ECGroupBuyKlondikeListCell::buttonModels(const QList<ECGroupBuyOperationModel> &operations)
{
    QList<QNGeneralButtonsModel> models;
    // Walked backwards: operations 100, 200, 400 give buttons 400, 200, 100. The type travels as
    // text and buildButtons() turns it back into a number on a tap.
    for (auto it = operations.crbegin(); it != operations.crend(); ++it) {
        QNGeneralButtonsModel model = QNGeneralButtonsModel::model(it->name, QString::number(it->operationType), 4);
        QString border = Style::kBlueColor, background = Style::kCardColor, title = Style::kBlueColor;
        // 400 is filled blue, 100 and 110 are filled with the remind colour, and other types keep
        // the blue outline and title.
        if (it->operationType == 400) {
            background = Style::kBlueColor;
            title = Style::kButtonTitleWhite;
        } else if (it->operationType == 100 || it->operationType == 110) {
            border = background = Style::kRemindColor;
            title = Style::kButtonTitleWhite;
        }
        model.boderColor = Style::hex(border);
        model.backgroundColor = Style::hex(background);
        model.titleColor = Style::hex(title);
        models << model;
    }
    return models;
}

QString ECGroupBuyKlondikeListCell::countDownText(bool toStart, qint64 day, qint64 hour, qint64 minute, qint64 second)
{
    // Minutes and seconds are padded to two digits, days and hours are not: 0, 12, 5, 9 counting
    // to the end gives "距结束 0天12小时05分09秒".
    return QStringLiteral("%1 %2天%3小时%4分%5秒")
        .arg(toStart ? QStringLiteral("距开始") : QStringLiteral("距结束"))
        .arg(day)
        .arg(hour)
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

void ECGroupBuyKlondikeListCell::setIsPrice(bool isPrice)
{
    m_isPrice = isPrice;
    // The picture strip is created by the first call, which is also the one that hands it the sign
    // and the price flag; later calls only store the flag.
    if (!m_imageViews) {
        m_imageViews = new ECGroupBuyActivityImages(m_cellImagesBGView);
        if (!m_currencySign.isEmpty())
            m_imageViews->setCurrencySign(m_currencySign);
        m_imageViews->setIsPrice(isPrice);
        m_imageViews->show();
        place();
    }
}

void ECGroupBuyKlondikeListCell::setIsActive(bool isActive)
{
    m_isActive = isActive;
    m_cellCountDownBGView->setVisible(isActive);
    place();
}

void ECGroupBuyKlondikeListCell::setIsBtns(bool isBtns)
{
    m_isBtns = isBtns;
    m_cellOpBtnsBGView->setVisible(isBtns);
    place();
}

void ECGroupBuyKlondikeListCell::dataFill(const QNBaseModelPtr &base)
{
    // The cast is unchecked, so callers must pass an ECGroupBuyKlondikeListModel. With null the
    // fill ends here, and the copy control, the buttons and a running countdown find no matching
    // model and do nothing.
    m_model = std::static_pointer_cast<ECGroupBuyKlondikeListModel>(base);
    if (!m_model)
        return;
    setIsActive(m_model->isActive);
    m_cellTitlelabel->setText(m_model->activityName);
    m_cellStateLabel->setText(m_model->statusTitle);
    // Stops the previous row's countdown first, as an inactive row starts none that would replace
    // it.
    if (m_timeCountDown)
        m_timeCountDown->stop();
    if (m_isActive) {
        const bool toStart = m_model->countsToStart();
        m_countDownBackground = toStart ? Style::kCountDownIdleColor : Style::kCountDownRunningColor;
        Style::paint(m_cellCountDownBGView, Style::hex(m_countDownBackground));
        const QColor text = toStart ? Style::theme("kMain_one") : QColor(Qt::white);
        klondikeLabelColours(m_cellCountDownTimeLabel, text);
        klondikeLabelColours(m_cellCountDownStateLabel, text);
        startCountDown();
    } else {
        m_countDownBackground.clear();
    }
    // The strip is needed from here on, even if no one has called setIsPrice() yet.
    if (!m_imageViews)
        setIsPrice(true);
    m_imageViews->setPrice(m_model->commissionText());
    m_imageViews->setImageUrls(m_model->imageUrls());
    m_cellOrderNOLabel->setText(QStringLiteral("接龙编号:%1").arg(m_model->grouponId));
    m_copyButton->setVisible(!m_model->grouponId.isEmpty());
    // This label lies inside the countdown strip, so the note is visible only on active rows.
    m_cellCountDownStateLabel->setText(m_model->isEffectiveDes());
    if (m_isBtns)
        buildButtons();
    else if (m_buttonsView) {
        m_buttonsView->deleteLater();
        m_buttonsView = nullptr;
    }
    // Placed again at the end, because the width of the number text decides where the copy button
    // stands.
    place();
}

void ECGroupBuyKlondikeListCell::startCountDown()
{
    const bool toStart = m_model->countsToStart();
    const QString target = toStart ? m_model->beginTime : m_model->endTime;
    const qint64 targetMs = klondikeStampMs(target);
    // Read once, so that the deadline check and the countdown's start use the same moment. The
    // check works in whole seconds: a target of 1700000000500 ms counts as past when now is
    // 1700000000.
    const qint64 nowSecs = QNClock::now().toSecsSinceEpoch();
    // A deadline already past (or unreadable) would reload the row at once, and again for as
    // long as the server lists it under this state: no countdown and no reload.
    if (targetMs <= 0 || targetMs / 1000 <= nowSecs) {
        m_cellCountDownTimeLabel->setText(QStringLiteral("---"));
        return;
    }
    if (!m_timeCountDown)
        m_timeCountDown = new QNTimeCountDown(this);
    m_cellCountDownTimeLabel->setText(countDownText(toStart, 0, 0, 0, 0));
    QPointer<ECGroupBuyKlondikeListCell> self(this);
    // Holding the model keeps it alive, so its address cannot pass to a new model and the
    // comparison in the callback stays reliable.
    const ECGroupBuyKlondikeListModelPtr counted = m_model;
    m_timeCountDown->startTime(
        QNString::dateWithTimeInterval(nowSecs, kKlondikeDateFormat), QNString::dateWithTimeIntervalString(target, kKlondikeDateFormat),
        [self, toStart, counted](qint64 day, qint64 hour, qint64 minute, qint64 second, bool over) {
            // A recycled cell shows another row by now: its old countdown speaks for nobody.
            if (!self || self->m_model != counted)
                return;
            if (over) {
                self->m_cellCountDownTimeLabel->setText(QStringLiteral("---"));
                if (self->delegate)
                    self->delegate->klondikeListCell(self, counted, self->indexPath, true, 0);
                return;
            }
            self->m_cellCountDownTimeLabel->setText(countDownText(toStart, day, hour, minute, second));
        });
}

void ECGroupBuyKlondikeListCell::buildButtons()
{
    if (m_buttonsView) {
        m_buttonsView->hide();
        // Deleted later rather than at once, because a refill can be set off from within one of
        // this bar's own button actions.
        m_buttonsView->deleteLater();
    }
    // The holder may have no width before its first layout, hence the minimum of 1; dataFill()
    // calls place() afterwards, which sets the real size.
    m_buttonsView = QNGeneralButtonsView::buttonsViewWithFrame(QRect(0, 0, std::max(1, m_cellOpBtnsBGView->width()), kOpBtnsHeight),
                                                               1, buttonModels(m_model->operationList));
    m_buttonsView->setParent(m_cellOpBtnsBGView);
    m_buttonsView->setIsHideTopLine(true);
    QPointer<ECGroupBuyKlondikeListCell> self(this);
    // Model, delegate and index path are read at the tap, not captured when the bar is built.
    m_buttonsView->setActionBlock([self](qint64, const QNGeneralButtonsModel &button) {
        if (self && self->m_model && self->delegate)
            self->delegate->klondikeListCell(self, self->m_model, self->indexPath, false, button.operationType.toULongLong());
    });
    m_buttonsView->show();
}

void ECGroupBuyKlondikeListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyKlondikeListCell::place()
{
    // Before the first layout the cell has no width, and the screen's width stands in until
    // resizeEvent() places everything again.
    const int w = width() > 0 ? width() : int(Style::screenWidth());
    const int strip = m_isActive ? kCountDownHeight : 0;
    const int bar = m_isBtns ? kOpBtnsHeight : 0;
    m_card->setGeometry(0, 0, w, int(heightFor(m_isActive, m_isBtns)));
    const int stateWidth = 110;
    // At w = 375 the title is 227 wide and ends at 242, 8 short of the state label at 250.
    m_cellTitlelabel->setGeometry(15, 12, w - 30 - stateWidth - 8, 22);
    m_cellStateLabel->setGeometry(w - 15 - stateWidth, 12, stateWidth, 22);
    m_cellCountDownBGView->setGeometry(0, kKlondikeTop, w, strip);
    m_cellCountDownTimeLabel->setGeometry(15, 0, w - 30 - 120, strip);
    m_cellCountDownStateLabel->setGeometry(w - 15 - 120, 0, 120, strip);
    const int imagesTop = kKlondikeTop + strip + 10;
    m_cellImagesBGView->setGeometry(15, imagesTop, w - 30, Style::kStripSlot);
    if (m_imageViews)
        m_imageViews->setGeometry(0, 0, w - 30, Style::kStripSlot);
    const int numberTop = imagesTop + Style::kStripSlot + 8;
    const int copyWidth = m_copyButton->fontMetrics().horizontalAdvance(m_copyButton->text()) + 16;
    // The number takes its text width, but at most what leaves room for the copy button inside the
    // right margin of 15.
    const int numberWidth = std::min(w - 30 - copyWidth - 8,
                                     m_cellOrderNOLabel->fontMetrics().horizontalAdvance(m_cellOrderNOLabel->text()) + 4);
    m_cellOrderNOLabel->setGeometry(15, numberTop, numberWidth, 20);
    m_copyButton->setGeometry(15 + numberWidth + 8, numberTop + 1, copyWidth, 18);
    // The bar starts 36 below the pictures, so its lower edge meets the card height from
    // heightFor().
    m_cellOpBtnsBGView->setGeometry(0, numberTop + kKlondikeNumberLine - 8, w, bar);
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, 0, w, bar);
}

#include "moc_ECGroupBuyKlondikeListCell.cpp"
