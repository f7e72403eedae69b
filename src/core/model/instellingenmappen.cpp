/*
 * Single definitions of the shared settings folders; each starts empty, which readers must accept
 * before start-up fills them.
 */
#include "core/model/instellingenmappen.h"

namespace wexa {

std::string StartFolder;
std::string SetFolder;
std::string StartFolderNotMade;
std::string DesktopFolder;
std::string SettingsInCurrentFolder;
std::string SettingsOwnFolderNotMade;
std::string SettingsFallbackFolder;
std::vector<TPassedOverSettings> SettingsPassedOver;

}  // namespace wexa
