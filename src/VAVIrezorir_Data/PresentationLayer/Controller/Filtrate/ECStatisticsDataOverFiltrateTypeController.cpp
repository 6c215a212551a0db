/*
 * Shows a sheet for choosing a period, either one of the view model's presets or a custom range
 * from a child calendar. viewDidLoad() builds the views and the preset buttons, so the view model
 * must be set before then. A tap on a new preset runs typeAction(), showSelectBtn(), typeBlock and
 * closeAction(); a finished calendar range enters through selectCustomDateStr(). present() and
 * closeAction() animate m_progress between 0 and 1, and the panel's position is derived from it.
 * The period in force lives in the view model, while the sheet keeps the marked button and the
 * last calendar range.
 */
#include "ECStatisticsDataOverFiltrateTypeController.h"

#include "ECStatisticsDataOverCalendarController.h"
#include "ECStatisticsDataOverFiltrateViewModel.h"
#include "ECStatisticsFiltrateStyle.h"
#include "ECStatisticsOverlay.h"
#include "PZIphoneAdaptation.h"
#include "QNImageAsset.h"
#include "UIScreen_PZ.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVariantAnimation>

namespace {
const char *const kDataOverFiltrateTag = "tag";
const char *const kDataOverFiltratePicture = "pictureName";

QString dataOverFiltrateCss(const QColor &color)
{
    // HexArgb keeps the alpha, as #AARRGGBB, which Qt style sheets read; the plain colour name
    // would drop it and make the chosen ground opaque.
    return color.name(QColor::HexArgb);
}

void dataOverFiltrateSetPicture(QLabel *label, const char *name)
{
    namespace S = ECStatisticsFiltrateStyle;
    label->setProperty(kDataOverFiltratePicture, QString::fromLatin1(name));
    const QImage image = QNImageAsset::imageNamed(QString::fromLatin1(name), QSize(S::kCustomImageSize, S::kCustomImageSize));
    label->setPixmap(QPixmap::fromImage(image));
}

QColor dataOverFiltrateChosenGround()
{
    namespace S = ECStatisticsFiltrateStyle;
    QColor ground = S::theme(S::kChosenId);
    ground.setAlphaF(float(S::kChosenGroundAlpha));
    return ground;
}
} // namespace

ECStatisticsDataOverFiltrateTypeController::ECStatisticsDataOverFiltrateTypeController(QWidget *parent)
    : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECStatisticsDataOverFiltrateTypeController"));
    hide();
}

ECStatisticsDataOverFiltrateTypeController::~ECStatisticsDataOverFiltrateTypeController() = default;

int ECStatisticsDataOverFiltrateTypeController::tagOf(const QPushButton *button)
{
    // A null button gives -1; a button without the property gives 0, because an invalid QVariant
    // converts to 0.
    return button ? button->property(kDataOverFiltrateTag).toInt() : -1;
}

void ECStatisticsDataOverFiltrateTypeController::viewDidLoad()
{
    namespace S = ECStatisticsFiltrateStyle;
    QNBaseViewController::viewDidLoad();
    resize(int(UIScreen_PZ::width()), int(UIScreen_PZ::height()));
    setAutoFillBackground(false);
    // The sheet's content: white, sliding up over the page while it is presented.
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("dataOverFiltratePanel"));
    S::setBackground(m_panel, S::white());
    m_panel->setAutoFillBackground(true);

    m_titleLabel = new QLabel(QStringLiteral("时间筛选"), m_panel);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(S::systemFont(S::kSheetTitleFontSize, true));
    S::setTextColor(m_titleLabel, S::titleText());
    m_closeButton = new QPushButton(m_panel);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setFlat(true);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QString::fromLatin1(S::kCloseImage)))));
    m_closeButton->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    connect(m_closeButton, &QPushButton::clicked, this, [this] { closeAction(); });

    m_filtersBgView = new QWidget(m_panel);
    m_filtersBgView->setObjectName(QStringLiteral("filtersBgView"));
    m_filtersBgViewHeightCon = 0;

    m_customView = new QWidget(m_panel);
    m_customView->setObjectName(QStringLiteral("customView"));
    m_customView->setAttribute(Qt::WA_StyledBackground);
    m_customLabel = new QLabel(QStringLiteral("自定义"), m_customView);
    m_customLabel->setObjectName(QStringLiteral("customLabel"));
    m_customLabel->setFont(S::systemFont(S::kCustomFontSize));
    m_customImage = new QLabel(m_customView);
    m_customImage->setObjectName(QStringLiteral("customImage"));
    m_customImage->setAlignment(Qt::AlignCenter);
    m_customBtn = new QPushButton(m_customView);
    m_customBtn->setObjectName(QStringLiteral("customBtn"));
    m_customBtn->setFlat(true);
    m_customBtn->setFocusPolicy(Qt::NoFocus);
    m_customBtn->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_customBtn->setProperty(kDataOverFiltrateTag, S::kCustomTag);
    connect(m_customBtn, &QPushButton::clicked, this, [this] { typeAction(m_customBtn); });
    // The label and picture must exist by now: for this button markButton() styles those and the
    // row, not the button itself.
    markButton(m_customBtn, false);

    prevSection = 0;
    prevItemIndex = 0;
    startTimeStamp = 0;
    endTimeStamp = 0;
    // Comes after the parts are built, because it ends in layoutSheet(), which tests only m_panel
    // before it places them all.
    addFiltersBtns();
    layoutSheet();
}

void ECStatisticsDataOverFiltrateTypeController::addFiltersBtns()
{
    namespace S = ECStatisticsFiltrateStyle;
    if (!m_viewModel || !m_filtersBgView)
        return;
    const QList<ECStatisticsDataOverFiltrateModelPtr> presets = m_viewModel->disFillter();
    // The margins and the gaps come off first. With a screen of 375, margins of 15 and gaps of 10,
    // say, four buttons get (375 - 30 - 30) / 4 = 78.75 each.
    const double width = (UIScreen_PZ::width() - 2 * S::kPresetSideMargin - (S::kPresetsPerRow - 1) * S::kPresetSpacing)
                         / S::kPresetsPerRow;
    for (qsizetype i = 0; i < presets.size(); ++i) {
        const ECStatisticsDataOverFiltrateModelPtr &entry = presets.at(i);
        // A null entry still gets a button, with no text, so that button i and preset i stay
        // paired.
        auto *button = new QPushButton(entry ? entry->name : QString(), m_filtersBgView);
        button->setObjectName(QStringLiteral("filterButton%1").arg(i));
        button->setFont(S::systemFont(S::kPresetFontSize));
        button->setFocusPolicy(Qt::NoFocus);
        button->setProperty(kDataOverFiltrateTag, int(S::kPresetTagBase + i));
        // Column and row are the remainder and the quotient: with four to a row, button 5 goes to
        // column 1 of row 1, both counted from 0.
        const double x = (width + S::kPresetSpacing) * double(i % S::kPresetsPerRow);
        const double y = S::kPresetTop + (S::kPresetHeight + S::kPresetSpacing) * double(i / S::kPresetsPerRow);
        button->setGeometry(QRectF(x, y, width, S::kPresetHeight).toRect());
        markButton(button, false);
        connect(button, &QPushButton::clicked, this, [this, button] { typeAction(button); });
        button->show();
        m_filterButtons.append(button);
    }
    // Rounds up, so a part-filled row counts: with four to a row, 5 presets give (5 + 3) / 4 = 2
    // rows, and an empty list gives 0.
    const qsizetype rows = (presets.size() + S::kPresetsPerRow - 1) / S::kPresetsPerRow;
    m_filtersBgViewHeightCon = S::kPresetRowHeight * double(rows);
    const ECStatisticsDataOverFiltrateModelPtr current = m_viewModel->selectFillterModel();
    if (current) {
        const qint64 dateType = current->dateType;
        for (qsizetype i = 0; i < presets.size(); ++i) {
            // Marks the period already in force without calling typeBlock. If several presets
            // share the dateType, the last one ends up marked, as each showSelectBtn() call clears
            // the one before.
            if (presets.at(i) && presets.at(i)->dateType == dateType)
                showSelectBtn(m_filterButtons.at(i));
        }
    }
    layoutSheet();
}

void ECStatisticsDataOverFiltrateTypeController::markButton(QPushButton *button, bool chosen)
{
    namespace S = ECStatisticsFiltrateStyle;
    if (!button)
        return;
    if (button == m_customBtn) {
        const QColor ground = chosen ? dataOverFiltrateChosenGround() : S::theme(S::kChipGroundId);
        m_customView->setStyleSheet(QStringLiteral("QWidget#customView { background-color: %1; border-radius: %2px; }")
                                        .arg(dataOverFiltrateCss(ground))
                                        .arg(S::kCustomRowRadius));
        S::setTextColor(m_customLabel, S::theme(chosen ? S::kChosenId : S::kChipTextId));
        dataOverFiltrateSetPicture(m_customImage, chosen ? S::kCustomImageChosen : S::kCustomImage);
        return;
    }
    const QColor ground = chosen ? dataOverFiltrateChosenGround() : S::theme(S::kChipGroundId);
    const QColor text = S::theme(chosen ? S::kChosenId : S::kChipTextId);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: %1px; background-color: %2; "
                                         "color: %3; }")
                              .arg(S::kPresetRadius)
                              .arg(dataOverFiltrateCss(ground), dataOverFiltrateCss(text)));
}

void ECStatisticsDataOverFiltrateTypeController::showSelectBtn(QPushButton *sender)
{
    namespace S = ECStatisticsFiltrateStyle;
    if (!sender)
        return;
    if (m_curBtn)
        markButton(m_curBtn, false);
    m_curBtn = sender;
    markButton(sender, true);
    // For the custom row there is no preset to store; selectCustomDateStr() has filled the model
    // before it calls here.
    if (sender == m_customBtn || !m_viewModel)
        return;
    const qsizetype index = tagOf(sender) - S::kPresetTagBase;
    const QList<ECStatisticsDataOverFiltrateModelPtr> &presets = m_viewModel->disFillter();
    // selectCustomDateStr() overwrites the dates of the selected model in place, so the view model
    // is given a copyModel() result instead of the list's own entry.
    if (index >= 0 && index < presets.size() && presets.at(index))
        m_viewModel->setSelectFillterModel(presets.at(index)->copyModel());
}

void ECStatisticsDataOverFiltrateTypeController::typeAction(QPushButton *sender)
{
    if (!sender)
        return;
    // Only opens the calendar, handing it the last range. The marked button and the period stay as
    // they are until a range is completed.
    if (sender == m_customBtn) {
        calendarController()->showWithPrevSection(prevSection, prevItemIndex, startTimeStamp, endTimeStamp);
        return;
    }
    m_customLabel->setText(QStringLiteral("自定义"));
    // A preset ends the custom range: the four remembered values go to -1, so the next opening of
    // the calendar is not handed the old range. This happens even when the tapped preset is the
    // marked one.
    prevSection = -1;
    prevItemIndex = -1;
    startTimeStamp = -1;
    endTimeStamp = -1;
    if (sender == m_curBtn)
        return;
    showSelectBtn(sender);
    if (typeBlock && m_viewModel) {
        // Called through a local copy, so the running function stays alive even if it assigns a
        // new typeBlock.
        const TypeBlock block = typeBlock;
        block(m_viewModel->selectFillterModel());
    }
    closeAction();
}

ECStatisticsDataOverCalendarController *ECStatisticsDataOverFiltrateTypeController::calendarController()
{
    if (!m_calendarController) {
        auto *calendar = new ECStatisticsDataOverCalendarController(this);
        calendar->hide();
        calendar->setGeometry(rect());
        QPointer<ECStatisticsDataOverFiltrateTypeController> self(this);
        calendar->setSelectedCalendarItemBlock([self](const QString &dateStr, qint64 start, qint64 end,
                                                      qint64 section, qint64 itemIndex) {
            if (!self)
                return;
            // The range is remembered before selectCustomDateStr() runs, because that method takes
            // start and end from these members and not from arguments.
            self->prevSection = section;
            self->prevItemIndex = itemIndex;
            self->startTimeStamp = start;
            self->endTimeStamp = end;
            self->selectCustomDateStr(dateStr);
        });
        m_calendarController = calendar;
    }
    return m_calendarController;
}

void ECStatisticsDataOverFiltrateTypeController::selectCustomDateStr(const QString &dateStr)
{
    if (!m_viewModel)
        return;
    if (!m_viewModel->selectFillterModel())
        m_viewModel->setSelectFillterModel(std::make_shared<ECStatisticsDataOverFiltrateModel>());
    const ECStatisticsDataOverFiltrateModelPtr model = m_viewModel->selectFillterModel();
    // The calendar's stamps are scaled by 1000 for the model: 1700000000 becomes 1700000000000,
    // which needs the 64-bit type.
    model->setBeginDate(startTimeStamp * 1000);
    model->setEndDate(endTimeStamp * 1000);
    m_viewModel->selectCustomDateStr(dateStr);
    m_customLabel->setText(model->disDateStr);
    showSelectBtn(m_customBtn);
    closeAction();
    if (typeBlock) {
        const TypeBlock block = typeBlock;
        block(model);
    }
}

void ECStatisticsDataOverFiltrateTypeController::present()
{
    if (m_presented)
        return;
    loadViewIfNeeded();
    m_presented = true;
    ECStatisticsOverlay::attachToKeyWindow(this);
    // Places the panel before the first step. m_progress is 0 after a full close, but lies in
    // between when the sheet is presented again during its slide out; the new slide then goes on
    // from there.
    applyProgress(m_progress);
    QPointer<ECStatisticsDataOverFiltrateTypeController> self(this);
    ECStatisticsOverlay::slide(
        m_slide, this, m_progress, 1.0, ECStatisticsFiltrateStyle::kSheetSlideSeconds,
        [self](double progress) {
            if (self)
                self->applyProgress(progress);
        },
        nullptr);
}

void ECStatisticsDataOverFiltrateTypeController::closeAction()
{
    if (!m_presented)
        return;
    // Cleared at the start of the slide, not at its end, so that present() can turn the sheet
    // round meanwhile.
    m_presented = false;
    QPointer<ECStatisticsDataOverFiltrateTypeController> self(this);
    ECStatisticsOverlay::slide(
        m_slide, this, m_progress, 0.0, ECStatisticsFiltrateStyle::kSheetSlideSeconds,
        [self](double progress) {
            if (self)
                self->applyProgress(progress);
        },
        [self] {
            // A sheet presented again during the slide must stay attached, so a finish that comes
            // late does nothing.
            if (!self || self->m_presented)
                return;
            ECStatisticsOverlay::detach(self);
            self->disMissCalenda();
        });
}

void ECStatisticsDataOverFiltrateTypeController::disMissCalenda()
{
    if (m_calendarController)
        m_calendarController->subDismiss();
}

void ECStatisticsDataOverFiltrateTypeController::applyProgress(double progress)
{
    m_progress = progress;
    // Progress 0 puts the panel a full height down and 1 puts it at rest: at a height of 800,
    // progress 0.25 gives an offset of 600.
    m_panelOffset = (1.0 - progress) * height();
    layoutSheet();
}

void ECStatisticsDataOverFiltrateTypeController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // Worked out anew from m_progress: a closed panel kept at the offset of a smaller height would
    // show at the bottom of the taller sheet.
    m_panelOffset = (1.0 - m_progress) * height();
    layoutSheet();
    if (m_calendarController)
        m_calendarController->setGeometry(rect());
}

void ECStatisticsDataOverFiltrateTypeController::layoutSheet()
{
    namespace S = ECStatisticsFiltrateStyle;
    if (!m_panel)
        return;
    m_panel->setGeometry(0, int(m_panelOffset), width(), height());
    double top = UIScreen_PZ::statusBarFrameHeight();
    // When no status bar height is reported, a fixed one picked by isIPhoneX() is used to place
    // the title row.
    if (top <= 0)
        top = PZIphoneAdaptation::isIPhoneX() ? S::kNotchedStatusBar : S::kPlainStatusBar;
    const int w = width();
    m_titleLabel->setGeometry(S::kSheetCloseSize, int(top), w - 2 * S::kSheetCloseSize, S::kSheetTitleHeight);
    m_closeButton->setGeometry(w - S::kSheetCloseSize, int(top) + (S::kSheetTitleHeight - S::kSheetCloseSize) / 2,
                               S::kSheetCloseSize, S::kSheetCloseSize);
    const int areaTop = int(top) + S::kSheetTitleHeight;
    m_filtersBgView->setGeometry(int(S::kPresetSideMargin), areaTop, w - int(2 * S::kPresetSideMargin),
                                 int(m_filtersBgViewHeightCon));
    const int rowTop = areaTop + int(m_filtersBgViewHeightCon) + S::kCustomRowTop;
    m_customView->setGeometry(int(S::kPresetSideMargin), rowTop, w - int(2 * S::kPresetSideMargin), S::kCustomRowHeight);
    const int rowWidth = m_customView->width();
    m_customLabel->setGeometry(S::kCustomTextLeft, 0, rowWidth - 2 * S::kCustomTextLeft - S::kCustomImageSize,
                               S::kCustomRowHeight);
    m_customImage->setGeometry(rowWidth - S::kCustomTextLeft - S::kCustomImageSize,
                               (S::kCustomRowHeight - S::kCustomImageSize) / 2, S::kCustomImageSize, S::kCustomImageSize);
    m_customBtn->setGeometry(m_customView->rect());
    // The transparent button must be on top of the label and picture, so that a tap anywhere in
    // the row reaches it.
    m_customBtn->raise();
}

#include "moc_ECStatisticsDataOverFiltrateTypeController.cpp"
