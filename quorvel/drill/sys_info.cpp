// SPDX-License-Identifier: GPL-3.0-or-later
#include "sys_info.h"

#include <array>
#include <string_view>

#include "helper_programs.h"

namespace quorvel {
namespace {

// Handed to StartFirstOf, in this order, only when neither registry value is found.
constexpr std::array<std::string_view, 6> kLinuxSysInfoTools = {
    "hardinfo",          "kinfocenter", "gnome-system-monitor", "mate-system-monitor",
    "xfce4-taskmanager", "lxtask",
};

}  // namespace

bool StartSysInfo(const RegistryReader& registry, ProgramLauncher& launcher) {
    const KeyValue path =
        GetKeyValue(registry, RegistryRoot::LocalMachine, kSysInfoKey, kSysInfoValue);
    // A found path is started as it stands, without checking that the file exists, and the folder
    // value is then not tried.
    if (path.found) return launcher.Start(path.text);

    const KeyValue folder = GetKeyValue(registry, RegistryRoot::LocalMachine, kSysInfoLocationKey,
                                        kSysInfoLocationValue);
    // kSysInfoFile begins with a backslash, so the folder value is joined to it as is; a missing
    // file gives false without trying the Linux tools.
    if (folder.found) {
        const std::string file = folder.text + kSysInfoFile;
        return launcher.FileExists(file) && launcher.Start(file);
    }
    return StartFirstOf(launcher, kLinuxSysInfoTools);
}

}  // namespace quorvel
