// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include "randomize.h"

namespace lottavo {

// Appends the current list to the cumulative text under its header; the first list also writes
// the heading line over the text left by the constructor. Every failure here ends the program.
void RandomizeC::cumulateRandomNum(int32_t listNum) {
    // A list number of 0 or below also takes this branch and starts the text again.
    if (listNum <= 1) {
        Status = setTextPtr(0, "Cumulated lists this session (save for proper format):  \n");
        if (Status < 0) {
            svc.err.fatal(-2,
                          "RandomizeC::cumulateRandomNum(): Can't zero the %u byte TextBufPtr for "
                          "text window\n(Random Number List #%d).",
                          getTextPtrLen(), listNum);
        }
    }
    const uint32_t length = getTextPtrLen();
    // Room for the text so far, the list, and 32 bytes for the header, the final newline and the
    // terminator; e.g. 60 + 500 + 32 = 592.
    const uint32_t need = length + getOutBufLen() + 32;
    Status = sizTextPtr(need);
    if (Status < 0) {
        svc.err.fatal(-3,
                      "RandomizeC::cumulateRandomNum():  Can't realloc\n%u byte TextBufPtr for "
                      "text window\n(Random Number List #%d).",
                      need, listNum);
    }

    char header[32];
    // "\n\nList #001:\n" is 13 bytes. List numbers above 999 print more digits and still fit in
    // the 32-byte buffer.
    const int headerLen = std::snprintf(header, sizeof header, "\n\nList #%03d:\n", listNum);
    // Written at the old end of the text, after the heading when this is the first list.
    Status = setTextPtr(static_cast<int32_t>(length), header);
    if (Status < 0) {
        svc.err.fatal(-4,
                      "RandomizeC::cumulateRandomNum(): Can't append %d byte header\n to %u byte "
                      "TextBufPtr for text window\n(Random Number List #%d).",
                      headerLen, need, listNum);
    }
    // Appended at the length measured after the header, so the list follows the header directly.
    Status = setTextPtr(static_cast<int32_t>(getTextPtrLen()), OutBuf.data());
    if (Status < 0) {
        svc.err.fatal(-5,
                      "RandomizeC::cumulateRandomNum():  Can't append %d byte List\n to %u byte "
                      "TextBufPtr for text window\n(Random Number List #%d).",
                      static_cast<int>(getOutBufLen()), need, listNum);
    }
    // The length before the newline is kept so that the error message reports it.
    const uint32_t before = getTextPtrLen();
    Status = setTextPtr(static_cast<int32_t>(before), "\n");
    if (Status < 0) {
        svc.err.fatal(-6,
                      "RandomizeC::cumulateRandomNum():  Can't append final NL\n to %u byte "
                      "TextBufPtr for text window\n(Random Number List #%d).",
                      before, listNum);
    }
}

// Shows the current list in a box of its own, captioned with the list number.
int32_t RandomizeC::messageRandomNum(int32_t listNum) {
    // %03d gives " Random Number List #007" for list 7.
    char title[32];
    std::snprintf(title, sizeof title, " Random Number List #%03d", listNum);
    Status = setOutTitleBuf(0, title);
    if (Status < 0) {
        svc.err.fatal(-2,
                      "RandomizeC::messageRandomNum(%d) failed:\nCouldn't copy MessageBox title "
                      "string into OutTitleBuf.",
                      listNum);
    }
    // Gives back showMsgBox's own result; the box has an information icon and an OK button, and
    // comes to the front.
    return showMsgBox(svc.msgBox, nullptr, OutBuf.data(), OutTitleBuf.data(),
                      kBoxIconInformation | kBoxOk | kBoxSetForeground);
}

}  // namespace lottavo
