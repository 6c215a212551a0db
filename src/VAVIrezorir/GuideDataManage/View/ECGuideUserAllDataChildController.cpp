/*
 * Builds the catalogue by hand inside a fixed-size content widget: reloadData() drops the old
 * tiles and headers, then walks the groups with a running y, placing a header and a grid of tiles
 * for each. The groups are read through a pointer that is kept, not copied, so the list must
 * outlive its use here, and a change in it shows only after reloadData(). Taps on a tile's mark
 * are passed on to the touch block.
 */
#include "ECGuideUserAllDataChildController.h"

#include "ECGuideDataMangerCell.h"
#include "ECGuideSubPagesStyle.h"
#include "QNScreen.h"

#include <QLabel>
#include <QScrollBar>

ECGuideUserAllDataChildController::ECGuideUserAllDataChildController(QWidget *parent) : QScrollArea(parent)
{
    using namespace ECGuideSubPagesStyle;
    setObjectName(QStringLiteral("guideAllDataList"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area leaves the content's size alone, so reloadData() has to set it after each
    // rebuild.
    setWidgetResizable(false);
    setStyleSheet(QStringLiteral("#guideAllDataList { background: %1; }").arg(cssHex(kPageBackground)));
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("guideAllDataContent"));
    m_content->setStyleSheet(QStringLiteral("#guideAllDataContent { background: %1; }").arg(cssHex(kPageBackground)));
    setWidget(m_content);
}

void ECGuideUserAllDataChildController::setDataSource(const QList<ECGuideWorkBenchDMGroup> *groups)
{
    m_groups = groups;
    reloadData();
}

void ECGuideUserAllDataChildController::reloadData()
{
    using namespace ECGuideSubPagesStyle;
    for (QWidget *w : std::as_const(m_tiles)) {
        w->hide();
        // Deletion is deferred because a reload may be started from a tile's own tap, while that
        // tile's click handler is still on the stack. Headers start no such calls and are deleted
        // at once.
        w->deleteLater();
    }
    qDeleteAll(m_headers);
    m_tiles.clear();
    m_headers.clear();
    const double screenW = QNScreen::mainScreenWidth();
    // A 375 wide screen gives tiles of 110; three of them with two gaps of 10 take 350 of the
    // content's 355.
    const int tileW = int((screenW - 45) / 3);
    int y = 0;
    if (m_groups) {
        for (const ECGuideWorkBenchDMGroup &group : *m_groups) {
            auto *header = new QLabel(group.name, m_content);
            header->setTextFormat(Qt::PlainText);
            header->setFont(bold(14));
            header->setStyleSheet(QStringLiteral("color: %1;").arg(css(theme("kMain_black"))));
            header->setGeometry(0, y + 20, int(screenW - 30), 16);
            header->show();
            m_headers << header;
            y += 50;
            for (int i = 0; i < group.itemList.size(); ++i) {
                auto *tile = new ECGuideDataMangerCell(false, QSize(tileW, 40), m_content);
                tile->setInfoModel(group.itemList.at(i));
                tile->move((i % 3) * (tileW + 10), y + (i / 3) * 50);
                tile->setItemBtnActionBlock([this](const ECGuideWorkBenchDMItemPtr &item) {
                    if (m_touchItemActionBlock)
                        m_touchItemActionBlock(item);
                });
                tile->show();
                m_tiles << tile;
            }
            // Rounds up to whole rows: 4 figures make (4 + 2) / 3 = 2 rows, so y grows by 100
            // after the header's 50. An empty group adds no rows and keeps just its header.
            const qsizetype rows = (group.itemList.size() + 2) / 3;
            y += int(rows * 50);
        }
    }
    m_content->resize(int(screenW - 20), y + 20);
}

#include "moc_ECGuideUserAllDataChildController.cpp"
