/*
 * Draws one custom field and reports what the user does with it. A row comes in through dataFill,
 * setCustomFieldModel picks the widgets its kind needs, and placeViews lays them out by hand.
 * Taps, ticks and finished typing all leave through sendEvent, which needs the row kept by
 * dataFill; setCustomFieldModel alone does not set it. Every widget but the tick box is built in
 * the constructor and reused from field to field.
 */
#include "ECSettlementSingleCustomFieldCell.h"

#include "ECSettlementStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"
#include "UIResponder_Callback.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {
constexpr int kCfCellSide = 15;
constexpr int kCfCellArrowSide = 20;
constexpr int kCfCellThumbSide = 36;
constexpr int kCfCellTickSide = 30;
constexpr int kCfCellDotSide = 6;
using ECSettlementStyle::kCfCellTitleHex;
using ECSettlementStyle::kCfCellValueHex;
using ECSettlementStyle::kCfCellDotHex;

// The platform keyboard kinds the field model names, as input hints.
Qt::InputMethodHints cfCellHints(int keyboardType)
{
    // Hints steer a virtual keyboard and validate nothing, so a hardware keyboard can still put
    // letters into a digits field.
    switch (keyboardType) {
    case 4: return Qt::ImhDigitsOnly;                          // number pad
    case 5: return Qt::ImhDialableCharactersOnly;              // phone pad
    case 6: return Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText; // name-and-phone pad
    case 7: return Qt::ImhEmailCharactersOnly;                 // e-mail
    default: return Qt::ImhNone;
    }
}

// A stored tick value as the settlement keeps it: "1"/"true" ticked, anything else not.
bool cfCellReadsTrue(const QString &value)
{
    // Case and outer spaces do not matter. "yes" and non-zero numbers such as "2" or "0.5" count
    // as ticked too, while "0", an empty string or a word like "off" do not.
    const QString v = value.trimmed();
    if (v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double number = v.toDouble(&ok);
    return ok && number != 0;
}
} // namespace

ECSettlementSingleCustomFieldCell::ECSettlementSingleCustomFieldCell(CellStyle style, const QString &reuseIdentifier,
                                                                     QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementStyle;
    QWidget *content = contentView();
    m_separatedLIne = new QWidget(content);
    m_separatedLIne->setObjectName(QStringLiteral("separatedLIne"));
    S::setBackground(m_separatedLIne, S::theme("kAssist_seven"));
    m_separatedLIne->setAutoFillBackground(true);
    m_separatedLIne->hide();

    m_titleLabel = new QLabel(content);
    m_titleLabel->setObjectName(QStringLiteral("customFieldTitle"));
    m_titleLabel->setFont(S::systemFont(15));
    S::setTextColor(m_titleLabel, S::hex(kCfCellTitleHex));

    m_redDot = new QLabel(QStringLiteral("*"), content);
    m_redDot->setObjectName(QStringLiteral("customFieldRedDot"));
    m_redDot->setFont(S::systemFont(15));
    S::setTextColor(m_redDot, S::hex(kCfCellDotHex));

    m_valueLabel = new QLabel(content);
    m_valueLabel->setObjectName(QStringLiteral("customFieldValue"));
    m_valueLabel->setFont(S::systemFont(14));
    m_valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    S::setTextColor(m_valueLabel, S::hex(kCfCellValueHex));

    m_inputView = new QLineEdit(content);
    m_inputView->setObjectName(QStringLiteral("customFieldInput"));
    m_inputView->setFrame(false);
    m_inputView->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_inputView->setFont(S::systemFont(14));
    m_inputView->setPlaceholderText(QStringLiteral("请输入"));
    // editingFinished comes on Return or when focus is lost, not on each key, so a half-typed
    // value is not sent up while the user is still typing.
    connect(m_inputView, &QLineEdit::editingFinished, this, &ECSettlementSingleCustomFieldCell::inputEnded);

    m_icon = new PZImageView(content);
    m_icon->setObjectName(QStringLiteral("customFieldThumbnail"));
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_arrowIcon = new PZImageView(QNImageAsset::imageFitting(QStringLiteral("ECPublic_ arrows_Right"),
                                                             QSize(kCfCellArrowSide, kCfCellArrowSide)),
                                  content);
    m_arrowIcon->setObjectName(QStringLiteral("customFieldArrow"));
    m_arrowIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Presses on the labels land on the content view itself, where the event filter turns them
    // into a row tap.
    for (QWidget *passive : {static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_redDot),
                             static_cast<QWidget *>(m_valueLabel)})
        passive->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The row's own tap: the content takes presses the input field or tick box do not take.
    content->installEventFilter(this);
    placeViews();
}

QPushButton *ECSettlementSingleCustomFieldCell::checkBox()
{
    // Calling this creates the button, so code that merely wants to know whether there is one
    // tests m_checkBox instead, as placeViews does.
    if (!m_checkBox) {
        m_checkBox = new QPushButton(contentView());
        m_checkBox->setObjectName(QStringLiteral("customFieldCheckBox"));
        m_checkBox->setCheckable(true);
        m_checkBox->setFlat(true);
        m_checkBox->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        QIcon images;
        const QSize side(kCfCellTickSide, kCfCellTickSide);
        images.addPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(QStringLiteral("EC_NRGoods_UnSelect"), side)),
                         QIcon::Normal, QIcon::Off);
        images.addPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(QStringLiteral("EC_NRGoods_Select"), side)),
                         QIcon::Normal, QIcon::On);
        m_checkBox->setIcon(images);
        m_checkBox->setIconSize(side);
        // The box shows the stored value only; a tap reports and the module redraws the row.
        connect(m_checkBox, &QPushButton::clicked, this, [this] {
            // A checkable button has already flipped itself when clicked arrives, so the stored
            // state is put back before the tap is reported. With "0" stored, the tap turns the box
            // on, this turns it off again, and checkBoxClick sends "1". setChecked does not emit
            // clicked, so there is no loop.
            if (m_checkBox)
                m_checkBox->setChecked(m_customFieldModel && cfCellReadsTrue(m_customFieldModel->value()));
            checkBoxClick();
        });
        m_checkBox->show();
        // m_checkBox is set by now, so this pass gives the new button its place; earlier passes
        // skipped it.
        placeViews();
    }
    return m_checkBox;
}

void ECSettlementSingleCustomFieldCell::dataFill(const QNBaseModelPtr &model)
{
    // Only the delivery module's rows carry a field.
    const auto row = std::static_pointer_cast<ECSettlementDeliveryExtensionModel>(model);
    // Kept because the row, not the field, is what sendEvent passes up as "model". A null row
    // leads to a null field, which clears the texts.
    m_row = row;
    setCustomFieldModel(row ? row->customField : nullptr);
}

void ECSettlementSingleCustomFieldCell::setCustomFieldModel(const std::shared_ptr<ECOBCustomFieldDeliveryModel> &field)
{
    m_customFieldModel = field;
    m_separatedLIne->hide();
    if (!field) {
        m_titleLabel->clear();
        m_valueLabel->clear();
        m_inputView->clear();
        m_redDot->hide();
        return;
    }
    m_titleLabel->setText(field->name);
    // Measured once per field object; a rebuilt row with the same object keeps its width.
    if (field->cellTitleWidth == 0)
        field->cellTitleWidth = m_titleLabel->sizeHint().width() + kCfCellSide;
    // A title measured at 70 is stored as 85, so the value column starts at 15 + 85 = 100.
    m_titleWidth = int(field->cellTitleWidth);

    const QString value = field->value();
    m_valueLabel->setText(value);
    {
        // Filling the field is not typing, so its change signals stay silent here.
        const QSignalBlocker quiet(m_inputView);
        m_inputView->setText(value);
        // setText leaves the cursor at the end; moving it back makes a value longer than the field
        // show its beginning.
        m_inputView->setCursorPosition(0);
    }
    m_redDot->setVisible(field->required);

    const int kind = field->customFieldType;
    // Kinds are tested as ranges, so the numeric order of the Kind constants matters: a new
    // constant between KindText and KindEmail would become an input field here. A kind outside all
    // four tests shows just its title and, if required, the dot.
    const bool input = kind >= ECOBCustomFieldDeliveryModel::KindText && kind <= ECOBCustomFieldDeliveryModel::KindEmail;
    const bool image = kind == ECOBCustomFieldDeliveryModel::KindImage;
    const bool text = kind >= ECOBCustomFieldDeliveryModel::KindTime && kind <= ECOBCustomFieldDeliveryModel::KindSelect;
    const bool tick = kind == ECOBCustomFieldDeliveryModel::KindTick;
    m_inputView->setVisible(input);
    if (input)
        m_inputView->setInputMethodHints(cfCellHints(field->keyboardType));
    m_icon->setVisible(image);
    m_arrowIcon->setVisible(image || text);
    m_valueLabel->setVisible(text);
    if (image)
        UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_icon, value);
    if (tick) {
        checkBox()->setChecked(cfCellReadsTrue(value));
        // checkBox() shows the button when it makes it, but a reused cell may have hidden it for a
        // field of another kind.
        m_checkBox->show();
    } else if (m_checkBox) {
        m_checkBox->hide();
    }
    placeViews();
}

void ECSettlementSingleCustomFieldCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECSettlementSingleCustomFieldCell::placeViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_separatedLIne->setGeometry(kCfCellSide, h - 1, std::max(0, w - 2 * kCfCellSide), 1);
    // A shown dot is 10 wide and spans 7 to 17, mostly in the left margin, so a required title
    // starts at the same place as an optional one.
    const int dotWidth = m_redDot->isVisible() ? kCfCellDotSide + 4 : 0;
    m_redDot->setGeometry(kCfCellSide - dotWidth + 2, 0, dotWidth, h);
    // Before the first field is set there is no stored width, and the label's own size hint stands
    // in.
    const int titleWidth = m_titleWidth > 0 ? m_titleWidth : m_titleLabel->sizeHint().width() + kCfCellSide;
    m_titleLabel->setGeometry(kCfCellSide, 0, titleWidth, h);
    const int valueLeft = kCfCellSide + titleWidth;
    // At width 375 the arrow starts at 340 and the thumbnail at 299. With a value column from 100,
    // the value label ends at 335, 5 before the arrow, while the input field runs on to 360
    // because input rows show no arrow.
    const int arrowLeft = w - kCfCellSide - kCfCellArrowSide;
    m_arrowIcon->setGeometry(arrowLeft, (h - kCfCellArrowSide) / 2, kCfCellArrowSide, kCfCellArrowSide);
    m_icon->setGeometry(arrowLeft - 5 - kCfCellThumbSide, (h - kCfCellThumbSide) / 2, kCfCellThumbSide, kCfCellThumbSide);
    m_valueLabel->setGeometry(valueLeft, 0, std::max(0, arrowLeft - 5 - valueLeft), h);
    // The field ends above the row's last pixel line, where the cell draws its divider under it.
    m_inputView->setGeometry(valueLeft, 0, std::max(0, w - kCfCellSide - valueLeft), std::max(0, h - 1));
    if (m_checkBox)
        m_checkBox->setGeometry(w - kCfCellSide - kCfCellTickSide, (h - kCfCellTickSide) / 2, kCfCellTickSide,
                                kCfCellTickSide);
}

bool ECSettlementSingleCustomFieldCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == contentView()) {
        if (event->type() == QEvent::MouseButtonPress) {
            // With the input field on the row the field takes the touch; the rest does nothing.
            if (m_inputView->isVisible())
                return false;
            // Accepting the event and returning true together keep the press from travelling on to
            // the parent widgets.
            event->accept();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A release counts as a tap if it is still inside the content, so dragging off the row
            // cancels it. This holds for all kinds without an input field, including a tap beside
            // the tick box, and such a tap carries no text.
            if (!m_inputView->isVisible() && contentView()->rect().contains(mouse->position().toPoint()))
                sendEvent(QString(), false);
            return !m_inputView->isVisible();
        }
    }
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECSettlementSingleCustomFieldCell::checkBoxClick()
{
    if (!m_row || !m_customFieldModel)
        return;
    // Sends the opposite of the stored state: a stored "true" gives "0", an empty value gives "1".
    sendEvent(cfCellReadsTrue(m_customFieldModel->value()) ? QStringLiteral("0") : QStringLiteral("1"), true);
}

void ECSettlementSingleCustomFieldCell::inputEnded()
{
    // Hiding a focused field takes its focus away and can end the edit, so a row that no longer
    // shows the input sends nothing.
    if (!m_inputView->isVisible())
        return;
    // As typed: the module and the page's checks decide what it is worth.
    sendEvent(m_inputView->text(), true);
}

void ECSettlementSingleCustomFieldCell::sendEvent(const QString &text, bool withText)
{
    if (!m_row)
        return;
    // The row goes up as a copy, so the receiver does not get this cell's own row object.
    QVariantMap params{{QStringLiteral("model"), QVariant::fromValue(*m_row)}};
    // Whether "text" is present tells the two kinds of event apart: a row tap has no such entry,
    // while a field the user emptied sends it as an empty string.
    if (withText)
        params.insert(QStringLiteral("text"), text);
    UIResponder_Callback::performOperationWithCallbackControllers(this, {m_backActionVcName}, params);
}

#include "moc_ECSettlementSingleCustomFieldCell.cpp"
