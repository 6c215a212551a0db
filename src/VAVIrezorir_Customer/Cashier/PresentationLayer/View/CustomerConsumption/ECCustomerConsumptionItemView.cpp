#include "ECCustomerConsumptionItemView.h"

#include "ECCustomerKeypadStyle.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int consumptionItemScreenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qMin(screen->geometry().width(), 375) : 375;
}
} // namespace

ECCustomerConsumptionItemView::ECCustomerConsumptionItemView(qint64 style, QWidget *parent)
    : QWidget(parent)
    , m_style(style)
{
    ECCustomerKeypadStyle::setBackground(this, Qt::white);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(ECCustomerKeypadStyle::systemFont(15));
    ECCustomerKeypadStyle::setTextColor(m_titleLabel, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kTitleHex));
    m_subTitleLabel = new QLabel(this);
    m_subTitleLabel->setObjectName(QStringLiteral("subTitleLabel"));
    m_subTitleLabel->setFont(ECCustomerKeypadStyle::systemFont(13));
    ECCustomerKeypadStyle::setTextColor(m_subTitleLabel, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kSubTitleHex));
    m_inputTF = new QLineEdit(this);
    m_inputTF->setObjectName(QStringLiteral("inputTF"));
    m_inputTF->setFrame(false);
    m_inputTF->setFont(ECCustomerKeypadStyle::systemFont(15));
    m_inputTF->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_allBtn = new QPushButton(QStringLiteral("全部"), this);
    m_allBtn->setObjectName(QStringLiteral("allBtn"));
    m_allBtn->setFlat(true);
    m_allBtn->setFocusPolicy(Qt::NoFocus);
    connect(m_allBtn, &QPushButton::clicked, this, [this] {
        if (onClickAllBtnActionBlock)
            onClickAllBtnActionBlock();
    });
    m_subTitleLabel->setVisible(style != 0);
    m_inputTF->setVisible(style != 1);
    m_allBtn->setVisible(style == 2);
    const int width = consumptionItemScreenWidth();
    m_keyboard = ECCashierKeyboard::keyboardWithTextField(m_inputTF, QRect(0, 0, width, ECCustomerKeypadStyle::keypadHeight(width)));
    m_keyboard->setReturnWord(QStringLiteral("确认"));
    QPointer<QLineEdit> field(m_inputTF);
    m_keyboard->returnBlock = [field](QAbstractButton *, const QString &) {
        if (field)
            field->clearFocus();
    };
}

ECCustomerConsumptionItemView *ECCustomerConsumptionItemView::loadContentWithStyle(qint64 style)
{
    return new ECCustomerConsumptionItemView(style >= 0 && style <= 2 ? style : 0);
}

void ECCustomerConsumptionItemView::setKeyboardHasDotWord(const QString &word)
{
    if (m_keyboard)
        m_keyboard->setHasDotWord(word);
}

void ECCustomerConsumptionItemView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = ECCustomerKeypadStyle::kSideMargin;
    const int h = height();
    m_titleLabel->setGeometry(side, 0, 90, h);
    m_subTitleLabel->setGeometry(side + 90, 0, m_style == 1 ? width() - 2 * side - 90 : 110, h);
    if (m_style == 1)
        m_subTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int allWidth = m_style == 2 ? 44 : 0;
    const int fieldLeft = m_style == 2 ? side + 200 : side + 90;
    m_inputTF->setGeometry(fieldLeft, 4, qMax(0, width() - side - allWidth - fieldLeft), h - 8);
    m_allBtn->setGeometry(width() - side - allWidth, 0, allWidth, h);
}

#include "moc_ECCustomerConsumptionItemView.cpp"
