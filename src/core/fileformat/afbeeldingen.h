// The pictures that the frames and legend cells of one network file name. Each file is
// read once and shared by every object that names it, and all of them together stay
// within a bound (a program option), beyond which a picture is left out with a message:
// a file that names one large picture many times, or many large pictures, then costs
// memory in proportion to what it really shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/picture.h"

namespace wexa {

class TStringList;

// Largest picture file read for one frame or legend cell.
inline constexpr std::uintmax_t MaxPictureFileBytes = std::uintmax_t(64) << 20;
// The bound of all pictures of one network when no program options say otherwise.
inline constexpr int32_t DefaultNetworkPicturesMegabytes = 256;

// The bound of all pictures of one network in bytes: the program option, else the default.
std::uintmax_t NetworkPicturesBoundBytes();

class TNetworkPictures {
 public:
  // Names are resolved against networkFolder; boundBytes bounds the pictures together.
  TNetworkPictures(std::string_view networkFolder, std::uintmax_t boundBytes);

  // The picture of the file named: relative to the network file's folder (an absolute name
  // stands as it is; "\" counts as a folder separator). Only an existing regular file of
  // at most MaxPictureFileBytes that holds a known image gives one; anything else gives
  // none, with one message line per file naming it and why (the network loses nothing:
  // the object keeps the name). A picture that would take the pictures past the bound
  // gives none, with one message line per file (naming it) in messages and errorFlag set.
  std::shared_ptr<const TPicture> Load(std::string_view name, TStringList& messages, bool& errorFlag);

  // Bytes of the pictures held so far.
  std::uintmax_t BytesHeld() const { return held_; }

 private:
  std::string folder_;
  std::uintmax_t bound_;
  std::uintmax_t held_ = 0;
  // By resolved path; a file that gave no picture is kept as none, so that it is not read
  // (or reported) again.
  std::unordered_map<std::string, std::shared_ptr<const TPicture>> byPath_;
};

}  // namespace wexa
