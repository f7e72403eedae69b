/*
 * Turns a company information file into UTF-8 text. RTF is read in one pass over the bytes, with a
 * stack that gives each open group its own skip flag and its own fallback count after a Unicode
 * escape. Characters outside ASCII wait in a buffer until something else comes along, and are then
 * decoded together in the document's code page. Files of another kind skip that reader and are
 * only brought to UTF-8 where needed.
 */
#include "core/windows/main/rtftekst.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/model/texthelpers.h"
#include "platform/codetabel.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

// Destinations whose content is not text.
bool IsOverslaan(std::string_view woord) {
  static constexpr std::string_view kOverslaan[] = {"fonttbl", "colortbl", "stylesheet", "info",   "pict",
                                                     "object",  "header",   "footer",     "themedata", "listtable",
                                                     "listoverridetable", "rsidtbl", "generator", "xmlnstbl",
                                                     "latentstyles", "datastore", "filetbl", "revtbl"};
  for (std::string_view s : kOverslaan)
    if (woord == s) return true;
  return false;
}

}  // namespace

bool RtfNaarTekst(std::string_view rtf, std::string& tekst) {
  tekst.clear();
  // tekst is already empty here, so neither refusal leaves an earlier result behind.
  if (rtf.size() > MaxRtfBytes || !rtf.starts_with("{\\rtf")) return false;
  struct TGroep {
    bool Overslaan = false;
    int UcOverslaan = 1;
  };
  // The bottom entry stands for the text outside any group and is never popped, so back() stays
  // valid even with more closing than opening braces.
  std::vector<TGroep> stapel{TGroep{}};
  // The code page the document names (\ansicpgN, \mac, \pc, \pca); 1252 until it names one.
  int codePage = 1252;
  std::string bytes;  // bytes of that code page (of \'hh escapes or plain) waiting to be decoded
  // Decodes with the code page in force at this moment, so it has to run before codePage changes
  // and before other text is appended.
  auto spoel = [&] {
    if (!bytes.empty()) {
      tekst += CodePageToUtf8(bytes, codePage);
      bytes.clear();
    }
  };
  int teOverslaan = 0;  // characters to skip after a \uN
  size_t i = 0;
  while (i < rtf.size()) {
    const char c = rtf[i];
    if (c == '{') {
      spoel();
      // The bottom entry counts towards the depth. On this return tekst still holds what was read
      // so far.
      if (static_cast<int>(stapel.size()) >= MaxRtfDiepte) return false;
      // A new group inherits the skip flag and fallback count; popping it restores the outer ones.
      stapel.push_back(stapel.back());
      ++i;
      continue;
    }
    if (c == '}') {
      spoel();
      if (stapel.size() > 1) stapel.pop_back();
      ++i;
      continue;
    }
    const bool overslaan = stapel.back().Overslaan;
    if (c == '\\' && i + 1 < rtf.size()) {
      const char n = rtf[i + 1];
      if (n == '\'' && i + 3 < rtf.size() && std::isxdigit(static_cast<unsigned char>(rtf[i + 2])) &&
          std::isxdigit(static_cast<unsigned char>(rtf[i + 3]))) {
        if (teOverslaan > 0) --teOverslaan;
        else if (!overslaan) bytes += static_cast<char>(std::stoi(std::string(rtf.substr(i + 2, 2)), nullptr, 16));
        i += 4;
        continue;
      }
      if (!std::isalpha(static_cast<unsigned char>(n))) {
        spoel();
        if (n == '*') stapel.back().Overslaan = true;
        else if (!overslaan && (n == '\\' || n == '{' || n == '}')) tekst += n;
        else if (!overslaan && n == '~') tekst += ' ';
        i += 2;
        continue;
      }
      size_t j = i + 1;
      while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
      const std::string_view woord = rtf.substr(i + 1, j - i - 1);
      bool heeftGetal = false;
      long getal = 0;
      bool negatief = false;
      if (j < rtf.size() && rtf[j] == '-') {
        negatief = true;
        ++j;
      }
      // Stops adding digits once the value reaches a million, so getal cannot overflow; the loop
      // below consumes the remaining digits so they do not end up as text.
      while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j])) && getal < 1000000) {
        getal = getal * 10 + (rtf[j] - '0');
        heeftGetal = true;
        ++j;
      }
      while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
      if (negatief) getal = -getal;
      // One space directly after a control word ends the word and is not text; a second one is.
      if (j < rtf.size() && rtf[j] == ' ') ++j;
      i = j;
      // Must precede the code page words below, or waiting bytes would be decoded in the new page.
      spoel();
      if (IsOverslaan(woord)) {
        stapel.back().Overslaan = true;
        continue;
      }
      if (woord == "ansicpg" && heeftGetal) codePage = static_cast<int>(getal);
      else if (woord == "mac") codePage = CodePageMacintosh;
      else if (woord == "pc") codePage = 437;
      else if (woord == "pca") codePage = 850;
      // Code page words count even inside a skipped group; the words below do not.
      if (overslaan) continue;
      if (woord == "par" || woord == "line" || woord == "sect" || woord == "page") tekst += '\n';
      else if (woord == "tab" || woord == "cell") tekst += '\t';
      else if (woord == "row") tekst += '\n';
      else if (woord == "uc" && heeftGetal) stapel.back().UcOverslaan = static_cast<int>(std::max(0L, getal));
      else if (woord == "u" && heeftGetal) {
        long cp = getal < 0 ? getal + 65536 : getal;
        if (cp > 0 && cp < 0x110000 && !(cp >= 0xD800 && cp <= 0xDFFF)) AppendUtf8(tekst, static_cast<char32_t>(cp));
        teOverslaan = stapel.back().UcOverslaan;
      } else if (woord == "emdash") tekst += "\u2014";
      else if (woord == "endash") tekst += "\u2013";
      else if (woord == "bullet") tekst += "\u2022";
      continue;
    }
    // Line breaks and other control bytes are no text of an RTF file.
    const auto b = static_cast<unsigned char>(c);
    // Tested before the fallback count, so a line break in the file does not use up a character to
    // skip.
    if (b < 0x20 || b == 0x7F) {
      ++i;
      continue;
    }
    if (teOverslaan > 0) {
      --teOverslaan;
      ++i;
      continue;
    }
    if (!overslaan) {
      // An 8-bit byte is a character of the file's code page, as an escaped one is.
      if (b >= 0x80) {
        bytes += c;
      } else {
        // Waiting bytes come earlier in the file, so they go out before this character.
        spoel();
        tekst += c;
      }
    }
    ++i;
  }
  spoel();
  return true;
}

bool LeesBedrijfsinfo(const std::string& bestand, std::string& tekst, bool& isHtml, std::string& fout) {
  isHtml = false;
  std::string inhoud;
  try {
    inhoud = ReadFileBytes(PathFromUtf8(bestand), MaxRtfBytes);
  } catch (const EWexaError& e) {
    fout = e.what();
    return false;
  }
  const std::string ext = AsciiLowerCase(PathToUtf8(PathFromUtf8(bestand).extension()));
  if (ext == ".rtf") {
    if (!RtfNaarTekst(inhoud, tekst)) {
      fout = bestand + ": geen leesbaar RTF-bestand.";
      return false;
    }
    return true;
  }
  isHtml = ext == ".html" || ext == ".htm";
  // Text that is not valid UTF-8 is taken as Windows-1252. HTML keeps its tags; isHtml tells the
  // caller so.
  tekst = IsValidUtf8(inhoud) ? inhoud : Cp1252ToUtf8(inhoud);
  return true;
}

}  // namespace wexa
