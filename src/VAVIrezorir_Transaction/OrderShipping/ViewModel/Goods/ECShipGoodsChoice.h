#pragma once
// The rules of the ship page's goods list without its widgets: the lines split into ordinary
// lines (section 0) and distribution lines (section 1, goodsSourceType 2), which of them are
// chosen for the package, the select-all state, and the height the list needs. It keeps its own
// copies of the lines it is given, so the page's reply is never changed behind its back; the
// chosen copies (with their edited quantities) come out of selectGoodsArray() in the order they
// were chosen. Values and shared copies; GUI thread.

#include "ECOrderGoodsModel.h"

#include <QList>
#include <QString>

#include <memory>

using ECOrderGoodsModelPtr = std::shared_ptr<ECOrderGoodsModel>;

class ECShipGoodsChoice
{
public:
    // Heights of the list's parts, in points.
    static constexpr double kRowHeight = 155;      // a row with its 10-point gap below
    static constexpr double kLastRowHeight = 145;  // the last row of a section, without the gap
    static constexpr double kCommonHeader = 10;
    static constexpr double kDistributionHeader = 30;
    static constexpr double kEmptySpacer = 0.01;
    static constexpr double kSelectAllBar = 40;

    // What a row tap did.
    enum class Tap {
        Ignored,     // a distribution line, a line under after-sale, or no choice offered
        NotEditable, // the order may not be split: the user is told so
        Toggled,     // the line's choice flipped
    };

    bool canSplitPackage() const { return m_canSplitPackage; }
    // Set before the lines: it decides whether the user may change the first choice.
    void setCanSplitPackage(bool can) { m_canSplitPackage = can; }

    // Copies the lines, sorts them into the two sections, makes the first choice and the
    // height. Each call starts a new choice: lines of an earlier list are never kept.
    void setItemList(const QList<ECOrderGoodsModel> &lines);
    // The copies as the list holds them now (input order, with their flags and edits).
    QList<ECOrderGoodsModel> itemList() const;
    int itemCount() const { return int(m_items.size()); }

    const QList<ECOrderGoodsModelPtr> &commonItemList() const { return m_common; }
    const QList<ECOrderGoodsModelPtr> &distributionItemList() const { return m_distribution; }
    // The line of a row; null outside the sections.
    ECOrderGoodsModelPtr lineAt(int section, int row) const;
    int rowCount(int section) const;

    // The chosen lines, in the order they were chosen, as copies with their quantities.
    QList<ECOrderGoodsModel> selectGoodsArray() const;
    const QList<ECOrderGoodsModelPtr> &selection() const { return m_selection; }
    bool isSelected(const ECOrderGoodsModelPtr &line) const { return m_selection.contains(line); }

    double viewHeight() const { return m_viewHeight; }
    // More than one ordinary line: rows show check marks and the select-all bar is shown.
    bool isBeatchSend() const { return m_common.size() > 1; }

    // The select-all header's state.
    int headerCount() const { return m_headerCount; }
    bool isCheckAll() const { return m_isCheckAll; }
    // Whether the header takes taps: the order may be split and some ordinary line has no
    // after-sale state.
    bool headerTakesTouches() const { return m_canSplitPackage && !m_headerLocked; }

    // The header's select-all switched to `all`.
    void showSelectAll(bool all);
    // A tap on a row.
    Tap tapRow(int section, int row);

    // Table geometry.
    double rowHeight(int section, int row) const;
    double headerHeight(int section) const;
    static double footerHeight(int) { return kEmptySpacer; }

    // Empty when every chosen line can be shipped; otherwise the message that refuses the ship:
    // a distribution line is the supplier's to ship, and a line in any after-sale state is not
    // sent by the ship request, so shipping it would silently drop it.
    QString unshippableSelectionMessage() const;
    // The same rule for any list of lines (the self-pickup list and the ship request use it).
    static QString unshippableMessage(const QList<ECOrderGoodsModel> &lines);

private:
    void selectAllGoods();
    void loadHasSelectAll();

    bool m_canSplitPackage = false;
    QList<ECOrderGoodsModelPtr> m_items;
    QList<ECOrderGoodsModelPtr> m_common;
    QList<ECOrderGoodsModelPtr> m_distribution;
    QList<ECOrderGoodsModelPtr> m_selection;
    double m_viewHeight = 0;
    int m_headerCount = 0;
    bool m_isCheckAll = false;
    bool m_headerLocked = false;
};
