/*
 * Builds two tappable halves, each a transparent button under a number label and a title label,
 * and fills them from the view model. The constructor creates the widgets, viewDidLoad sets the
 * height and titles, and each doingLoadMessage requests counts whose success callback ends in
 * fillData. isPointVerication switches the titles, the request and the tracking between the
 * pickup-point scene and the others. A tap asks the view model for a page name and parameters and
 * passes them to the mediator.
 */
#include "ECWorkBenchBusinessHeaderController.h"

#include "CTMediator_VAVIrezorir.h"
#include "ECCollectionDataViewModel.h"
#include "ECGlobalVariable.h"
#include "ECWorkBenchBusinessHeaderViewModel.h"
#include "QNLog.h"
#include "QNString.h"
#include "VAVIrezorirStyle.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

namespace {
QLabel *ecHeaderLabel(QWidget *parent, int pixelSize, bool bold, const QColor &colour, const QString &text)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // The labels are created after the buttons and lie on top of them, so without this they would
    // swallow taps on the numbers and titles.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
} // namespace

ECWorkBenchBusinessHeaderController::ECWorkBenchBusinessHeaderController(QWidget *parent)
    : ECWorkBenchBaseHeaderController(parent)
{
    // Done in the constructor because layoutParts, which resizeEvent calls, uses the child
    // pointers without null checks.
    buildViews();
}

ECWorkBenchBusinessHeaderController::~ECWorkBenchBusinessHeaderController() = default;

ECWorkBenchBusinessHeaderViewModel *ECWorkBenchBusinessHeaderController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECWorkBenchBusinessHeaderViewModel>(this);
    return m_viewModel.get();
}

void ECWorkBenchBusinessHeaderController::buildViews()
{
    setObjectName(QStringLiteral("ecBusinessHeader"));
    // A QWidget subclass needs this attribute to paint a style sheet background. The selector
    // names this object, so the colour is not applied to the buttons and labels inside it.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#ecBusinessHeader { background-color: %1; }")
                      .arg(VAVIrezorirStyle::hex(VAVIrezorirStyle::kHeaderBackHex).name()));
    const QColor title = VAVIrezorirStyle::hex(VAVIrezorirStyle::kHeaderTitleHex);
    m_ordersButton = new QPushButton(this);
    m_rightsButton = new QPushButton(this);
    for (QPushButton *button : {m_ordersButton, m_rightsButton}) {
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    }
    // Until the first load the counters read "--": no count is known yet, and a first load that
    // is refused must not leave a "0" the server never sent.
    m_ordersLabel = ecHeaderLabel(this, 26, true, Qt::white, QStringLiteral("--"));
    m_rightsLabel = ecHeaderLabel(this, 26, true, Qt::white, QStringLiteral("--"));
    // The titles start empty; setTitlesVerication writes them in viewDidLoad, once the scene is
    // asked for.
    m_ordersTitleLabel = ecHeaderLabel(this, 13, false, title, QString());
    m_rightsTitleLabel = ecHeaderLabel(this, 13, false, title, QString());
    connect(m_ordersButton, &QPushButton::clicked, this, [this] { ordersBtnAction(); });
    connect(m_rightsButton, &QPushButton::clicked, this, [this] { rightsBtnAction(); });
    layoutParts();
}

void ECWorkBenchBusinessHeaderController::viewDidLoad()
{
    ECWorkBenchBaseHeaderController::viewDidLoad();
    setHeaderHeight(VAVIrezorirStyle::kHeaderHeight);
    setTitlesVerication();
}

void ECWorkBenchBusinessHeaderController::resizeEvent(QResizeEvent *event)
{
    ECWorkBenchBaseHeaderController::resizeEvent(event);
    layoutParts();
}

void ECWorkBenchBusinessHeaderController::layoutParts()
{
    const int half = width() / 2;
    // Before the header has a height the design height stands in. At 150, numberTop is 75 - 34 =
    // 41, so the number covers 41 to 77 and the title 83 to 103.
    const int h = height() > 0 ? height() : VAVIrezorirStyle::kHeaderHeight;
    const int numberTop = h / 2 - 34;
    m_ordersButton->setGeometry(0, 0, half, h);
    // The right half takes the remainder, so an odd width leaves no gap: 375 splits into 187 and
    // 188.
    m_rightsButton->setGeometry(half, 0, width() - half, h);
    m_ordersLabel->setGeometry(0, numberTop, half, 36);
    m_rightsLabel->setGeometry(half, numberTop, width() - half, 36);
    m_ordersTitleLabel->setGeometry(0, numberTop + 42, half, 20);
    m_rightsTitleLabel->setGeometry(half, numberTop + 42, width() - half, 20);
}

void ECWorkBenchBusinessHeaderController::setTitlesVerication()
{
    const bool point = viewModel()->isPointVerication();
    m_ordersTitleLabel->setText(point ? QStringLiteral("待核销订单") : QStringLiteral("待发货订单"));
    m_rightsTitleLabel->setText(point ? QStringLiteral("已核销订单") : QStringLiteral("待处理售后"));
}

void ECWorkBenchBusinessHeaderController::doingLoadMessage()
{
    // Without a workbench id no request is sent and the counters keep what they show.
    if (ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId().isEmpty())
        return;
    QPointer<ECWorkBenchBusinessHeaderController> header(this);
    auto success = [header](const QVariantMap &data) {
        if (header)
            header->fillData(data);
    };
    // A failure is only logged, so the last counts, or the initial "--", stay on screen.
    auto error = [](const QString &message) { QNLog(message); };
    if (viewModel()->isPointVerication())
        viewModel()->requestSelfPickUnOrderCountSuccessBlock(success, error);
    else
        viewModel()->requestDisposeOrderCountSuccessBlock(success, error);
}

// The map is not read: the counts come from the view model, which must have stored them before it
// calls success. The titles are set again so that they match the scene in force when the answer
// arrives.
void ECWorkBenchBusinessHeaderController::fillData(const QVariantMap &)
{
    setTitlesVerication();
    m_ordersLabel->setText(viewModel()->ordersCount());
    m_rightsLabel->setText(viewModel()->rightsCount());
}

void ECWorkBenchBusinessHeaderController::ordersBtnAction()
{
    // The tap is tracked only when the left counter means orders to ship. It is recorded before
    // the page is looked up, so it counts even if no page opens.
    if (!viewModel()->isPointVerication())
        ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("workbench"),
                                                                         QStringLiteral("todeliver"), QVariantMap());
    headerBtnAction(1);
}

void ECWorkBenchBusinessHeaderController::rightsBtnAction()
{
    headerBtnAction(2);
}

// Index 1 is the left counter and 2 the right one. The view model decides the target; a map
// without PUSHVC_NAME gives an empty name, and the tap then does nothing.
void ECWorkBenchBusinessHeaderController::headerBtnAction(quint64 index)
{
    const QVariantMap target = viewModel()->loadActionPushString(index);
    const QString page = target.value(QStringLiteral("PUSHVC_NAME")).toString();
    if (QNString::isEmpty(page))
        return;
    const QVariantMap parameter = target.value(QStringLiteral("Parameter")).toMap();
    CTMediator_VAVIrezorir::goToTransactionPageNamed(this, page, parameter);
}

#include "moc_ECWorkBenchBusinessHeaderController.cpp"
