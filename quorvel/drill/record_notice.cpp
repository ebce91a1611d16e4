// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_notice.h"

namespace quorvel {
namespace {

// A reason ends the sentence that quotes it, so its own full stop is dropped.
std::string WithoutFullStop(std::string text) {
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
    return text;
}

std::string NotKept(const std::string& why) {
    const std::string reason = WithoutFullStop(why);
    return reason.empty() ? "This run could not be saved."
                          : "This run could not be saved: " + reason + ".";
}

std::string SetAside(const std::string& name) {
    return "Your old record had damaged lines; it was kept as " + name + ".";
}

// The sentences that apply, the lost run first, one blank between them.
std::string Notice(const RecordedRuns& recorded, const std::string& why) {
    std::string notice;
    if (!recorded.problem.empty()) notice = NotKept(why);
    if (!recorded.setAside.empty()) {
        if (!notice.empty()) notice += ' ';
        notice += SetAside(recorded.setAside);
    }
    return notice;
}

}  // namespace

std::string RecordNoticeLine(const RecordedRuns& recorded) {
    return Notice(recorded, recorded.reason);
}

std::string RecordNoticeLog(const RecordedRuns& recorded) {
    return Notice(recorded, recorded.problem);
}

}  // namespace quorvel
