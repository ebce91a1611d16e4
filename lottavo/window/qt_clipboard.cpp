// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cstring>
#include <new>

#include "text_codec.h"

namespace lottavo {

namespace {

QClipboard* desktopClipboard() {
    // Without a QGuiApplication instance there is no desktop clipboard, and the callers below then
    // fail or skip their clipboard work.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
               ? QGuiApplication::clipboard()
               : nullptr;
}

}  // namespace

ClipHandleT QtClipboardC::allocate(uint32_t, uint32_t bytes) {
    // The trailing () zero-fills the block, so a block never written reads as empty text. The
    // first argument is ignored.
    std::unique_ptr<char[]> block(new (std::nothrow) char[bytes]());
    if (!block) return static_cast<ClipHandleT>(fail(kErrorNotEnoughMemory));
    // Handles count up from 1 and are not reused, which leaves 0 free to mean failure.
    blocks_[++lastHandle_] = {std::move(block), bytes, 0};
    return lastHandle_;
}

char* QtClipboardC::lock(ClipHandleT block) {
    BlockC* found = find(block);
    if (found == nullptr) return nullptr;
    // Locks are counted, so each lock needs its own unlock.
    ++found->locks;
    return found->bytes.get();
}

// Gives the locks still held: 0 with no error once the block is free again.
int32_t QtClipboardC::unlock(ClipHandleT block) {
    BlockC* found = find(block);
    // For an unknown handle, find has already recorded kErrorInvalidHandle.
    if (found == nullptr) return 0;
    // Unlocking a block that holds no lock fails with kErrorNotLocked.
    if (found->locks == 0) return fail(kErrorNotLocked);
    error_ = 0;
    return --found->locks;
}

void QtClipboardC::release(ClipHandleT block) {
    blocks_.erase(block);
}

int32_t QtClipboardC::open(void*) {
    // A second open before close is refused, as is an open with no desktop clipboard.
    if (open_ || desktopClipboard() == nullptr) return fail(kErrorAccessDenied);
    open_ = true;
    // Resetting both flags makes close act only on what happened since this open.
    emptied_ = false;
    placed_ = false;
    return 1;
}

int32_t QtClipboardC::empty() {
    if (!open_) return fail(kErrorClipboardNotOpen);
    emptied_ = true;
    return 1;
}

ClipHandleT QtClipboardC::setData(uint32_t format, ClipHandleT block) {
    if (!open_) return static_cast<ClipHandleT>(fail(kErrorClipboardNotOpen));
    BlockC* found = find(block);
    QClipboard* clipboard = desktopClipboard();
    // Only the text format is placed. Other formats, unknown blocks or a missing clipboard return
    // 0, and the block stays held here.
    if (found == nullptr || clipboard == nullptr || format != kClipFormatText) return 0;
    // strnlen bounds the read to the block's size, so a block without a terminating zero yields at
    // most size bytes.
    const std::string text(found->bytes.get(), strnlen(found->bytes.get(), found->size));
    clipboard->setText(textFromEngine(text.c_str()), QClipboard::Clipboard);
    // From here on the handle is no longer valid for lock, unlock or setData.
    blocks_.erase(block);  // the desktop clipboard keeps its own copy
    placed_ = true;
    return block;
}

int32_t QtClipboardC::close() {
    if (!open_) return fail(kErrorClipboardNotOpen);
    open_ = false;
    QClipboard* clipboard = desktopClipboard();
    // A session that emptied the clipboard but placed nothing clears the desktop clipboard. Placed
    // text is left in place.
    if (emptied_ && !placed_ && clipboard != nullptr) clipboard->clear(QClipboard::Clipboard);
    return 1;
}

QtClipboardC::BlockC* QtClipboardC::find(ClipHandleT block) {
    const auto found = blocks_.find(block);
    if (found == blocks_.end()) {
        fail(kErrorInvalidHandle);
        return nullptr;
    }
    return &found->second;
}

// Each failure records its error code and returns 0, so callers test the result against 0.
int32_t QtClipboardC::fail(uint32_t error) {
    error_ = error;
    return 0;
}

}  // namespace lottavo
