#include "ECCustomerModifyIntegralContentView.h"

#include "ECCashierKeyboard.h"
#include "ECCustomerKeypadForm.h"
#include "ECCustomerKeypadStyle.h"
#include "ECCustomerModifyIntegralAccountInfoDataModel.h"
#include "QNImageAsset.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {
const QString kModifyIntegralChooseSelect = QN_PICTURE("EC_ModifyIntegral_choose_select");
const QString kModifyIntegralChooseNormal = QN_PICTURE("EC_ModifyIntegral_choose_normal");
constexpr int kModifyIntegralChoiceIcon = 18;
constexpr int kModifyIntegralNameTop = 20;
constexpr int kModifyIntegralChoiceTop = 88;
constexpr int kModifyIntegralInputTop = 132;
constexpr int kModifyIntegralInputHeight = 52;
constexpr int kModifyIntegralCommitTop = 214;
} // namespace

ECCustomerModifyIntegralContentView::ECCustomerModifyIntegralContentView(QWidget *parent)
    : QWidget(parent)
{
    ECCustomerKeypadStyle::setBackground(this, Qt::white);
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setFont(ECCustomerKeypadStyle::systemFont(17, true));
    ECCustomerKeypadStyle::setTextColor(m_nameLabel, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kTitleHex));
    m_memberTypeBgView = new QWidget(this);
    m_memberTypeBgView->setObjectName(QStringLiteral("memberTypeBgView"));
    ECCustomerKeypadStyle::setBackground(m_memberTypeBgView, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kBadgeHex));
    m_memberTypeLabel = new QLabel(m_memberTypeBgView);
    m_memberTypeLabel->setObjectName(QStringLiteral("memberTypeLabel"));
    m_memberTypeLabel->setFont(ECCustomerKeypadStyle::systemFont(11));
    m_memberTypeLabel->setAlignment(Qt::AlignCenter);
    ECCustomerKeypadStyle::setTextColor(m_memberTypeLabel, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kBadgeTextHex));
    m_memberTypeBgView->hide();
    m_integralLabel = new QLabel(this);
    m_integralLabel->setObjectName(QStringLiteral("integralLabel"));
    m_integralLabel->setFont(ECCustomerKeypadStyle::systemFont(14));
    ECCustomerKeypadStyle::setTextColor(m_integralLabel, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kSubTitleHex));
    m_integralLabel->setText(QStringLiteral("积分:--"));

    auto choice = [this](const QString &title, const char *name) {
        auto *button = new QPushButton(title, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setCheckable(true);
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(ECCustomerKeypadStyle::systemFont(15));
        button->setIconSize(QSize(kModifyIntegralChoiceIcon, kModifyIntegralChoiceIcon));
        // A choice is its tick and its title: no bevel, pressed or chosen.
        button->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;text-align:left;}"));
        QIcon icon;
        const QSize size(kModifyIntegralChoiceIcon, kModifyIntegralChoiceIcon);
        icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(kModifyIntegralChooseNormal, size)), QIcon::Normal, QIcon::Off);
        icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(kModifyIntegralChooseSelect, size)), QIcon::Normal, QIcon::On);
        button->setIcon(icon);
        return button;
    };
    m_giveBtn = choice(QStringLiteral("增加积分"), "giveBtn");
    m_deductionBtn = choice(QStringLiteral("扣减积分"), "deductionBtn");
    connect(m_giveBtn, &QPushButton::clicked, this, [this] { choose(true); });
    connect(m_deductionBtn, &QPushButton::clicked, this, [this] { choose(false); });

    m_inputTF = ECCustomerKeypadForm::makeField(this, QStringLiteral("请输入积分数量"));
    m_inputTF->setFont(ECCustomerKeypadStyle::systemFont(ECCustomerKeypadStyle::kPlaceholderFontSize, true));
    m_inputLine = new QWidget(this);
    ECCustomerKeypadStyle::setBackground(m_inputLine, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kSeparatorHex));

    m_commitBtn = ECCustomerKeypadForm::makeCommitButton(this, [this] {
        if (onClickCommitBtnActionBlock)
            onClickCommitBtnActionBlock();
    });
    awakeFromNib();
}

ECCustomerModifyIntegralContentView::~ECCustomerModifyIntegralContentView() = default;

void ECCustomerModifyIntegralContentView::awakeFromNib()
{
    restylePlaceholder();
    // Typed or pasted text: digits only, at most kMaxDigits of them, cut where the edit went in.
    m_inputTF->setMaxLength(kMaxDigits);
    m_inputTF->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_inputTF));

    m_keyboard = ECCustomerKeypadForm::attachKeypad(
        this, m_inputTF,
        [this] {
            if (onClickCommitBtnActionBlock)
                onClickCommitBtnActionBlock();
        },
        [this] { restylePlaceholder(); });
    m_keyboard->setHasDotWord(QString());
    m_inputTF->setFocus();

    setIsOmmitBtnEnabled(false);
    connect(m_inputTF, &QLineEdit::textEdited, this, [this](const QString &text) { changeCommitBtnBgWithText(text); });
    // A choice is made by tapping it; nothing is chosen at first.
    m_giveBtn->setChecked(false);
    m_deductionBtn->setChecked(false);
}

void ECCustomerModifyIntegralContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void ECCustomerModifyIntegralContentView::layoutSubviews()
{
    const int side = ECCustomerKeypadStyle::kSideMargin;
    const int inner = width() - 2 * side;
    const int nameWidth = qMin(inner - 80, m_nameLabel->fontMetrics().horizontalAdvance(m_nameLabel->text()) + 4);
    m_nameLabel->setGeometry(side, kModifyIntegralNameTop, qMax(0, nameWidth), 24);
    const int badgeWidth = m_memberTypeLabel->fontMetrics().horizontalAdvance(m_memberTypeLabel->text()) + 12;
    m_memberTypeBgView->setGeometry(side + qMax(0, nameWidth) + 6, kModifyIntegralNameTop + 3, badgeWidth, 18);
    m_memberTypeLabel->setGeometry(m_memberTypeBgView->rect());
    m_integralLabel->setGeometry(side, kModifyIntegralNameTop + 32, inner, 20);
    m_giveBtn->setGeometry(side, kModifyIntegralChoiceTop, 110, 30);
    m_deductionBtn->setGeometry(side + 125, kModifyIntegralChoiceTop, 110, 30);
    m_inputTF->setGeometry(side, kModifyIntegralInputTop, inner, kModifyIntegralInputHeight);
    m_inputLine->setGeometry(side, kModifyIntegralInputTop + kModifyIntegralInputHeight + 2, inner, 1);
    m_commitBtn->setGeometry(side, kModifyIntegralCommitTop, inner, ECCustomerKeypadStyle::kCommitHeight);
}

void ECCustomerModifyIntegralContentView::restylePlaceholder()
{
    ECCustomerKeypadForm::restylePlaceholder(m_inputTF, !m_inputTF->text().isEmpty());
}

void ECCustomerModifyIntegralContentView::choose(bool give)
{
    m_giveBtn->setChecked(give);
    m_deductionBtn->setChecked(!give);
    if (onClickOperatorBtnActionBlock)
        onClickOperatorBtnActionBlock(give ? 1 : 2);
}

void ECCustomerModifyIntegralContentView::dataFill(const ECCustomerModifyIntegralAccountInfoDataModel &model)
{
    m_nameLabel->setText(model.nickName);
    m_memberTypeBgView->setVisible(model.isMembership);
    m_memberTypeLabel->setText(model.isMembership ? model.rankName : QString());
    showPoints(model.currentPoint);
    // The name and the badge change their widths.
    layoutSubviews();
}

void ECCustomerModifyIntegralContentView::showPoints(qint64 points)
{
    m_integralLabel->setText(QStringLiteral("积分:%1").arg(points));
}

QString ECCustomerModifyIntegralContentView::text() const { return m_inputTF->text(); }

void ECCustomerModifyIntegralContentView::clearText()
{
    m_inputTF->clear();
    restylePlaceholder();
    changeCommitBtnBgWithText(QString());
}

void ECCustomerModifyIntegralContentView::setIsOmmitBtnEnabled(bool enabled)
{
    ECCustomerKeypadForm::setCommitButtonEnabled(m_commitBtn, enabled);
}

void ECCustomerModifyIntegralContentView::changeCommitBtnBgWithText(const QString &text)
{
    setIsOmmitBtnEnabled(!text.isEmpty() && !m_commitLocked);
}

void ECCustomerModifyIntegralContentView::setCommitLocked(bool locked)
{
    m_commitLocked = locked;
    changeCommitBtnBgWithText(m_inputTF->text());
}

#include "moc_ECCustomerModifyIntegralContentView.cpp"
