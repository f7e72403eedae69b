// The bottleneck analysis' rows through Qt Sql. The connection string of the data-link file
// chooses the database: an ODBC data source (an OLE DB string for the ODBC provider, or one
// that names a DSN or driver) goes through the ODBC driver; anything else names an SQLite file
// ("Data Source=<file>" or the bare path), which is attached as the schema the tables live in
// and gets the tables when they are missing. Every value is a bound parameter; the timestamp
// is the database's own. No message carries the connection string.
#pragma once

#include <memory>
#include <string>

#include <QtCore/QString>

#include "core/calc/knelpuntrijen.h"

namespace wexa {

class TQtSqlRowWriter final : public TDbRowWriter {
 public:
  TQtSqlRowWriter();
  ~TQtSqlRowWriter() override;
  TQtSqlRowWriter(const TQtSqlRowWriter&) = delete;
  TQtSqlRowWriter& operator=(const TQtSqlRowWriter&) = delete;

  bool Open(const std::string& connection, std::string& error) override;
  bool Insert(const TDbRow& row, std::string& error) override;
  void Close() override;
  bool IsOpen() const { return open_; }

 private:
  bool OpenSqlite(const std::string& file, std::string& error);
  bool OpenOdbc(const std::string& odbc, std::string& error);
  QString name_;  // the Qt connection's own name
  bool open_ = false;
};

// How a connection string is read: the ODBC string to hand to the driver, or the SQLite file.
struct TDbTarget {
  bool Odbc = false;
  std::string OdbcString;
  std::string SqliteFile;
};
TDbTarget ParseDbConnection(const std::string& connection);

// Makes the Qt Sql writer the one the bottleneck analysis uses (once at start-up).
void InstallBottleneckDatabase();

}  // namespace wexa
