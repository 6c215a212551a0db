/*
 * Puts a search bar above a paged table and builds the message for an empty result. Opening runs
 * the base set-up first and adds the bar afterwards, so m_searchBar is null until then, and the
 * methods that place the table, read the text or set the placeholder test for that. A search
 * travels from the bar's callback to the virtual serachAction(). The empty message is made once as
 * text with styled ranges, which descriptionForEmptyDataSet() then cuts into HTML spans.
 */
#include "ECShoperGuideBaseSearchController.h"

#include "ECControlsStyle.h"
#include "ECSearchBar.h"
#include "QNCommonSearchBar.h"
#include "UIScreen_PZ.h"

#include <QLabel>
#include <QPointer>

ECShoperGuideBaseSearchController::ECShoperGuideBaseSearchController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

void ECShoperGuideBaseSearchController::viewDidLoad()
{
    // The flag is up only while the base set-up runs. With m_loadsOnOpen false, a header refresh
    // begun in that window is dropped and later ones pass, so a subclass must set m_loadsOnOpen
    // before this method runs.
    m_opening = true;
    QNBaseGeneralTableController::viewDidLoad();
    m_opening = false;
    addSearchView();
}

void ECShoperGuideBaseSearchController::tableHeaderBeginRefreshing()
{
    if (m_opening && !m_loadsOnOpen)
        return;
    QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

void ECShoperGuideBaseSearchController::addSearchView()
{
    m_searchBar = new ECSearchBar(this);
    m_searchBar->setGeometry(0, 0, int(UIScreen_PZ::width()), 50);
    m_searchBar->searchBar()->setSearchBarIcon(QImage());
    QPointer<ECShoperGuideBaseSearchController> self(this);
    // The callback holds the controller weakly: a search that arrives after the controller is
    // destroyed does nothing.
    m_searchBar->searchActionCallback = [self](const QString &text) {
        if (self)
            self->serachAction(text);
    };
    setSearchPlaceholder(QStringLiteral("搜索客户昵称、手机号"));
    m_searchBar->show();
    // A table placed before the bar existed starts at 0; this moves it below the bar.
    placeTable();
}

void ECShoperGuideBaseSearchController::addSubTableview()
{
    QNBaseGeneralTableController::addSubTableview();
    placeTable();
}

void ECShoperGuideBaseSearchController::placeTable()
{
    // QRect::bottom() is the last row inside the bar, so a bar at 0 with height 50 gives 49 + 1 =
    // 50. A page 600 high then leaves 550 for the table, and one lower than the bar leaves 0.
    const int top = m_searchBar ? m_searchBar->geometry().bottom() + 1 : 0;
    tableView()->setGeometry(0, top, width(), qMax(0, height() - top));
}

void ECShoperGuideBaseSearchController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeTable();
}

QString ECShoperGuideBaseSearchController::searchStr() const
{
    return m_searchBar ? m_searchBar->searchBar()->text() : QString();
}

void ECShoperGuideBaseSearchController::setSearchPlaceholder(const QString &placeholder)
{
    if (!m_searchBar)
        return;
    // A new placeholder text replaces the styled one the bar gave itself: system look.
    m_searchBar->searchBar()->setPlaceholder(placeholder);
    m_searchBar->searchBar()->searchBarField()->setPlaceholderAttributes(std::nullopt, std::nullopt);
}

void ECShoperGuideBaseSearchController::serachAction(const QString &) {}

QNString::AttributedString ECShoperGuideBaseSearchController::emptyDescription() const
{
    const QString prefix = QStringLiteral("未搜索到");
    const QString term = searchStr();
    QNString::AttributedString message;
    message.string = prefix + QStringLiteral(" \"") + term + QStringLiteral("\"");
    const QNString::Font font13{13, false};
    // For the term abc the prefix run covers 0 to 3 and the term starts at 6, after the space and
    // the opening quote. The space and both quotes belong to no run.
    message.attributes.append({0, prefix.size(), ECControlsStyle::hex(ECControlsStyle::kEmptyPrefixHex), font13, false});
    if (!term.isEmpty()) {
        const qsizetype at = message.string.indexOf(term);
        message.attributes.append({at, term.size(), ECControlsStyle::theme(ECControlsStyle::kMainOneId), font13, false});
    }
    return message;
}

bool ECShoperGuideBaseSearchController::descriptionIsMarkupForEmptyDataSet(QNTableView *)
{
    // The message mixes styles; every part is escaped.
    return true;
}

QString ECShoperGuideBaseSearchController::descriptionForEmptyDataSet(QNTableView *)
{
    // Rich text from plain runs: each run of equal style is escaped on its own.
    const QNString::AttributedString message = emptyDescription();
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    qsizetype i = 0;
    while (i < message.string.size()) {
        const auto colour = message.colorAt(i);
        const auto font = message.fontAt(i);
        qsizetype j = i + 1;
        // Extends the piece while colour and font stay the same. j starts at i + 1, so each pass
        // consumes at least one character and the loop ends.
        while (j < message.string.size() && message.colorAt(j) == colour && message.fontAt(j) == font)
            ++j;
        // Escaping comes after cutting because the ranges count plain characters; escaped first, a
        // "<" would grow to four characters and shift every later range.
        const QString piece = message.string.mid(i, j - i).toHtmlEscaped();
        if (colour || font) {
            QString style;
            if (colour)
                style += QStringLiteral("color:%1;").arg(colour->name());
            if (font)
                style += QStringLiteral("font-size:%1px;").arg(font->pointSize);
            // Both values go into one arg() call, which fills the places in a single pass, so a
            // "%1" typed as the search term stays as it is.
            html += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, piece);
        } else {
            html += piece;
        }
        i = j;
    }
    html += QStringLiteral("</span>");
    return html;
}

#include "moc_ECShoperGuideBaseSearchController.cpp"
