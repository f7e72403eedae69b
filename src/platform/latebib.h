// Libraries that only a few commands use (the HTTP and FTP client, the desktop's keyring, the
// image codecs), loaded the first time one of them is needed. Linked in, they and the dozens of
// libraries they pull in were loaded and relocated at every start, most of a batch run's start-up.
#pragma once

#include <initializer_list>
#include <string>

namespace wexa {

class TLateBibliotheek {
 public:
  // Loads the first of the names (library file names as the dynamic loader knows them) that it
  // can; a library that is there stays loaded until the program ends.
  explicit TLateBibliotheek(std::initializer_list<const char*> namen);
  TLateBibliotheek(const TLateBibliotheek&) = delete;
  TLateBibliotheek& operator=(const TLateBibliotheek&) = delete;

  // Binds f to the library's function of that name: false (f nil, and Fout says why) when the
  // library or the function is missing.
  template <class F>
  bool Bind(F*& f, const char* naam) {
    f = reinterpret_cast<F*>(Zoek(naam));
    return f != nullptr;
  }
  // Every Bind so far succeeded.
  bool Compleet() const { return fout_.empty(); }
  // Why not, for a message: "libcurl.so.4: cannot open shared object file ...".
  const std::string& Fout() const { return fout_; }

 private:
  void* Zoek(const char* naam);

  void* handle_ = nullptr;
  std::string fout_;
};

}  // namespace wexa
