/*
 * Puts the period title, hint, explanation button and the grid of followed figures into one block.
 * The item list goes straight to the grid, which reorders it in place, and delete requests come
 * back up through this block's own callback. The explanation list is kept as a pointer and read at
 * each tap on the button, so it must stay alive as long as the block can be tapped; the sheet is
 * handed its contents just before it shows.
 */
#include "ECGuideUserFocusDataView.h"

#include "ECGuideSubPagesStyle.h"
#include "ECGuideUserFocusDataChildController.h"
#include "ECGuideWB_DataDescViewController.h"
#include "QNScreen.h"

#include <QLabel>
#include <QPushButton>

ECGuideUserFocusDataView::ECGuideUserFocusDataView(QWidget *parent) : QWidget(parent)
{
    using namespace ECGuideSubPagesStyle;
    setObjectName(QStringLiteral("guideFocusBlock"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#guideFocusBlock { background: %1; }").arg(cssHex(kFocusBackground)));
    const int w = int(QNScreen::mainScreenWidth());
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(bold(14));
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(css(theme("kMain_black"))));
    m_titleLabel->setGeometry(15, 15, 0, 16);
    m_descLabel = new QLabel(QStringLiteral("拖动调整位置"), this);
    m_descLabel->setFont(regular(13));
    m_descLabel->setStyleSheet(QStringLiteral("color: %1;").arg(css(theme("kMain_three"))));
    m_descLabel->adjustSize();
    m_descButton = new QPushButton(QStringLiteral("数据说明"), this);
    m_descButton->setObjectName(QStringLiteral("guideDataDescButton"));
    m_descButton->setFlat(true);
    m_descButton->setFont(bold(13));
    m_descButton->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }").arg(css(theme("kMain_three"))));
    m_descButton->setGeometry(w - 15 - 55, 15, 55, 16);
    connect(m_descButton, &QPushButton::clicked, this, [this] { showDataDescAction(); });
    m_contentViewController = new ECGuideUserFocusDataChildController(this);
    m_contentViewController->setGeometry(10, 50, w - 20, 200);
    // The outer block is looked up when a delete arrives, so it may be set or replaced after
    // construction.
    m_contentViewController->setDeleteItemActionBlock([this](const ECGuideWorkBenchDMItemPtr &item) {
        if (m_deleteItemActionBlock)
            m_deleteItemActionBlock(item);
    });
    // The hint's place depends on the title's width, so an empty name is set to position it before
    // a real one arrives.
    setCycleName(QString());
}

void ECGuideUserFocusDataView::setCycleName(const QString &name)
{
    m_titleLabel->setText(name);
    // adjustSize() supplies the width for the new text; the next line keeps that width and puts
    // the height back to 16.
    m_titleLabel->adjustSize();
    m_titleLabel->setGeometry(15, 15, m_titleLabel->width(), 16);
    // right() is the last pixel inside the title, so adding 11 leaves a gap of 10. A title 30 wide
    // ends at 44 and the hint starts at 55.
    m_descLabel->setGeometry(m_titleLabel->geometry().right() + 11, 15, m_descLabel->width(), 16);
}

void ECGuideUserFocusDataView::setDataSource(QList<ECGuideWorkBenchDMItemPtr> *list)
{
    m_contentViewController->setDataSource(list);
}

ECGuideWB_DataDescViewController *ECGuideUserFocusDataView::descViewController()
{
    // The QPointer turns null if the sheet gets destroyed, and the next call then makes a new one.
    if (!m_descViewController) {
        m_descViewController = new ECGuideWB_DataDescViewController(this);
        // Hidden explicitly, since a child widget that isn't would appear together with its
        // parent.
        m_descViewController->hide();
    }
    return m_descViewController;
}

void ECGuideUserFocusDataView::showDataDescAction()
{
    ECGuideWB_DataDescViewController *sheet = descViewController();
    // The explanations held now: a sheet first made before the load still gets them later.
    sheet->setDescList(m_dataDescList ? *m_dataDescList : QList<ECGuideWorkBenchDataDescGroupModel>());
    sheet->show();
}

#include "moc_ECGuideUserFocusDataView.cpp"
