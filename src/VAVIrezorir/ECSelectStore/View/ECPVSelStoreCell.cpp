/*
 * Lays out one store row once and then refills it for whichever store it is given. setUp creates
 * the labels and hides the three marks; dataFill decides from the store's id and status, and from
 * the current workbench id, which of them show. As cells are reused, both branches of dataFill set
 * the title colour and the visibility of the status note and the selected mark, so nothing of the
 * previous store stays behind.
 */
#include "ECPVSelStoreCell.h"

#include "ECGlobalVariable.h"
#include "ECPVSelectStoreModel.h"
#include "ECSelectStoreStyle.h"
#include "QNImageAsset.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace {
// On the label itself: a style sheet of a page or table above the row wins over a palette.
void ecSelStoreTextColor(QLabel *label, const QColor &color)
{
    // name() gives the colour as #rrggbb, so an alpha value would be lost here.
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(color.name()));
}
} // namespace

ECPVSelStoreCell::ECPVSelStoreCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setUp();
}

void ECPVSelStoreCell::setUp()
{
    namespace S = ECSelectStoreStyle;
    QWidget *content = contentView();
    m_storeTitleLabel = new QLabel(content);
    m_storeTitleLabel->setObjectName(QStringLiteral("storeTitleLabel"));
    m_storeTitleLabel->setFont(S::font(15));
    // Without this QLabel guesses the format, and a store name containing markup would be rendered
    // instead of shown as typed.
    m_storeTitleLabel->setTextFormat(Qt::PlainText);
    // A long name gives way to the marks beside it.
    m_storeTitleLabel->setMinimumWidth(0);
    m_storeTitleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    m_storeTypeLabel = new QLabel(QStringLiteral("总店"), content);
    m_storeTypeLabel->setObjectName(QStringLiteral("storeTypeLabel"));
    m_storeTypeLabel->setFont(S::font(11));
    m_storeTypeLabel->setAlignment(Qt::AlignCenter);
    m_storeTypeLabel->setContentsMargins(4, 0, 4, 0);
    m_storeTypeLabel->setFixedHeight(S::kHeadMarkHeight);
    // The one arg() call fills both %1 places, so text and border share the colour.
    m_storeTypeLabel->setStyleSheet(QStringLiteral("QLabel { color: %1; border: 1px solid %1; border-radius: 2px; }")
                                        .arg(S::theme(S::kHeadStoreMarkId).name()));

    m_storeStatusLabel = new QLabel(QStringLiteral("已失效"), content);
    m_storeStatusLabel->setObjectName(QStringLiteral("storeStatusLabel"));
    m_storeStatusLabel->setFont(S::font(13));
    ecSelStoreTextColor(m_storeStatusLabel, S::theme(S::kStatusTextId));

    m_storeSelectedImageView = new QLabel(content);
    m_storeSelectedImageView->setObjectName(QStringLiteral("storeSelectedImageView"));
    m_storeSelectedImageView->setFixedSize(S::kMarkSize, S::kMarkSize);
    m_storeSelectedImageView->setScaledContents(true);
    m_storeSelectedImageView->setPixmap(
        QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("qn_public_selected"))));

    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(S::kRowInset, 0, S::kRowInset, 0);
    row->setSpacing(8);
    row->addWidget(m_storeTitleLabel, 0);
    row->addWidget(m_storeTypeLabel, 0, Qt::AlignVCenter);
    // The stretch takes the spare width: name and head mark stay on the left, status and selected
    // mark on the right. Hidden labels take no room in the layout.
    row->addStretch(1);
    row->addWidget(m_storeStatusLabel);
    row->addWidget(m_storeSelectedImageView);

    // A new row shows neither mark until it is filled.
    m_storeTypeLabel->hide();
    m_storeSelectedImageView->hide();
    m_storeStatusLabel->hide();
}

void ECPVSelStoreCell::dataFill(const QNBaseModelPtr &model)
{
    namespace S = ECSelectStoreStyle;
    // The picker's list holds stores only.
    const auto store = std::static_pointer_cast<ECPVSelectStoreModel>(model);
    // The cast above does not check the type, so this catches only a null model; the row then
    // keeps what it showed before.
    if (!store)
        return;
    m_storeTitleLabel->setText(store->itemName);
    m_storeTypeLabel->setVisible(store->itemId == ECPVSelectStoreModel::kHeadStoreId);
    if (store->isValid()) {
        m_storeStatusLabel->hide();
        ecSelStoreTextColor(m_storeTitleLabel, S::theme(S::kValidTitleId));
        bool known = false;
        // An empty or non-numeric id yields 0 with known false. Without the flag, a store with id
        // 0 would be marked as the current one.
        const qint64 current = ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId().toLongLong(&known);
        m_storeSelectedImageView->setVisible(known && current == store->itemId);
    } else {
        m_storeStatusLabel->show();
        // An invalid store never carries the selected mark, even when its id is the current one.
        m_storeSelectedImageView->hide();
        ecSelStoreTextColor(m_storeTitleLabel, S::theme(S::kInvalidTitleId));
    }
}

#include "moc_ECPVSelStoreCell.cpp"
