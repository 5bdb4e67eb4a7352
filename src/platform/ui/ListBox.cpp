// The list box over QListWidget: one current row stands for the old single selection, and a
// delegate of our own draws the rows whatever the style.
#include "platform/ui/ListBox.h"

#include "platform/ui/ClassicLook.h"
#include "platform/ui/Notifications.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace platform {

namespace {
    // The gap in pixels between a row's left edge and its text.
    constexpr int kTextIndentPx = 2;

    // Dots on every other pixel, as the old focus rectangle was drawn.
    void drawFocusDots(QPainter& p, const QRect& r)
    {
        // The (x + y) parity makes a checkerboard, so the dots run on unbroken around the corners.
        // The side loop skips the top and bottom rows, which are already drawn.
        p.setPen(Qt::black);
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y : { r.top(), r.bottom() })
                if ((x + y) % 2 == 0)
                    p.drawPoint(x, y);
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x : { r.left(), r.right() })
                if ((x + y) % 2 == 0)
                    p.drawPoint(x, y);
    }

    class RowDelegate : public QStyledItemDelegate {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;

        // The rows are painted here, not by the style: fill, single-line text, and the focus dots.
        // This keeps the look the same under every style.
        void paint(QPainter* p, const QStyleOptionViewItem& option,
            const QModelIndex& index) const override
        {
            const bool selected = option.state & QStyle::State_Selected;
            const QPalette& colours = option.palette;
            // Saving and restoring the painter keeps this row's pen and font from reaching the
            // next row's painting.
            p->save();
            p->fillRect(option.rect, selected ? colours.highlight() : colours.base());
            p->setPen(selected ? colours.highlightedText().color() : colours.text().color());
            p->setFont(option.font);
            p->drawText(option.rect.adjusted(kTextIndentPx, 0, 0, 0),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                index.data(Qt::DisplayRole).toString());
            if (option.state & QStyle::State_HasFocus)
                drawFocusDots(*p, option.rect);
            p->restore();
        }

        // The row height is the font's line height, as rowHeight() gives, so fitWholeRows cuts at
        // row boundaries.
        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
        {
            return { option.rect.width(), option.fontMetrics.height() };
        }
    };
}

ListBox::ListBox(QWidget* parent, int id, bool sorted, bool notify)
    : QListWidget(parent)
    , ItemList(sorted)
    , m_id(id)
    , m_notifies(notify)
{
    // The look first: the frame and row measures below depend on it.
    applyClassicLook(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new RowDelegate(this));
    // currentRowChanged also fires for setCurrentRow from selectItem. Those calls run under Quiet,
    // so only the user's changes are sent.
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!isQuiet())
            send(LBN_SELCHANGE);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { send(LBN_DBLCLK); });
}

int ListBox::rowHeight() const { return fontMetrics().height(); }

// Example: height 100, frame width 2, row 15 gives (100 − 4) / 15 = 6 rows and a new height of 94.
// At least one row is kept even when too short.
void ListBox::fitWholeRows()
{
    const int frame = 2 * frameWidth();
    const int rows = std::max(1, (height() - frame) / rowHeight());
    resize(width(), rows * rowHeight() + frame);
}

int ListBox::itemCount() const { return QListWidget::count(); }
QString ListBox::itemText(int index) const { return item(index)->text(); }
void ListBox::insertItemAt(int index, const QString& text) { insertItem(index, text); }
// takeItem only unlinks the item, so it is deleted here.
void ListBox::removeItemAt(int index) { delete takeItem(index); }
void ListBox::removeAllItems() { clear(); }

void ListBox::selectItem(int index)
{
    // A row of -1 clears the current row. A real row is scrolled into view.
    setCurrentRow(index);
    if (index >= 0)
        scrollToItem(item(index));
}

int ListBox::selectedIndex() const
{
    const int row = currentRow();
    // A current row that is not selected counts as no selection.
    return row >= 0 && item(row)->isSelected() ? row : LB_ERR;
}

void ListBox::send(int code)
{
    // Codes are sent only when the list was made to notify and a receiver is set.
    if (m_notifies && m_notify)
        m_notify(code);
}

} // namespace platform
