#include "QNNewCommonCell.h"

#include "QNCallManagerVC.h"
#include "QNCommonTool.h"
#include "QNKeyValueCellSupport.h"
#include "QNKeyValueStyle.h"
#include "QNRichTextLabel.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
using QNKeyValueStyle::kCellInset;
} // namespace

QNNewCommonCell::QNNewCommonCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(QNKeyValueStyle::systemFont(15));
    m_contentLabel = new QNRichTextLabel(contentView());
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    m_contentLabel->setFont(QNKeyValueStyle::systemFont(15));
    setIsGray(false);
    m_sepLine = new QWidget(contentView());
    m_sepLine->setAutoFillBackground(true);
    QPalette palette = m_sepLine->palette();
    palette.setColor(QPalette::Window, QNKeyValueCellSupport::color(QStringLiteral("kAssist_seven")));
    m_sepLine->setPalette(palette);
    m_sepLine->hide();
}

QNNewCommonCell::~QNNewCommonCell() = default;

void QNNewCommonCell::setIsShowSepLine(bool show)
{
    m_isShowSepLine = show;
    m_sepLine->setVisible(show);
}

void QNNewCommonCell::setIsGray(bool gray)
{
    m_isGray = gray;
    if (gray) {
        QNKeyValueCellSupport::setTextColor(m_titleLabel, QNKeyValueCellSupport::color(QStringLiteral("kMain_four")));
        QNKeyValueCellSupport::setTextColor(m_contentLabel, QNKeyValueCellSupport::color(QStringLiteral("kMain_four")));
    } else {
        QNKeyValueCellSupport::setTextColor(m_titleLabel, Qt::black);
        QNKeyValueCellSupport::setTextColor(m_contentLabel, QNKeyValueCellSupport::color(QStringLiteral("kMain_three")));
    }
}

void QNNewCommonCell::setModel(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex)
{
    m_model = model;
    setIsGray(m_isGray);
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QNKeyValueCellSupport::setCopyMenu(m_contentLabel, false);
    const QString type = model ? model->type() : QString();
    const bool tel = type == QLatin1String("tel");
    const bool click = type == QLatin1String("click");
    if (tel || click) {
        if (!m_tapAttached) {
            m_contentLabel->installEventFilter(this);
            m_tapAttached = true;
        }
    } else if (m_tapAttached) {
        m_contentLabel->removeEventFilter(this);
        m_tapAttached = false;
    }
    if (!model) {
        m_titleLabel->clear();
        m_contentLabel->setPlainValue(QString());
        setIsShowSepLine(false);
        return;
    }
    QNCommonCellModel &row = *model;
    m_keyTop = kTop;
    row.isTop = currenttIndex == 0;
    row.isBottom = currenttIndex == maxIndex - 1;
    setIsShowSepLine(row.showUnderLine);
    m_titleLabel->setText(row.key());
    QColor telColor;
    if (tel)
        telColor = QColor(QStringLiteral("#") + QNKeyValueCellSupport::colorString(QStringLiteral("kMain_one")));
    m_contentLabel->setPlainValue(row.value, telColor);
    if (type == QLatin1String("copy"))
        QNKeyValueCellSupport::setCopyMenu(m_contentLabel, true, row.value);
    if (row.textHeight == 0) {
        const double width = QNKeyValueStyle::mainScreenWidth() - row.keyWidth - 45;
        row.textHeight = qMax<double>(m_contentLabel->optimumHeightForWidth(width), kMinValueHeight);
    }
    m_titleLabel->setGeometry(QRectF(kCellInset, m_keyTop, row.keyWidth + 20, kMinValueHeight).toRect());
    layoutSubviews();
}

void QNNewCommonCell::layoutSubviews()
{
    if (m_model) {
        const double keyWidth = m_model->keyWidth;
        m_contentLabel->setGeometry(QRectF(keyWidth + 25, kTop, QNKeyValueStyle::mainScreenWidth() - keyWidth - 45,
                                           m_model->textHeight)
                                        .toRect());
    }
    m_sepLine->setGeometry(kCellInset, height() - 1, qMax(0, width() - 2 * kCellInset), 1);
    m_sepLine->raise();
}

void QNNewCommonCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    layoutSubviews();
}

QString QNNewCommonCell::visibleText() const
{
    return m_contentLabel->visibleText();
}

void QNNewCommonCell::onTapValueGes()
{
    if (!m_model)
        return;
    auto *delegate = dynamic_cast<QNCommonCellNewDelegate *>(m_delegate.data());
    const QString type = m_model->type();
    if (type == QLatin1String("tel")) {
        if (delegate)
            delegate->commonCell(this, m_model->value, 1);
        else
            QNCallManagerVC::call(m_model->value, QNCommonTool::rootViewController(), [] {});
    } else if (type == QLatin1String("click") && delegate) {
        delegate->commonCell(this, m_model->value, 2);
    }
}

bool QNNewCommonCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_contentLabel && m_tapAttached && QNKeyValueCellSupport::isTapRelease(m_contentLabel, event)) {
        onTapValueGes();
        return true;
    }
    return QNTableViewCell::eventFilter(watched, event);
}
