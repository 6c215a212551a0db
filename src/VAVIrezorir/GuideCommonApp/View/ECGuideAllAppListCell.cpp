/*
 * Lays out one category card: setDataSource throws away the widgets of the previous list and
 * builds, for each record, a tile and a transparent button lying over it. The edit flag is read
 * while the tiles are built, so setIsEdit has to come before setDataSource. Taps on marks leave
 * through the add block, while taps on the covering buttons go to tapAction, which finds the
 * record by index and opens its privilege code.
 */
#include "ECGuideAllAppListCell.h"

#include "QNRoundedBox.h"

#include "ECGuideAppJump.h"
#include "ECGuideAppJumpViewModel.h"
#include "ECGuideComAppCell.h"
#include "ECGuideSubPagesStyle.h"
#include "QNCommonTool.h"
#include "QNScreen.h"

#include <QLabel>
#include <QPushButton>

ECGuideAllAppListCell::ECGuideAllAppListCell(const QString &reuseIdentifier, QWidget *parent)
    : QNTableViewCell(CellStyle::Default, reuseIdentifier, parent)
{
    using namespace ECGuideSubPagesStyle;
    contentView()->setObjectName(QStringLiteral("guideAllAppContent"));
    contentView()->setAttribute(Qt::WA_StyledBackground);
    contentView()->setStyleSheet(QStringLiteral("#guideAllAppContent { background: %1; }").arg(cssHex(kPageBackground)));
    setShowsSeparator(false);
    m_bgView = new QWidget(contentView());
    m_bgView->setObjectName(QStringLiteral("guideAllAppCard"));
    m_bgView->setAttribute(Qt::WA_StyledBackground);
    m_bgView->setStyleSheet(QStringLiteral("#guideAllAppCard { background: white; border: none; border-radius: 10px; }"));
    QNRoundedBox::apply(m_bgView, {10, QColor(), 0.5, QColor(cssHex(kCardBorder)), false});
    m_titleLabel = new QLabel(m_bgView);
    m_titleLabel->setObjectName(QStringLiteral("guideAllAppTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(bold(14));
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;").arg(css(theme("kMain_two"))));
}

ECGuideAllAppListCell::~ECGuideAllAppListCell() = default;

double ECGuideAllAppListCell::rowHeight(qsizetype apps, bool isEdit)
{
    // Adding 4 before dividing rounds up: 7 apps give 11 / 5 = 2 rows, so 2 * 80 + 55 = 215, or
    // 275 in edit mode. The 55 is 10 above the card, 35 for the title, 5 under the tiles and 5
    // below the card.
    const qsizetype rows = (apps + 4) / 5;
    return double(rows) * tileHeight(isEdit) + 55;
}

void ECGuideAllAppListCell::setTitleStr(const QString &title)
{
    m_titleLabel->setText(title);
}

void ECGuideAllAppListCell::setDataSource(const QList<ECGuideCommonAppInfoPtr> &apps)
{
    // Pointers handed out earlier by tiles() and tapButtons() dangle from here on.
    qDeleteAll(m_tiles);
    qDeleteAll(m_tapButtons);
    m_tiles.clear();
    m_tapButtons.clear();
    m_dataSource = apps;
    const int cardW = int(QNScreen::mainScreenWidth() - 20);
    // Rounds down: a card 373 wide gives tiles of 74 and leaves 3 free at the right.
    const int tileW = cardW / 5;
    const int tileH = int(tileHeight(m_isEdit));
    const int cardH = int(rowHeight(apps.size(), m_isEdit)) - 15;
    m_bgView->setGeometry(10, 10, cardW, cardH);
    m_titleLabel->setGeometry(15, 15, cardW - 15, 21);
    for (int i = 0; i < apps.size(); ++i) {
        const ECGuideCommonAppInfoPtr &record = apps.at(i);
        // These flags are written into the shared record just before the tile reads them, so one
        // blank record can stand in several columns. A visible top line is also what gives the
        // tile an add mark instead of a close mark.
        record->hiddenRightLine = i % 5 == 4;
        record->isEdit = m_isEdit;
        record->hiddenTopLine = false;
        auto *tile = new ECGuideComAppCell(QSize(tileW, tileH), m_bgView);
        tile->move((i % 5) * tileW, (i / 5) * tileH + 35);
        tile->setInfoModel(record);
        tile->setActionBtnClickBlock([this](const ECGuideCommonAppInfoPtr &tapped, bool add) {
            // Only adding is passed on; a tap on the mark of an app already chosen does nothing
            // here.
            if (add && m_addActionBtnClickBlock)
                m_addActionBtnClickBlock(tapped);
        });
        tile->show();
        m_tiles << tile;
        auto *tap = new QPushButton(m_bgView);
        tap->setObjectName(QStringLiteral("guideAllAppTap"));
        tap->setFlat(true);
        tap->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
        tap->setGeometry(tile->geometry());
        connect(tap, &QPushButton::clicked, this, [this, i] { tapAction(i); });
        // The button is made after the tile and so lies above it, mark included; it must be hidden
        // in edit mode or the mark could not be reached.
        tap->setVisible(!m_isEdit);
        m_tapButtons << tap;
    }
}

void ECGuideAllAppListCell::tapAction(int index)
{
    if (index < 0 || index >= m_dataSource.size() || m_dataSource.at(index)->isSpace)
        return;
    // Made at the first tap, because its constructor reads the whole entry table, and then kept
    // for this cell's later taps.
    if (!m_jumpViewModel)
        m_jumpViewModel = QNBaseViewModel::viewModelWithVC<ECGuideAppJumpViewModel>(QNCommonTool::getCurrentVC());
    ECGuideAppJump::openApp(*m_jumpViewModel, this, m_dataSource.at(index)->privilegeCode);
}

#include "moc_ECGuideAllAppListCell.cpp"
