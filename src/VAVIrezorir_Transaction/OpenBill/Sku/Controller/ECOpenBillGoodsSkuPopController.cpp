/*
 * Builds a bottom panel with one checkable button per SKU plus a confirm button, and reports the
 * choice through a callback. The factory fills the model and the callback, then loads the view,
 * which creates the buttons. A click runs choose, which records the row and unlocks confirm;
 * confirm closes the pop-up and calls back from the dismissal's completion. Buttons are appended
 * in the order of skuValueVos, so one index is valid for both lists.
 */
#include "ECOpenBillGoodsSkuPopController.h"

#include "ECOpenBillStyle.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kSkuPopRowHeight = 44;
constexpr int kSkuPopTitleHeight = 50;
constexpr int kSkuPopConfirmHeight = 64;
constexpr const char *kSkuPopAccentId = "kMain_one";
constexpr const char *kSkuPopTextId = "kMain_two";
constexpr const char *kSkuPopWhiteHex = "FFFFFF";
constexpr const char *kSkuPopFillId = "kAssist_sex";
} // namespace

ECOpenBillGoodsSkuPopController::ECOpenBillGoodsSkuPopController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
}

ECOpenBillGoodsSkuPopController *
ECOpenBillGoodsSkuPopController::loadSkuPopControllerWithSkuModel(const ECSkuSelectSumModel &skuModel,
                                                                  ClickButtonBlock clickButtonBlock)
{
    auto *pop = new ECOpenBillGoodsSkuPopController;
    pop->m_skuModel = skuModel;
    pop->m_clickButtonBlock = std::move(clickButtonBlock);
    // Must come after the two assignments: viewDidLoad reads m_skuModel to create the buttons, and
    // an empty model would give a panel without SKU rows.
    pop->loadViewIfNeeded();
    return pop;
}

QStringList ECOpenBillGoodsSkuPopController::attributeValues(const ECSkuSelectSkuValueVosModel &sku)
{
    QStringList values;
    for (auto it = sku.skuInfoMap.constBegin(); it != sku.skuInfoMap.constEnd(); ++it)
        values.append(it.value().toString());
    return values;
}

void ECOpenBillGoodsSkuPopController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_panel = new QWidget(this);
    ECOpenBillStyle::setBackground(m_panel, ECOpenBillStyle::hex(kSkuPopWhiteHex));
    auto *title = new QLabel(QStringLiteral("选择规格"), m_panel);
    title->setObjectName(QStringLiteral("skuPopTitle"));
    title->setFont(ECOpenBillStyle::systemFont(16, true));
    title->setGeometry(15, 0, 300, kSkuPopTitleHeight);
    ECOpenBillStyle::setTextColor(title, ECOpenBillStyle::theme(kSkuPopTextId));
    for (qsizetype i = 0; i < m_skuModel.skuValueVos.size(); ++i) {
        const ECSkuSelectSkuValueVosModel &sku = m_skuModel.skuValueVos.at(i);
        QString text = attributeValues(sku).join(QLatin1Char('/'));
        // A SKU without attribute values would get a blank label, so its hostId is shown in place
        // of them. Otherwise the values 红 and L with maxCanBuyNum 5 read "红/L  库存5".
        if (text.isEmpty())
            text = QString::number(sku.hostId);
        auto *button = new QPushButton(QStringLiteral("%1  库存%2").arg(text).arg(sku.maxCanBuyNum), m_panel);
        button->setFont(ECOpenBillStyle::systemFont(14));
        button->setCheckable(true);
        button->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:4px;}"
                                             "QPushButton:checked{color:%3;border:1px solid %3;}")
                                  .arg(ECOpenBillStyle::theme(kSkuPopFillId).name(),
                                       ECOpenBillStyle::theme(kSkuPopTextId).name(),
                                       ECOpenBillStyle::theme(kSkuPopAccentId).name()));
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i); });
        m_skuButtons.append(button);
    }
    m_confirmButton = new QPushButton(QStringLiteral("确定"), m_panel);
    m_confirmButton->setObjectName(QStringLiteral("skuPopConfirm"));
    m_confirmButton->setFont(ECOpenBillStyle::systemFont(15, true));
    m_confirmButton->setEnabled(false);
    m_confirmButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:20px;}")
                                       .arg(ECOpenBillStyle::theme(kSkuPopAccentId).name(),
                                            ECOpenBillStyle::hex(kSkuPopWhiteHex).name()));
    connect(m_confirmButton, &QPushButton::clicked, this, [this] {
        // m_chosen is -1 until a row is clicked, and at(-1) would be out of range.
        if (m_chosen < 0)
            return;
        // SKU and block are copied and the completion captures only the copies, so it does not
        // depend on this pop-up still existing when it runs.
        const ECSkuSelectSkuValueVosModel sku = m_skuModel.skuValueVos.at(m_chosen);
        ClickButtonBlock block = m_clickButtonBlock;
        dismissWithCompletion([block, sku] {
            if (block)
                block(sku, attributeValues(sku));
        });
    });
    placeViews();
}

// A checkable button toggles itself on each click, so a second click on the chosen row would
// uncheck it. Setting the state of every button again makes the rows act as a radio group: the
// choice can move but not be withdrawn.
void ECOpenBillGoodsSkuPopController::choose(qsizetype index)
{
    m_chosen = index;
    for (qsizetype i = 0; i < m_skuButtons.size(); ++i)
        m_skuButtons.at(i)->setChecked(i == index);
    m_confirmButton->setEnabled(true);
}

void ECOpenBillGoodsSkuPopController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    placeViews();
}

void ECOpenBillGoodsSkuPopController::placeViews()
{
    // A resize can arrive before viewDidLoad has made the panel.
    if (!m_panel)
        return;
    // Three SKUs give 50 + 3 * 44 + 64 = 246, so in a page 800 high the panel starts at 554.
    const int panelHeight = kSkuPopTitleHeight + int(m_skuButtons.size()) * kSkuPopRowHeight + kSkuPopConfirmHeight;
    m_panel->setGeometry(0, height() - panelHeight, width(), panelHeight);
    int y = kSkuPopTitleHeight;
    for (QPushButton *button : std::as_const(m_skuButtons)) {
        button->setGeometry(15, y + 4, qMax(0, width() - 30), kSkuPopRowHeight - 8);
        y += kSkuPopRowHeight;
    }
    // With three SKUs y is 182 here; the button spans 194 to 234 and leaves 12 below it.
    m_confirmButton->setGeometry(15, y + 12, qMax(0, width() - 30), 40);
}
