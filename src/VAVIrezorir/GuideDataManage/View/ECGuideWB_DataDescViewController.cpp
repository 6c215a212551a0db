#include "ECGuideWB_DataDescViewController.h"

#include "ECGuideDataDescText.h"
#include "ECGuideSubPagesStyle.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"
#include "QNScreen.h"
#include "UIButton_Block.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>

namespace {
QLabel *gddTextLabel(QWidget *parent)
{
    using namespace ECGuideSubPagesStyle;
    auto *label = new QNMarkupLabel(parent);
    label->setWordWrap(true);
    label->setFont(regular(12));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(theme("kMain_four"))));
    label->setGeometry(15, 0, int(QNScreen::mainScreenWidth() - 60), 100);
    return label;
}

} // namespace

ECGuideWB_DataDescViewController::ECGuideWB_DataDescViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
    setObjectName(QStringLiteral("guideDataDescSheet"));
}

int ECGuideWB_DataDescViewController::rowHeightFor(const QString &value)
{
    QNMarkupLabel probe;
    probe.setWordWrap(true);
    probe.setFont(ECGuideSubPagesStyle::regular(12));
    probe.setText(ECGuideDataDescText::measuringText(value));
    const int width = int(QNScreen::mainScreenWidth() - 60);
    return probe.heightForWidth(width) + 10;
}

QWidget *ECGuideWB_DataDescViewController::contentView()
{
    if (!m_contentView) {
        m_contentView = new QWidget(this);
        m_contentView->setObjectName(QStringLiteral("guideDataDescContent"));
        m_contentView->setAttribute(Qt::WA_StyledBackground);
        m_contentView->setStyleSheet(QStringLiteral("#guideDataDescContent { background: white; }"));
    }
    return m_contentView;
}

QLabel *ECGuideWB_DataDescViewController::titleLabel()
{
    if (!m_titleLabel) {
        using namespace ECGuideSubPagesStyle;
        m_titleLabel = new QLabel(QStringLiteral("数据说明"), contentView());
        m_titleLabel->setFont(bold(15));
        m_titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(cssHex(kDescTitle)));
    }
    return m_titleLabel;
}

QPushButton *ECGuideWB_DataDescViewController::closeBtn()
{
    if (!m_closeBtn) {
        m_closeBtn = new QPushButton(contentView());
        m_closeBtn->setObjectName(QStringLiteral("guideDataDescClose"));
        m_closeBtn->setFlat(true);
        m_closeBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
        m_closeBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_customer_tip_close")))));
        m_closeBtn->setIconSize(QSize(20, 20));
        // The page's marks below the sheet have enlarged touch areas; the close button's own
        // (registered later, so asked first) keeps its touches.
        UIButton_Block::setEnlargeEdgeWithTop(m_closeBtn, 5, 5, 5, 5);
        connect(m_closeBtn, &QPushButton::clicked, this, [this] { closeBtnAction(); });
    }
    return m_closeBtn;
}

QScrollArea *ECGuideWB_DataDescViewController::tableView()
{
    if (!m_tableView) {
        m_tableView = new QScrollArea(contentView());
        m_tableView->setFrameShape(QFrame::NoFrame);
        m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_tableView->setWidgetResizable(false);
        m_tableView->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
        m_tableContent = new QWidget;
        m_tableContent->setObjectName(QStringLiteral("guideDataDescTable"));
        m_tableContent->setStyleSheet(QStringLiteral("#guideDataDescTable { background: white; }"));
        m_tableView->setWidget(m_tableContent);
    }
    return m_tableView;
}

void ECGuideWB_DataDescViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    const int w = int(QNScreen::mainScreenWidth());
    const int h = int(QNScreen::mainScreenHeight());
    const int sheetH = h / 10 * 7;
    contentView()->setGeometry(0, h - sheetH, w, sheetH);
    titleLabel()->setGeometry(15, 14, w / 2, 22);
    closeBtn()->setGeometry(w - 10 - 20, 14 + 1, 20, 20);
    tableView()->setGeometry(0, 50, w, sheetH - 50);
    contentView()->show();
    reloadTable();
}

void ECGuideWB_DataDescViewController::setDescList(const QList<ECGuideWorkBenchDataDescGroupModel> &groups)
{
    m_descList = groups;
    loadViewIfNeeded();
    reloadTable();
}

void ECGuideWB_DataDescViewController::reloadTable()
{
    using namespace ECGuideSubPagesStyle;
    if (!m_tableContent)
        return;
    qDeleteAll(m_cards);
    m_cards.clear();
    m_paragraphs.clear();
    const int w = int(QNScreen::mainScreenWidth());
    int y = 0;
    for (const ECGuideWorkBenchDataDescGroupModel &group : m_descList) {
        // One grey card a group: its title on the rounded top, its paragraphs, its rounded bottom.
        int rows = 0;
        for (const ECGuideWorkBenchDataDescInfoModel &paragraph : group.valueList)
            rows += rowHeightFor(paragraph.value);
        auto *card = new QWidget(m_tableContent);
        card->setObjectName(QStringLiteral("guideDataDescCard"));
        card->setAttribute(Qt::WA_StyledBackground);
        card->setStyleSheet(QStringLiteral("#guideDataDescCard { background: %1; border-radius: 10px; }").arg(cssHex(kDescCard)));
        card->setGeometry(15, y + 10, w - 30, 50 + rows + 15);
        auto *title = new QLabel(group.groupName, card);
        title->setTextFormat(Qt::PlainText);
        title->setFont(bold(14));
        title->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(theme("kMain_black"))));
        title->setGeometry(15, 20, w / 2, 15);
        int rowY = 50;
        for (const ECGuideWorkBenchDataDescInfoModel &paragraph : group.valueList) {
            const int rowH = rowHeightFor(paragraph.value);
            QLabel *label = gddTextLabel(card);
            label->setText(ECGuideDataDescText::displayText(paragraph.value));
            label->setGeometry(15, rowY, w - 60, rowH - 10);
            m_paragraphs << label;
            rowY += rowH;
        }
        card->show();
        m_cards << card;
        y += 60 + rows + 15;
    }
    m_tableContent->resize(w, y + 10);
}

void ECGuideWB_DataDescViewController::show()
{
    // Every showing comes with the dimmed backdrop.
    setMaskColor(QColor(0, 0, 0, 77));
    ECModalPresentationViewController::show();
}

void ECGuideWB_DataDescViewController::closeBtnAction()
{
    dismiss();
}

#include "moc_ECGuideWB_DataDescViewController.cpp"
