/*
 * Lets callers hold tree nodes as opaque handles, which are the QTreeWidgetItem pointers
 * themselves, cast both ways. A null handle stands for the root, so inserting, counting and
 * fetching children turn to the top-level items for it. An inserted item belongs to the tree, and
 * a handle must not be used once its item is gone.
 */
#include "platform/ui/tree_view.h"

#include "platform/internal/form_access.h"
#include "platform/internal/qt_list_order.h"
#include "platform/internal/qt_text.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace platform::ui {

namespace {

constexpr int kDataRole = Qt::UserRole;

QTreeWidgetItem* ItemOf(TreeItem node) {
    return reinterpret_cast<QTreeWidgetItem*>(node);
}

TreeItem NodeOf(QTreeWidgetItem* item) {
    return reinterpret_cast<TreeItem>(item);
}

} // namespace

TreeView::TreeView(Control control)
    : tree_(qobject_cast<QTreeWidget*>(FormAccess::WidgetOf(control))) {}

TreeItem TreeView::Insert(TreeItem parent, const std::string& title, TreePlacement placement,
                          uint64_t data) {
    if (!tree_)
        return nullptr;
    auto* item = new QTreeWidgetItem(QStringList{ToQt(title)});
    item->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    const int count = ChildCount(parent);
    int row = count;
    if (placement == TreePlacement::Sorted) {
        // Passes every title that sorts before or equal to the new one, so equal titles keep their
        // insertion order: among a, b, b, c a new b lands in row 3. The siblings must already be
        // in order.
        row = 0;
        while (row < count &&
               CompareListText(ItemOf(Child(parent, row))->text(0), item->text(0)) <= 0)
            ++row;
    }
    // Filling the tree reaches no handler; Select has no such blocker, so its change does.
    const QSignalBlocker quiet(tree_);
    if (parent)
        ItemOf(parent)->insertChild(row, item);
    else
        tree_->insertTopLevelItem(row, item);
    return NodeOf(item);
}

void TreeView::Select(TreeItem item) {
    if (tree_)
        tree_->setCurrentItem(ItemOf(item));
}

TreeItem TreeView::Selected() const {
    return tree_ ? NodeOf(tree_->currentItem()) : nullptr;
}

int TreeView::ChildCount(TreeItem parent) const {
    if (parent)
        return ItemOf(parent)->childCount();
    return tree_ ? tree_->topLevelItemCount() : 0;
}

TreeItem TreeView::Child(TreeItem parent, int index) const {
    if (parent)
        return NodeOf(ItemOf(parent)->child(index));
    return tree_ ? NodeOf(tree_->topLevelItem(index)) : nullptr;
}

std::string TreeView::Title(TreeItem item) {
    return item ? FromQt(ItemOf(item)->text(0)) : std::string();
}

uint64_t TreeView::Data(TreeItem item) {
    return item ? ItemOf(item)->data(0, kDataRole).toULongLong() : 0;
}

TreeItem TreeView::Parent(TreeItem item) {
    return item ? NodeOf(ItemOf(item)->parent()) : nullptr;
}

} // namespace platform::ui
