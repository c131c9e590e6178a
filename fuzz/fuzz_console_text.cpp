// The console text is data: any bytes must load into the tree without a crash, a hang or a read
// out of bounds, stopping with at most one of its two messages.
#include "help/console_tree.h"
#include "platform/message_box.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool IsTextByte(char c) {
    return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7A;
}

// Checks what the parser hands over; refuses titles that begin with '!' so that the refusal path
// is fuzzed too.
class CheckingTree : public ConsoleTreeSink {
  public:
    size_t count = 0;

    bool Insert(const ConsoleTreeItem& item) override {
        if (item.parent && *item.parent >= count)
            __builtin_trap();
        for (char c : item.title) {
            if (!IsTextByte(c))
                __builtin_trap();
        }
        if (!item.title.empty() && item.title[0] == '+')
            __builtin_trap();
        if (item.description) {
            const std::string& d = *item.description;
            if (d.empty() || !IsTextByte(d.front()) || !IsTextByte(d.back()) ||
                d.find('\0') != std::string::npos)
                __builtin_trap();
        }
        if (!item.title.empty() && item.title[0] == '!')
            return false;
        ++count;
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingTree tree;
    platform::Messages messages;
    const bool ok = FillConsoleTree(std::string_view(reinterpret_cast<const char*>(data), size),
                                    tree, messages);
    if (ok ? !messages.empty()
           : messages.size() != 1 || (messages[0].text != kTreeTooDeepMessage &&
                                      messages[0].text != kTreeRefusedMessage))
        __builtin_trap();
    return 0;
}
