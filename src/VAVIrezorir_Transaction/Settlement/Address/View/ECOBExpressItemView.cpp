/*
 * Builds a five-row address form, fills it from a model and reports taps on the region and the
 * dial zone. The titles' order in the constructor fixes the rows, and resizeEvent() must put each
 * field in the row of its title. The region field only displays text: a button over it calls
 * selectAddress(). The zone label and its arrow are not buttons, so eventFilter() turns their
 * mouse releases into selectAreaZone().
 */
#include "ECOBExpressItemView.h"

#include "ECSettlementStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// Five rows of 53 make 265, the FormHeight in the header.
constexpr int kExFormRow = 53;
constexpr int kExFormSide = 15;
constexpr int kExFormTitleWidth = 80;
constexpr int kExFormZoneWidth = 56;
using ECSettlementStyle::kExFormTextHex;

QLineEdit *exFormField(QWidget *parent, const char *name, const QString &placeholder)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setFrame(false);
    field->setPlaceholderText(placeholder);
    field->setFont(ECSettlementStyle::systemFont(15));
    return field;
}
} // namespace

ECOBExpressItemView::ECOBExpressItemView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECSettlementStyle;
    setObjectName(QStringLiteral("ECOBExpressItemView"));
    setAutoFillBackground(true);
    S::setBackground(this, S::hex(S::kWhite));
    const QStringList titles{QStringLiteral("收货人"), QStringLiteral("手机号"), QStringLiteral("所在地区"),
                             QStringLiteral("详细地址"), QStringLiteral("邮政编码")};
    // A title and its line share an index, which is also the row number. resizeEvent() walks both
    // lists by the titles' count, so they must stay equally long.
    for (const QString &title : titles) {
        auto *label = new QLabel(title, this);
        label->setFont(S::systemFont(15));
        S::setTextColor(label, S::hex(kExFormTextHex));
        m_titles.append(label);
        auto *line = new QWidget(this);
        line->setAutoFillBackground(true);
        S::setBackground(line, S::theme("kAssist_seven"));
        m_lines.append(line);
    }
    m_nameLabel = exFormField(this, "expressFormName", QStringLiteral("请输入收货人姓名"));
    m_phoneNumLabel = exFormField(this, "expressFormPhone", QStringLiteral("请输入手机号"));
    m_phoneNumLabel->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_areaZoneLabel = new QLabel(QStringLiteral("+86"), this);
    m_areaZoneLabel->setObjectName(QStringLiteral("expressFormZone"));
    m_areaZoneLabel->setFont(S::systemFont(15));
    S::setTextColor(m_areaZoneLabel, S::hex(kExFormTextHex));
    m_downArrowIcon = new PZImageView(QNImageAsset::imageFitting(QStringLiteral("BarTitle_Public_Black_down"), QSize(16, 16)), this);
    m_downArrowIcon->setObjectName(QStringLiteral("expressFormZoneArrow"));
    // Both the zone and its arrow open the zone picker.
    m_areaZoneLabel->installEventFilter(this);
    m_downArrowIcon->installEventFilter(this);

    m_addressTextField = exFormField(this, "expressFormRegion", QStringLiteral("请选择省/市/区"));
    m_addressTextField->setReadOnly(true);
    m_addressTextField->setFocusPolicy(Qt::NoFocus);
    m_addressTextField->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_regionButton = new QPushButton(this);
    m_regionButton->setObjectName(QStringLiteral("expressFormRegionButton"));
    m_regionButton->setFlat(true);
    m_regionButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_regionButton, &QPushButton::clicked, this, &ECOBExpressItemView::itemBtnClick);
    m_detailAddressTextField = exFormField(this, "expressFormStreet", QStringLiteral("请输入详细地址"));
    m_postCodeTextField = exFormField(this, "expressFormPostCode", QStringLiteral("请输入邮政编码"));
    m_postCodeTextField->setInputMethodHints(Qt::ImhDigitsOnly);
}

void ECOBExpressItemView::setData(const ECExpressDetailInfoModel &model)
{
    m_nameLabel->setText(model.name);
    // The three-argument arg() replaces in one pass, so a "%2" inside a name stays as it is.
    m_addressTextField->setText(QStringLiteral("%1/%2/%3").arg(model.provinceName, model.cityName, model.countyName));
    m_detailAddressTextField->setText(model.address);
    m_postCodeTextField->setText(model.postalCode);
    if (model.phone.contains(QLatin1Char('-'))) {
        const QStringList parts = model.phone.split(QLatin1Char('-'));
        QString zone = parts.first();
        // replace() edits the string in place, hence the local copy. "0081-5550100" gives the zone
        // "+81" and the number "5550100"; a zone without "00" is shown unchanged.
        m_areaZoneLabel->setText(zone.replace(QStringLiteral("00"), QStringLiteral("+")));
        m_phoneNumLabel->setText(parts.last());
    } else {
        m_phoneNumLabel->setText(model.phone);
        // Set here too, so a zone left from an earlier model does not stay beside a bare number.
        m_areaZoneLabel->setText(QStringLiteral("+86"));
    }
}

void ECOBExpressItemView::itemBtnClick()
{
    if (delegate)
        delegate->selectAddress();
}

bool ECOBExpressItemView::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_areaZoneLabel || watched == m_downArrowIcon)) {
        if (event->type() == QEvent::MouseButtonPress) {
            // Accepted and consumed, so the press does not travel on to the form and its parents;
            // the release does the work.
            event->accept();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            if (delegate)
                delegate->selectAreaZone();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ECOBExpressItemView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int fieldLeft = kExFormSide + kExFormTitleWidth;
    // At a width of 375 the fields start at 15 + 80 = 95 and are 265 wide, ending 15 before the
    // edge. Widths under 110 give 0.
    const int fieldWidth = std::max(0, w - fieldLeft - kExFormSide);
    for (int i = 0; i < m_titles.size(); ++i) {
        m_titles.at(i)->setGeometry(kExFormSide, i * kExFormRow, kExFormTitleWidth, kExFormRow);
        // The line takes the last pixel of its row, y = 52 for the first; fields are 53 - 1 high
        // so that it stays visible.
        m_lines.at(i)->setGeometry(kExFormSide, (i + 1) * kExFormRow - 1, w - kExFormSide, 1);
    }
    m_nameLabel->setGeometry(fieldLeft, 0, fieldWidth, kExFormRow - 1);
    // The zone's 56 are split into 38 for the text and 18 for the 16 wide arrow and a gap, so the
    // number starts at 95 + 56 = 151.
    m_areaZoneLabel->setGeometry(fieldLeft, kExFormRow, kExFormZoneWidth - 18, kExFormRow - 1);
    m_downArrowIcon->setGeometry(fieldLeft + kExFormZoneWidth - 18, kExFormRow + (kExFormRow - 16) / 2, 16, 16);
    m_phoneNumLabel->setGeometry(fieldLeft + kExFormZoneWidth, kExFormRow, std::max(0, fieldWidth - kExFormZoneWidth),
                                 kExFormRow - 1);
    m_addressTextField->setGeometry(fieldLeft, 2 * kExFormRow, fieldWidth, kExFormRow - 1);
    m_regionButton->setGeometry(fieldLeft, 2 * kExFormRow, fieldWidth, kExFormRow - 1);
    m_detailAddressTextField->setGeometry(fieldLeft, 3 * kExFormRow, fieldWidth, kExFormRow - 1);
    m_postCodeTextField->setGeometry(fieldLeft, 4 * kExFormRow, fieldWidth, kExFormRow - 1);
    // The button has the same rectangle as the region field, so it is kept in front to take the
    // tap.
    m_regionButton->raise();
}

#include "moc_ECOBExpressItemView.cpp"
