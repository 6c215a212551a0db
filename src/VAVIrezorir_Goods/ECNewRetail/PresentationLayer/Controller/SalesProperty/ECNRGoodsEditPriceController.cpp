/*
 * Builds and runs a price pop-up whose validation, price limits and sending live in a view model
 * it creates on first use. Each user edit goes through textFieldChanged to the view model, and
 * resetPrice then copies the view model's accepted text, colours and button state back to the
 * widgets. Saving checks that state again, sends the price, and ends either in the opener's block
 * followed by dismiss, or in a message with the pop-up still open. The opener gives the row,
 * section, currency sign and block before show(). Callbacks hold the pop-up weakly, because it can
 * be gone before an answer comes.
 */
#include "ECNRGoodsEditPriceController.h"

#include "ECChangeRequest.h"

#include "ECNRSalesPropertyStyle.h"
#include "QNCommonTool.h"
#include "QNSVP.h"
#include "QNMoney.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
namespace NRSP = ECNRSalesPropertyStyle;

QFont nrPopupFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Sets two palette roles so that one helper serves both widget kinds: QLabel draws with
// WindowText, QLineEdit with Text.
void nrPopupTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QLabel *nrPopupLabel(QWidget *parent, const QString &text, int pixels, const char *colourId)
{
    auto *label = new QLabel(text, parent);
    label->setFont(nrPopupFont(pixels));
    nrPopupTextColour(label, NRSP::nrColor(colourId));
    return label;
}

// The background is written with its alpha, so a translucent colour from the view model survives
// the style sheet. The radius is half the button height, which gives round ends.
void nrPopupSaveLook(QPushButton *button, const QColor &background)
{
    button->setStyleSheet(QStringLiteral("QPushButton{color:%1;background:%2;border:none;border-radius:%3px;}")
                              .arg(NRSP::nrColor(NRSP::kWhite).name(), background.name(QColor::HexArgb))
                              .arg(NRSP::kButtonHeight / 2));
}
} // namespace

ECNRGoodsEditPriceController::ECNRGoodsEditPriceController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

// Undoes the filter that show() put on the window.
ECNRGoodsEditPriceController::~ECNRGoodsEditPriceController()
{
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
}

// Created on first call, and the currency sign is copied only then, so a sign set later does not
// reach the view model. The row is handed over again in viewDidLoad.
ECNRGoodsStockUpdateViewModel *ECNRGoodsEditPriceController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsStockUpdateViewModel>(this);
        m_viewModel->currencySign = currencySign;
        m_viewModel->setScellModel(m_scellModel);
    }
    return m_viewModel.get();
}

// Does nothing without a key window, while already visible, or once dismiss() has run, so a closed
// pop-up cannot be shown again. Changing the parent hides a widget, so QWidget::show() has to come
// after setParent().
void ECNRGoodsEditPriceController::show()
{
    QWidget *window = QNCommonTool::keyWindow();
    if (!window || isVisible() || m_closing)
        return;
    // Over the whole current context: a layer of the window itself, above every page.
    setParent(window);
    window->installEventFilter(this);
    layoutOverWindow();
    raise();
    QWidget::show();
    QPointer<ECNRGoodsEditPriceController> self(this);
    // Focus is taken on the next turn of the event loop, after the show has been handled.
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->viewDidAppear();
    });
}

void ECNRGoodsEditPriceController::layoutOverWindow()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

// Keeps the backdrop as large as the window when that is resized. The event is still passed on, so
// the window handles its own resize as usual.
bool ECNRGoodsEditPriceController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        layoutOverWindow();
    return QNBaseViewController::eventFilter(watched, event);
}

void ECNRGoodsEditPriceController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor mask(Qt::black);
    mask.setAlphaF(NRSP::kMaskAlpha);
    painter.fillRect(rect(), mask);
}

void ECNRGoodsEditPriceController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setAutoFillBackground(false);
    // The view model may have been created before the row was set, so it gets the current row
    // here. The accepted text is cleared to match the empty field.
    viewModel()->setScellModel(m_scellModel);
    viewModel()->olrPrice.clear();

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // With stretch 1 above and 2 below, the card sits higher than the middle: of 600 points of
    // free height about 200 go above it and 400 below.
    outer->addStretch(1);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("nrEditPriceCard"));
    m_card->setFixedWidth(NRSP::kCardWidth);
    m_card->setAttribute(Qt::WA_StyledBackground, true);
    // The selector names the card's object, so the white background and rounded corners do not
    // spread to the labels, field and buttons inside it.
    m_card->setStyleSheet(QStringLiteral("#nrEditPriceCard{background:%1;border-radius:%2px;}")
                              .arg(NRSP::nrColor(NRSP::kWhite).name())
                              .arg(NRSP::kCardRadius));
    outer->addWidget(m_card, 0, Qt::AlignHCenter);
    outer->addStretch(2);

    auto *column = new QVBoxLayout(m_card);
    column->setContentsMargins(NRSP::kCardPadding, NRSP::kCardPadding, NRSP::kCardPadding, NRSP::kCardPadding);
    column->setSpacing(14);
    auto *title = nrPopupLabel(m_card, QStringLiteral("修改售价"), NRSP::kPopupTitlePixels, NRSP::kMainText);
    title->setFont(nrPopupFont(NRSP::kPopupTitlePixels, true));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);

    auto *unifiedRow = new QHBoxLayout();
    unifiedRow->addWidget(nrPopupLabel(m_card, QStringLiteral("统一零售价"), NRSP::kPopupPixels, NRSP::kMinorText));
    unifiedPriceLabel = nrPopupLabel(m_card, QString(), NRSP::kPopupPixels, NRSP::kMainText);
    unifiedRow->addWidget(unifiedPriceLabel, 1, Qt::AlignRight);
    column->addLayout(unifiedRow);

    auto *rangeRow = new QHBoxLayout();
    rangePriceTitleLabel = nrPopupLabel(m_card, QStringLiteral("建议售价范围"), NRSP::kPopupPixels, NRSP::kTitleText);
    rangeRow->addWidget(rangePriceTitleLabel);
    rangePriceLabel = nrPopupLabel(m_card, QString(), NRSP::kPopupPixels, NRSP::kTitleText);
    rangeRow->addWidget(rangePriceLabel, 1, Qt::AlignRight);
    column->addLayout(rangeRow);

    auto *inputRow = new QHBoxLayout();
    inputRow->setSpacing(6);
    moneySymbolLabel = new QLabel(currencySign, m_card);
    moneySymbolLabel->setFont(nrPopupFont(NRSP::kPopupTitlePixels, true));
    nrPopupTextColour(moneySymbolLabel, Qt::black);
    inputRow->addWidget(moneySymbolLabel);
    textField = new QLineEdit(m_card);
    textField->setObjectName(QStringLiteral("nrEditPriceField"));
    textField->setFixedHeight(NRSP::kFieldHeight);
    textField->setFont(nrPopupFont(NRSP::kPopupTitlePixels));
    textField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    nrPopupTextColour(textField, Qt::black);
    // A phone's amount field: an underline, no platform frame.
    textField->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-bottom:1px solid %1;background:transparent;}")
                                 .arg(NRSP::nrHexColor(NRSP::kCardBorderHex).name()));
    inputRow->addWidget(textField, 1);
    column->addLayout(inputRow);

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(15);
    cancelBtn = new QPushButton(QStringLiteral("取消"), m_card);
    cancelBtn->setProperty("tag", kCancelTag);
    cancelBtn->setFixedHeight(NRSP::kButtonHeight);
    cancelBtn->setFont(nrPopupFont(NRSP::kPopupPixels));
    cancelBtn->setStyleSheet(QStringLiteral("QPushButton{color:%1;background:%2;border:1px solid %3;border-radius:%4px;}")
                                 .arg(NRSP::nrColor(NRSP::kMainText).name(), NRSP::nrColor(NRSP::kWhite).name(),
                                      NRSP::nrHexColor(NRSP::kCardBorderHex).name())
                                 .arg(NRSP::kButtonHeight / 2));
    saveBtn = new QPushButton(QStringLiteral("保存"), m_card);
    saveBtn->setProperty("tag", kSaveTag);
    saveBtn->setFixedHeight(NRSP::kButtonHeight);
    saveBtn->setFont(nrPopupFont(NRSP::kPopupPixels));
    buttons->addWidget(cancelBtn, 1);
    buttons->addWidget(saveBtn, 1);
    column->addLayout(buttons);

    // Both buttons share one handler, and the tag property tells btnAction which was pressed.
    for (QPushButton *button : {cancelBtn.data(), saveBtn.data()}) {
        connect(button, &QPushButton::clicked, this, [this, button] { btnAction(button->property("tag").toInt()); });
    }
    // textEdited fires only for the user's edits, not for setText(), so the text resetPrice writes
    // back does not start another round of validation.
    connect(textField, &QLineEdit::textEdited, this, &ECNRGoodsEditPriceController::textFieldChanged);
    updateUI();
}

void ECNRGoodsEditPriceController::viewDidAppear()
{
    if (textField) {
        textField->setFocus(Qt::OtherFocusReason);
        textField->activateWindow();
    }
}

// Sets the state before anything is typed: saving is off and the current price appears only as
// placeholder, so it is never sent as if typed. Without a row both prices show as zero.
void ECNRGoodsEditPriceController::updateUI()
{
    const QString &sign = currencySign;
    const qint64 current = m_scellModel ? m_scellModel->salePrice : 0;
    const qint64 unified = m_scellModel ? m_scellModel->merchantSalePrice : 0;
    nrPopupSaveLook(saveBtn, NRSP::nrHexColor(NRSP::kDisabledSaveHex));
    saveBtn->setEnabled(false);
    unifiedPriceLabel->setText(sign + QNMoney::fromCents(unified).toText());
    textField->setPlaceholderText(QNMoney::fromCents(current).toText());
    rangePriceLabel->setText(viewModel()->rangeStr);
}

// The view model judges the new text and keeps the accepted one in olrPrice. When it returns
// false, the field, colours and button are left as they are.
void ECNRGoodsEditPriceController::textFieldChanged(const QString &text)
{
    if (viewModel()->textValidateChanged(text))
        resetPrice();
}

void ECNRGoodsEditPriceController::resetPrice()
{
    ECNRGoodsStockUpdateViewModel *model = viewModel();
    // Written only when it differs, because setText() moves the cursor to the end, which would
    // disturb someone editing in the middle of the price.
    if (textField->text() != model->olrPrice)
        textField->setText(model->olrPrice);
    // Must run before the lines below, which read the colours and the button state it works out.
    // The currency sign and the typed price share one colour, the range and its title another.
    model->resUIData();
    nrPopupTextColour(rangePriceLabel, model->rangePriceColor);
    nrPopupTextColour(moneySymbolLabel, model->moneySymbolColor);
    nrPopupSaveLook(saveBtn, model->saveBtnBGColor);
    saveBtn->setEnabled(model->saveBtnEnable);
    nrPopupTextColour(textField, model->moneySymbolColor);
    nrPopupTextColour(rangePriceTitleLabel, model->rangePriceColor);
}

void ECNRGoodsEditPriceController::btnAction(int tag)
{
    if (tag == kCancelTag)
        dismiss();
    else if (tag == kSaveTag)
        confirmAction();
}

// Can be called directly as well as from the button, so it works out the save state anew and does
// not rely on the button being disabled. A second call while a save is running is ignored.
void ECNRGoodsEditPriceController::confirmAction()
{
    ECNRGoodsStockUpdateViewModel *model = viewModel();
    // Only a price the save state let through goes out (the button is off otherwise).
    model->resUIData();
    if (!model->saveBtnEnable || model->isSaving())
        return;
    showLoading();
    // The typed text becomes a whole number of cents, the unit the row's prices are also kept in.
    model->editPrice = QNMoney::fromServerText(textField->text()).cents();
    // The view model belongs to the pop-up, so the check of this weak pointer in the answers also
    // covers the raw model pointer they capture.
    QPointer<ECNRGoodsEditPriceController> self(this);
    model->saveStockAndPriceSuccessBlock(
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            // The opener's block is optional. It runs before dismiss(), with the same shared row
            // and section the opener handed in, so the opener can find what to reload.
            if (self->updatePriceStockBlock)
                self->updatePriceStockBlock(self->m_scellModel, self->section);
            QNSVP::showSVPWithType(NRSP::kToastType, message, NRSP::kToastSeconds, true, nullptr);
            self->dismiss();
        },
        [self, model](const QString &message) {
            if (!self)
                return;
            // A lost answer is judged by the SKU's price read again: changed, the row takes it
            // and the pop-up closes as after a success; not changed, the failure is told.
            ECChangeRequest::recover(
                self, model->lastFailure,
                [self, model](ECChangeRequest::FoundBlock found) {
                    if (self)
                        model->rereadPrice(std::move(found));
                },
                [self, model] {
                    self->hideLoading();
                    model->settle();
                    if (self->updatePriceStockBlock)
                        self->updatePriceStockBlock(self->m_scellModel, self->section);
                    self->dismiss();
                },
                [self, message](const QString &lostText) {
                    self->hideLoading();
                    // The text from the recovery wins, and the original failure message is used
                    // when that is empty. If both are empty no toast appears, but loading still
                    // ends and the pop-up stays open for another try.
                    const QString told = lostText.isEmpty() ? message : lostText;
                    if (!told.isEmpty())
                        QNSVP::showSVPWithType(NRSP::kToastType, told, NRSP::kToastSeconds, true, nullptr);
                });
        });
}

// Runs once, however often it is called. Deletion is deferred because the call comes from inside a
// button's click or an answer's callback, which must finish before the object goes.
void ECNRGoodsEditPriceController::dismiss()
{
    if (m_closing)
        return;
    m_closing = true;
    hide();
    deleteLater();
}

#include "moc_ECNRGoodsEditPriceController.cpp"
