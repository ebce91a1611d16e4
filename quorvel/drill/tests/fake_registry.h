// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <utility>

#include "registry.h"

namespace quorvel {

// Registry values under HKEY_LOCAL_MACHINE, by key path and value name.
struct FakeRegistry : RegistryReader {
    // Keyed by the pair of key path and value name. Setting the same pair a second time replaces
    // the stored data.
    std::map<std::pair<std::string, std::string>, RegistryData> values;

    void SetText(const std::string& key, const std::string& name, const std::string& text) {
        // The text is stored as kind Text with a zero byte appended, like a terminated registry
        // string.
        values[{key, name}] = {RegistryValueKind::Text, text + '\0'};
    }

    std::optional<RegistryData> Read(RegistryRoot root, std::string_view keyPath,
                                     std::string_view valueName) const override {
        // A read under any root other than LocalMachine finds nothing, whatever is stored.
        if (root != RegistryRoot::LocalMachine) return std::nullopt;
        // Both views are copied into strings to build the lookup pair. A missing pair gives no
        // value.
        const auto found = values.find({std::string(keyPath), std::string(valueName)});
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
};

}  // namespace quorvel
