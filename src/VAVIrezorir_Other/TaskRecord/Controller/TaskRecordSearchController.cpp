#include "TaskRecordSearchController.h"

#include "ECTaskRecordStyle.h"
#include "ECTaskRecordSubController.h"
#include "QNImageAsset.h"
#include "QNSVP.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kTaskSearchPrompt = QStringLiteral("请输操作账号");
constexpr int kTaskSearchFieldLeft = 15;
constexpr int kTaskSearchFieldRightGap = 55;
constexpr int kTaskSearchFieldHeight = 30;
constexpr int kTaskSearchButtonWidth = 50;
constexpr int kTaskSearchIconWidth = 40;
constexpr int kTaskSearchListOverlap = 10;

// Blank: nothing but white space and line breaks.
bool isBlankSearchText(const QString &text)
{
    return text.trimmed().isEmpty();
}
} // namespace

TaskRecordSearchController::TaskRecordSearchController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

TaskRecordSearchController::~TaskRecordSearchController() = default;

ECTaskRecordSubController *TaskRecordSearchController::listViewController()
{
    if (!m_listViewController) {
        m_listViewController = new ECTaskRecordSubController();
        m_listViewController->viewModel()->setStatus(m_status);
        m_listViewController->viewModel()->setQueryParameter(m_queryParameter);
    }
    return m_listViewController;
}

void TaskRecordSearchController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索任务"));
    createUI();
}

void TaskRecordSearchController::createUI()
{
    using namespace ECTaskRecordStyle;
    m_bgView = new QWidget(this);
    ECTaskRecordSubController *list = listViewController();
    list->setParent(m_bgView);

    m_searchBgView = new QWidget(this);
    m_searchBgView->setAutoFillBackground(true);
    QPalette barPalette = m_searchBgView->palette();
    barPalette.setColor(QPalette::Window, Qt::white);
    m_searchBgView->setPalette(barPalette);

    m_searchBarTextFild = new QLineEdit(m_searchBgView);
    m_searchBarTextFild->setPlaceholderText(kTaskSearchPrompt);
    m_searchBarTextFild->setFont(regular(15));
    m_searchBarTextFild->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: none; border-radius: 5px; }")
                                           .arg(theme("kAssist_eight").name()));
    // The magnifier always stands in a 40 × 30 place before the text, which starts after it.
    auto *icon = new QLabel(m_searchBarTextFild);
    icon->setObjectName(QStringLiteral("searchIcon"));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_cusmain_search"))));
    icon->setGeometry(0, 0, kTaskSearchIconWidth, kTaskSearchFieldHeight);
    m_searchBarTextFild->setTextMargins(kTaskSearchIconWidth, 0, 0, 0);
    connect(m_searchBarTextFild, &QLineEdit::returnPressed, this, [this] { textFieldShouldReturn(); });

    m_searchBtn = new QPushButton(QStringLiteral("搜索"), m_searchBgView);
    m_searchBtn->setFont(regular(15));
    m_searchBtn->setFlat(true);
    m_searchBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent; }")
                                   .arg(theme("kMain_three").name()));
    connect(m_searchBtn, &QPushButton::clicked, this, [this] { searchAction(); });

    m_searchBgView->raise(); // drawn above the list's top strip
    list->show();
    layoutParts();
}

void TaskRecordSearchController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutParts();
}

void TaskRecordSearchController::layoutParts()
{
    if (!m_searchBgView)
        return;
    using namespace ECTaskRecordStyle;
    const int w = width();
    m_searchBgView->setGeometry(0, 0, w, kSearchBarHeight);
    const int fieldTop = (kSearchBarHeight - kTaskSearchFieldHeight) / 2;
    const int fieldWidth = qMax(0, w - kTaskSearchFieldLeft - kTaskSearchFieldRightGap);
    m_searchBarTextFild->setGeometry(kTaskSearchFieldLeft, fieldTop, fieldWidth, kTaskSearchFieldHeight);
    m_searchBtn->setGeometry(kTaskSearchFieldLeft + fieldWidth, fieldTop, kTaskSearchButtonWidth,
                             kTaskSearchFieldHeight);
    // The list's top edge sits under the bar's lower strip, which covers it.
    m_bgView->setGeometry(0, kSearchBarHeight - kTaskSearchListOverlap, w,
                          qMax(0, height() - kSearchBarHeight + kTaskSearchListOverlap));
    if (m_listViewController)
        m_listViewController->setGeometry(0, 0, m_bgView->width(), m_bgView->height());
}

void TaskRecordSearchController::searchAction()
{
    const QString text = m_searchBarTextFild->text();
    if (isBlankSearchText(text)) {
        QNSVP::showSVPWithType(2, kTaskSearchPrompt, 2, true, nullptr);
        return;
    }
    listViewController()->searchAction(text);
}

bool TaskRecordSearchController::textFieldShouldReturn()
{
    const QString text = m_searchBarTextFild->text();
    if (!isBlankSearchText(text))
        listViewController()->searchAction(text);
    return true;
}

#include "moc_TaskRecordSearchController.cpp"
