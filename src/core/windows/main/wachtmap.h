// The watch folder: an outside fault-location program leaves request files ("*.ffn") in a
// folder; every tick the main window opens the network each request names in a new network
// window and hands it to the fault-location command. Only a bare network name is accepted,
// and only in the networks folder.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace wexa {

struct TVensterHaken;

// The network file of a request's name: a bare name (no folder separator, not "." or "..",
// no control characters) in the networks folder, with ".knf" when that file exists, else
// ".wnf". Empty with reden filled when the name is refused or no networks folder is set.
std::string VerzoekNetwerkBestand(const std::string& naam, const std::string& netwerkMap, std::string& reden);

// The request files of the folder in name order (regular files ending in ".ffn").
std::vector<std::string> VerzoekBestanden(const std::string& map);

class TWachtmap {
 public:
  // Switches watching on or off and resets the counters; the status shows "Wachten" or nothing.
  void SetWatching(bool aan);
  bool Actief() const { return actief_; }
  const std::string& StatusTekst() const { return status_; }
  int32_t Checking() const { return checking_; }
  int32_t Signaling() const { return signaling_; }

  // One tick while watching. A request whose network is missing or cannot be opened is
  // deleted; one that was handed over is remembered for the run and not handed over again.
  // An error in one request passes over it to the next.
  void Tick(const std::string& wachtMap, const std::string& netwerkMap, const TVensterHaken& haken);

  const std::set<std::string>& Overgedragen() const { return overgedragen_; }

 // Shows the status text of the watch folder (its own status panel) as it changes.
  std::function<void(const std::string&)> StatusMelder;

 private:
  void Meld();
  bool actief_ = false;
  int32_t checking_ = 0;
  int32_t signaling_ = 0;
  std::string status_;
  std::set<std::string> overgedragen_;
};

}  // namespace wexa
