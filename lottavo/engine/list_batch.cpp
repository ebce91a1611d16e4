// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_batch.h"

#include "generator_commands.h"

namespace lottavo {

int32_t makeLists(RandomizeC& engine, ErrHC& err, int32_t count,
                  const std::function<bool(const MadeListC&)>& made) {
    // The first list writes the cumulative text anew from its start.
    uint32_t cumulatedBefore = 0;
    for (int32_t n = 0; n < count; ++n) {
        const int32_t status = generateCommand(engine, err);
        // A refused seed ends the batch at once with its status.
        if (status < 0) return status;
        MadeListC list;
        list.number = engine.getListNum();
        for (int32_t entry = 0; entry < RandomizeC::kEntryCount; ++entry) {
            list.values[static_cast<std::size_t>(entry)] = engine.getListEntry(entry);
        }
        // The cumulative text only grows, so this list's part is what lies past the length seen
        // after the previous one: lengths 0, then 300, then 610 give bytes 0 to 299, then 300 to
        // 609.
        const uint32_t cumulated = engine.getTextPtrLen();
        list.cumulated.assign(engine.getTextPtr() + cumulatedBefore, cumulated - cumulatedBefore);
        cumulatedBefore = cumulated;
        // Stopping early still gives 0.
        if (!made(list)) break;
    }
    return 0;
}

}  // namespace lottavo
