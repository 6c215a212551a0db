/*
 * Builds one row of a choice list, with a name on the left and a check mark on the right, both
 * created once in the constructor. setName sets the text, its colour and the mark together, so a
 * reused row keeps nothing from the item it showed before. resizeEvent places both labels again
 * whenever the row changes size.
 */
#include "ECApptListFiltrateCell.h"

#include "ECAppointmentStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>

namespace {
constexpr int kAlfcMarkSize = 16;
}

ECApptListFiltrateCell::ECApptListFiltrateCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECAppointmentStyle;
    S::setBackground(this, S::hex(S::kWhite));
    m_nameLabel = new QLabel(contentView());
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setFont(S::systemFont(14));
    m_selectImage = new QLabel(contentView());
    m_selectImage->setObjectName(QStringLiteral("selectImage"));
    m_selectImage->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageNamed(QStringLiteral("qn_public_selected"), QSize(kAlfcMarkSize, kAlfcMarkSize))));
    m_selectImage->hide();
    setShowsSeparator(false);
}

void ECApptListFiltrateCell::setName(const QString &name, bool chosen)
{
    namespace S = ECAppointmentStyle;
    m_nameLabel->setText(name);
    S::setTextColor(m_nameLabel, S::theme(chosen ? S::kMainOneId : S::kMainThreeId));
    m_selectImage->setVisible(chosen);
}

void ECApptListFiltrateCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    namespace S = ECAppointmentStyle;
    const int w = contentView()->width();
    const int h = contentView()->height();
    // Room for the 16-pixel mark and a 10-pixel gap is kept free even while the mark is hidden;
    // qMax stops a very narrow row from giving a negative width.
    m_nameLabel->setGeometry(S::kSide, 0, qMax(0, w - 2 * S::kSide - kAlfcMarkSize - 10), h);
    m_selectImage->setGeometry(w - S::kSide - kAlfcMarkSize, (h - kAlfcMarkSize) / 2, kAlfcMarkSize, kAlfcMarkSize);
}

#include "moc_ECApptListFiltrateCell.cpp"
