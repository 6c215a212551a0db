/*
 * Builds a white strip with a centred title and a flat close button, and passes the button's click
 * on to a callback set from outside. No Qt layout is involved: resizeEvent places both children
 * again at each size change.
 */
#include "ECTSGoodsCombinationHeader.h"

#include "ECTSPublicStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPushButton>

ECTSGoodsCombinationHeader::ECTSGoodsCombinationHeader(QWidget *parent) : QWidget(parent)
{
    // A plain child QWidget does not fill its own background, so the white Window colour shows
    // only with this on.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    m_titleLabel = new QLabel(QString::fromUtf8(kDefaultTitle), this);
    // Markup in a title passed to setTitle is shown as typed.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(ECTSPublicStyle::systemFont(16, true));
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("combinationCloseButton"));
    m_closeButton->setFlat(true);
    m_closeButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_ob_close")))));
    m_closeButton->setIconSize(QSize(20, 20));
    m_closeButton->setAccessibleName(QStringLiteral("关闭"));
    connect(m_closeButton, &QPushButton::clicked, this, [this] { closeActionTapped(); });
}

QString ECTSGoodsCombinationHeader::title() const { return m_titleLabel->text(); }

void ECTSGoodsCombinationHeader::setTitle(const QString &title) { m_titleLabel->setText(title); }

void ECTSGoodsCombinationHeader::closeActionTapped()
{
    // Calling an empty std::function throws, so a click without a callback does nothing.
    if (closeAction)
        closeAction();
}

void ECTSGoodsCombinationHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Equal 50 pixel margins keep the title centred and clear of the button: at width 375 it gets
    // 275, and the button starts at 331.
    m_titleLabel->setGeometry(50, 0, qMax(0, width() - 100), height());
    m_closeButton->setGeometry(width() - 44, (height() - 44) / 2, 44, 44);
}

#include "moc_ECTSGoodsCombinationHeader.cpp"
