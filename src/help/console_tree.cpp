#include "help/console_tree.h"

#include "platform/translations.h"
#include "util/messages.h"

#include <array>

namespace {

constexpr size_t kMaxDepth = 4;
constexpr size_t kPaneTitleLength = 254; // the tree hands titles back in 255 bytes

bool IsTextByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte <= 0x7A;
}

class Parser {
  public:
    Parser(std::string_view text, ConsoleTreeSink& tree) : text_(text), tree_(tree) {}

    // Reads line by line; the message of the error that stopped it, if any.
    std::optional<const char*> Run() {
        size_t pos = 0;
        // Only the lines after the first are looked at for the end line.
        for (bool first = true;; first = false) {
            if (!first && (pos == text_.size() || IsEndLine(pos)))
                return InsertPending();

            size_t plusCount = 0;
            while (pos + plusCount < text_.size() && text_[pos + plusCount] == '+')
                ++plusCount;
            if (plusCount > kMaxDepth)
                return kTreeTooDeepMessage;
            size_t lineEnd = pos + plusCount;
            while (lineEnd < text_.size() && IsTextByte(text_[lineEnd]))
                ++lineEnd;

            if (plusCount > 0) {
                if (auto error = InsertPending())
                    return error;
                const size_t depth = plusCount;
                pending_ =
                    Pending{depth, text_.substr(pos + plusCount, lineEnd - pos - plusCount),
                            depth == lastDepth_ ? TreePlacement::Sorted : TreePlacement::Last};
                lastDepth_ = depth;
                descriptionStart_.reset();
            } else {
                // Before the first title nothing is pending: these lines belong to no node.
                if (!descriptionStart_)
                    descriptionStart_ = pos;
                descriptionEnd_ = lineEnd;
            }

            pos = lineEnd;
            while (pos < text_.size() && !IsTextByte(text_[pos]))
                ++pos;
        }
    }

  private:
    struct Pending {
        size_t depth;
        std::string_view title;
        TreePlacement placement;
    };

    bool IsEndLine(size_t lineStart) const {
        return text_[lineStart] == '/' ||
               (lineStart + 1 < text_.size() && text_[lineStart + 1] == '/');
    }

    std::optional<const char*> InsertPending() {
        if (!pending_)
            return std::nullopt;
        ConsoleTreeItem item;
        item.parent = ParentFor(pending_->depth);
        item.title = std::string(pending_->title);
        item.placement = pending_->placement;
        if (descriptionStart_)
            item.description =
                std::string(text_.substr(*descriptionStart_, descriptionEnd_ - *descriptionStart_));
        if (!tree_.Insert(item))
            return kTreeRefusedMessage;
        parents_[pending_->depth] = inserted_++;
        pending_.reset();
        return std::nullopt;
    }

    // The node most recently inserted at depth - 1. A title more than one level deeper than the
    // one before it may find none there; it then hangs under the most recent node of the nearest
    // shallower depth that has one, or at the top.
    std::optional<size_t> ParentFor(size_t depth) const {
        for (size_t d = depth - 1; d >= 1; --d) {
            if (parents_[d])
                return parents_[d];
        }
        return std::nullopt;
    }

    std::string_view text_;
    ConsoleTreeSink& tree_;
    size_t inserted_ = 0;
    std::array<std::optional<size_t>, kMaxDepth + 1> parents_{}; // by depth; 0 is the top
    size_t lastDepth_ = 0;
    std::optional<Pending> pending_;
    std::optional<size_t> descriptionStart_;
    size_t descriptionEnd_ = 0;
};

} // namespace

bool FillConsoleTree(std::string_view text, ConsoleTreeSink& tree, platform::Messages& messages) {
    // A NUL byte ends the text as the end of the bytes does.
    const std::optional<const char*> error = Parser(text.substr(0, text.find('\0')), tree).Run();
    if (error)
        messages.push_back(ErrorMessage("%s", platform::Translate("Messages", *error)));
    return !error;
}

size_t SortedInsertIndex(const std::vector<std::string>& childTitles, std::string_view title) {
    size_t index = 0;
    while (index < childTitles.size() &&
           platform::ui::CompareListText(childTitles[index], title) <= 0)
        ++index;
    return index;
}

std::string ConsoleDescriptionText(std::string_view title,
                                   const std::optional<std::string>& description) {
    if (description)
        return *description;
    return std::string(title.substr(0, kPaneTitleLength));
}
