#include "ECWorkBenchHelpCell.h"
#include "QNRoundedBox.h"

#include "QNImageAsset.h"
#include "QNScreen.h"
#include "VAVIrezorirStyle.h"

#include <QLabel>
#include <QPixmap>

ECWorkBenchHelpCell::ECWorkBenchHelpCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    contentView()->setObjectName(QStringLiteral("ecHelpContent"));
    contentView()->setAttribute(Qt::WA_StyledBackground);
    contentView()->setStyleSheet(QStringLiteral("#ecHelpContent { background-color: %1; }")
                                     .arg(VAVIrezorirStyle::hex(VAVIrezorirStyle::kWorkBenchBackHex).name()));
    bgImageView();
}

QLabel *ECWorkBenchHelpCell::bgImageView()
{
    if (!m_bgImageView) {
        m_bgImageView = new QLabel(contentView());
        m_bgImageView->setObjectName(QStringLiteral("ecHelpBanner"));
        m_bgImageView->setGeometry(10, 5, int(QNScreen::mainScreenWidth()) - 20, 80);
        m_bgImageView->setScaledContents(true);
        m_bgImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QString::fromLatin1(kBannerImage))));
        // The picture cut to the radius 10, under a border half a point wide.
        QNRoundedBox::apply(m_bgImageView, {10, QColor(), 0.5, VAVIrezorirStyle::hex(VAVIrezorirStyle::kCardBorderHex), true});
    }
    return m_bgImageView;
}

void ECWorkBenchHelpCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    bgImageView()->setGeometry(10, 5, int(QNScreen::mainScreenWidth()) - 20, 80);
}

#include "moc_ECWorkBenchHelpCell.cpp"
