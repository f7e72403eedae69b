// Where the map mode keeps a secret (the aerial-photo service's password): the desktop's
// secret store behind a small port, so that no settings file ever holds it. Without a store
// a secret lives in memory for the session only.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace wexa {

class TGeheimOpslag {
 public:
  virtual ~TGeheimOpslag() = default;
  // The stored secret under the name; nothing when there is none or the store cannot be read.
  virtual std::optional<std::string> Lees(const std::string& naam) = 0;
  // Stores (an empty value removes); false when the store refused.
  virtual bool Schrijf(const std::string& naam, const std::string& waarde) = 0;
};

// The store the program uses; nullptr (the default) when the desktop offers none.
TGeheimOpslag* GeheimOpslag();
void SetGeheimOpslag(TGeheimOpslag* opslag);

// The desktop's keyring as the store.
class TSleutelbosGeheimOpslag : public TGeheimOpslag {
 public:
  std::optional<std::string> Lees(const std::string& naam) override;
  bool Schrijf(const std::string& naam, const std::string& waarde) override;
};

// Sets the keyring as the program's store when the desktop has one; otherwise leaves none
// and gives, once, the text that says so, in the language of the texts (the aerial photos'
// password then lasts the session only).
bool KiesGeheimOpslag(std::string& melding);

// A store in memory, for tests: it can be told to refuse.
class TGeheugenGeheimOpslag : public TGeheimOpslag {
 public:
  std::optional<std::string> Lees(const std::string& naam) override;
  bool Schrijf(const std::string& naam, const std::string& waarde) override;
  std::map<std::string, std::string> Waarden;
  bool Weigert = false;
  int Schrijfbeurten = 0;
};

}  // namespace wexa
