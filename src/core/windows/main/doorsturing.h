// The main-window actions whose whole work is one command of the active network window,
// with the fixed arguments each passes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/windows/main/netwerkvensterpoort.h"

namespace wexa {

struct TDoorsturing {
  std::string_view Actie;
  TNetwerkCommando Commando;
  // The arguments, comma separated: "knop" the left mouse button, a number, "tag" the
  // action's tag, "tag1" a flag that is the tag equal to 1, "quick0"/"quick1" QuickStart,
  // "vlag0"/"vlag1" a further flag.
  std::string_view Argumenten;
};

std::span<const TDoorsturing> DoorsturingTabel();
// The call an action makes on the active network window; none when the action does not
// simply forward (it has a dialog first, or works without a network).
std::optional<TNetwerkOpdracht> DoorstuurOpdracht(std::string_view actie, int32_t tag);

// The actions that first ask for files through the user interface and then forward what was
// chosen: the pseudo-monitor with its measurement files and, when the user wants them, its
// profile files. None when the action is not one of them or the user stopped.
std::optional<TNetwerkOpdracht> BestandenOpdracht(std::string_view actie);
// The status line after the pseudo-monitor's files were handed on: how many of each, and that
// this build calculates nothing with them.
std::string PseudomonitorStatus(const TNetwerkOpdracht& opdracht);

}  // namespace wexa
