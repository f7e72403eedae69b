// The program's own ini files (options, desktop, views, reports, control files):
// the whole file is held in memory, read and changed there, and written back
// whole, in the plain form these settings files have always had. Sections and keys
// are found through indexes, so reading a file costs time in proportion to its size.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp1252.h"

namespace wexa {

class TStringList;

// Section and key names are matched ignoring case unless CaseSensitive is set;
// a missing section or key is never an error. When a section name occurs twice,
// or a key twice within a section, lookups find the later one.
class TCustomIniFile {
 public:
  explicit TCustomIniFile(std::string fileName);
  virtual ~TCustomIniFile();
  TCustomIniFile(const TCustomIniFile&) = delete;
  TCustomIniFile& operator=(const TCustomIniFile&) = delete;

  const std::string& FileName() const { return FFileName; }
  // Set by every write of a value, cleared by UpdateFile.
  bool Modified = false;

  virtual std::string ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const = 0;
  virtual void WriteString(const std::string& section, const std::string& ident, const std::string& value) = 0;

  // Decimal, or hexadecimal after "$", "x" or "0x"; anything else, an empty value
  // or a number outside 32 bits gives the default.
  virtual int32_t ReadInteger(const std::string& section, const std::string& ident, int32_t defaultValue) const;
  virtual void WriteInteger(const std::string& section, const std::string& ident, int32_t value);
  // An integer: 0 is false, any other true; written as "1" or "0".
  virtual bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const;
  virtual void WriteBool(const std::string& section, const std::string& ident, bool value);
  // The hexadecimal text decoded into bytes written at the stream's position
  // (which is then put back there); the result is the number of bytes from that
  // position to the stream's end, 0 for an empty value. Decoding stops at the
  // first pair that is not hexadecimal.
  virtual int32_t ReadBinaryStream(const std::string& section, const std::string& name, std::iostream& value) const;
  // Dates and times are day numbers (days since 1899-12-30) in the program's
  // date and time formats; a text that does not convert gives the default.
  virtual double ReadDate(const std::string& section, const std::string& ident, double defaultValue) const;
  virtual double ReadDateTime(const std::string& section, const std::string& ident, double defaultValue) const;
  // Accepts a point, a comma and the program's decimal separator alike.
  virtual double ReadFloat(const std::string& section, const std::string& ident, double defaultValue) const;
  virtual double ReadTime(const std::string& section, const std::string& ident, double defaultValue) const;
  // The bytes from the stream's position to its end, two upper-case hexadecimal
  // digits per byte.
  virtual void WriteBinaryStream(const std::string& section, const std::string& name, std::istream& value);
  virtual void WriteDate(const std::string& section, const std::string& ident, double value);
  // Date and time separated by a blank; the time is left out at midnight.
  virtual void WriteDateTime(const std::string& section, const std::string& ident, double value);
  // The shortest text of at most 15 significant digits with the program's
  // decimal separator: fixed notation from 0.00001 up to 15 digits before the
  // separator, otherwise with an exponent.
  virtual void WriteFloat(const std::string& section, const std::string& ident, double value);
  virtual void WriteTime(const std::string& section, const std::string& ident, double value);

  // Clears strings and fills it with the names of the section's lines in order
  // (a line without "=" gives an empty name).
  virtual void ReadSection(const std::string& section, TStringList& strings) const = 0;
  // Replaces strings by the section names in file order, duplicates included.
  virtual void ReadSections(TStringList& strings) const = 0;
  // Clears strings and fills it with the section's lines as stored.
  virtual void ReadSectionValues(const std::string& section, TStringList& strings) const = 0;
  // Neither sets Modified.
  virtual void EraseSection(const std::string& section) = 0;
  virtual void DeleteKey(const std::string& section, const std::string& ident) = 0;
  // Writes the whole content to FileName: Written on success; when writing failed
  // the old file stays as it was and Error says why. Clears Modified either way.
  virtual TCodePageWrite UpdateFile() = 0;

  // True only when the section exists and holds at least one line.
  bool SectionExists(const std::string& section) const;
  // True when a name of the section's lines equals ident ignoring case.
  bool ValueExists(const std::string& section, const std::string& ident) const;

 protected:
  // The two tests above; here through ReadSection, in a descendant through its index.
  virtual bool SectionHasLines(const std::string& section) const;
  virtual bool SectionHasName(const std::string& section, const std::string& ident) const;

  std::string FFileName;
};

struct TIniSections;

class TMemIniFile : public TCustomIniFile {
 public:
  // Reads the file when the name is not empty and the file exists, else starts
  // empty. Throws EWexaError naming the file when an existing file cannot be
  // read. A byte order mark selects UTF-8 or UTF-16; without one the file is
  // CP1252. Damaged text never stops the reading: it becomes U+FFFD.
  explicit TMemIniFile(std::string fileName);
  // A file of that name whose bytes were read already (from what a reader judged): parsed as
  // reading the file would.
  TMemIniFile(std::string fileName, const std::string& bytes);
  ~TMemIniFile() override;

  // The largest settings file that is read.
  static constexpr std::uintmax_t MaxFileBytes = 64u * 1024 * 1024;

  std::string ReadString(const std::string& section, const std::string& ident,
                         const std::string& defaultValue) const override;
  // Appends the section when absent; replaces the key's line in place, or
  // appends ident=value at the end of the section. A key the reading would not give
  // back as written (TTextPlace::Key) is written with "?" for each character it
  // cannot hold there, and UpdateFile's result names it; blanks at its ends, which
  // the reading trims, are left off.
  void WriteString(const std::string& section, const std::string& ident, const std::string& value) override;
  void ReadSection(const std::string& section, TStringList& strings) const override;
  void ReadSections(TStringList& strings) const override;
  void ReadSectionValues(const std::string& section, TStringList& strings) const override;
  void EraseSection(const std::string& section) override;
  void DeleteKey(const std::string& section, const std::string& ident) override;
  // Each section as "[name]", its lines and one empty line, every line ended by
  // CR LF, in CP1252 without byte order mark. A character the code page lacks, and
  // a line break inside a value, become "?": the result names its section and key (the section empty for a
  // line before the first one, the key for a section's own name and a line
  // without "="), for the file does not; and every key written with "?".
  // The file is replaced only once the new one is complete.
  TCodePageWrite UpdateFile() override;

  // Removes all sections.
  void Clear();
  // Adds to list the lines that UpdateFile would write.
  void GetStrings(TStringList& list) const;
  // Replaces the whole content by parsing list as a file.
  void SetStrings(const TStringList& list);
  // Sets the file name and, when reload is true, reads that file (empty when it
  // does not exist).
  void Rename(std::string fileName, bool reload);
  bool CaseSensitive() const;
  void SetCaseSensitive(bool value);

  // Lines hashed into indexes or looked at one by one since the object was made: what
  // the lookups cost. Reading a file and looking up each of its keys once stays within
  // a small multiple of its number of lines.
  std::int64_t LookupWork() const;

 protected:
  bool SectionHasLines(const std::string& section) const override;
  bool SectionHasName(const std::string& section, const std::string& ident) const override;

 private:
  void LoadValues();
  std::unique_ptr<TIniSections> FSections;
};

}  // namespace wexa
