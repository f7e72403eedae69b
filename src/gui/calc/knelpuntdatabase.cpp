/*
 * Writes bottleneck rows to a database through Qt Sql, either a SQLite file or an ODBC source,
 * depending on the connection string. Open parses the string and sets up a Qt connection under a
 * name belonging to this writer; Insert then looks that connection up by name for each row, and
 * Close removes it. The flag open_ guards this order: Insert refuses while it is false, and a
 * failed opening leaves no connection registered. Table names and column kinds come from the
 * shared layout in BottleneckTables.
 */
#include "gui/calc/knelpuntdatabase.h"

#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <atomic>
#include <utility>
#include <vector>

#include "core/model/texthelpers.h"
#include "gui/qtekst.h"
#include "platform/utf8.h"

namespace wexa {

namespace knelpuntdatabase_detail {

// The key=value pairs of a connection string; a value may stand between double quotes (which
// may hold semicolons; a doubled quote is one quote).
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& s) {
  // Walks through the string one piece at a time, with i at the start of the next piece. Keys keep
  // their case and order, and duplicates are kept.
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t eq = s.find('=', i);
    const std::size_t semi = s.find(';', i);
    // A piece without an equals sign before its semicolon is skipped: in "abc;DSN=x" the semicolon
    // at 3 comes before the equals sign at 7, so reading goes on at 4.
    if (eq == std::string::npos || (semi != std::string::npos && semi < eq)) {
      i = semi == std::string::npos ? s.size() : semi + 1;
      continue;
    }
    std::string key = Trim(s.substr(i, eq - i));
    std::size_t j = eq + 1;
    while (j < s.size() && s[j] == ' ') ++j;
    std::string value;
    // Single quotes work like double ones. Within quotes only the same quote character ends the
    // value, and blanks are kept.
    if (j < s.size() && (s[j] == '"' || s[j] == '\'')) {
      const char quote = s[j++];
      for (; j < s.size(); ++j) {
        if (s[j] == quote) {
          if (j + 1 < s.size() && s[j + 1] == quote) {
            value += quote;
            ++j;
            continue;
          }
          ++j;
          break;
        }
        value += s[j];
      }
      // Whatever stands between the closing quote and the next semicolon is dropped.
      const std::size_t end = s.find(';', j);
      i = end == std::string::npos ? s.size() : end + 1;
    } else {
      const std::size_t end = s.find(';', j);
      value = Trim(s.substr(j, end == std::string::npos ? std::string::npos : end - j));
      i = end == std::string::npos ? s.size() : end + 1;
    }
    if (!key.empty()) pairs.emplace_back(std::move(key), std::move(value));
  }
  return pairs;
}

// A semicolon would end the value in an ODBC string, so "a;b" is written as "{a;b}".
std::string OdbcValue(const std::string& v) {
  return v.find_first_of(";{}") == std::string::npos ? v : "{" + v + "}";
}

// Shared by all writers in the process. Every writer takes its own number, also when several
// threads create one, because Qt replaces a connection when its name is used again.
std::atomic<int> counter{0};

// The value's own kind decides; layoutKind matters only for a value without content. Insert
// handles Now itself, so that kind does not arrive here.
QVariant Bound(const TDbValue& v, TDbValue::TKind layoutKind) {
  using K = TDbValue::TKind;
  switch (v.Kind) {
    case K::Integer: return QVariant(static_cast<qlonglong>(v.Integer));
    case K::Number: return QVariant(v.Number);
    case K::Text: return QVariant(QS(v.Text));
    default: break;
  }
  // A typed NULL, so that every driver knows the parameter's kind.
  switch (layoutKind) {
    case K::Integer: return QVariant(QMetaType::fromType<qlonglong>());
    case K::Number: return QVariant(QMetaType::fromType<double>());
    default: return QVariant(QMetaType::fromType<QString>());
  }
}

// Gives nullptr for a table outside the layout; Insert then treats its columns as text.
const TDbTableLayout* Layout(const std::string& table) {
  for (const TDbTableLayout& t : BottleneckTables())
    if (t.Table == table) return &t;
  return nullptr;
}

std::string Qualified(const std::string& table) { return std::string(BottleneckSchema) + "." + BottleneckTableName(table); }

std::string DriverText(const QSqlError& e) {
  const QString t = e.text().trimmed();
  return t.isEmpty() ? std::string("onbekende fout") : t.toStdString();
}

}  // namespace knelpuntdatabase_detail

// The string means ODBC when it has a DSN or DRIVER key or a provider starting with MSDASQL;
// otherwise it means a SQLite file. Keys are compared without regard to case.
TDbTarget ParseDbConnection(const std::string& connection) {
  using namespace knelpuntdatabase_detail;
  const auto pairs = Pairs(connection);
  TDbTarget target;
  std::string dataSource;
  bool odbc = false;
  for (const auto& [key, value] : pairs) {
    const std::string k = UpperCaseText(key);
    if (k == "PROVIDER" && UpperCaseText(value).starts_with("MSDASQL")) odbc = true;
    if (k == "DSN" || k == "DRIVER") odbc = true;
    if (k == "DATA SOURCE") dataSource = value;
  }
  if (!odbc) {
    // Without any key=value pair the whole string is the file name, so both "net.db" and "Data
    // Source=net.db" give net.db.
    target.SqliteFile = pairs.empty() ? Trim(connection) : dataSource;
    return target;
  }
  target.Odbc = true;
  std::string out;
  const auto add = [&](const std::string& key, const std::string& value) {
    if (!out.empty()) out += ';';
    out += key + "=" + OdbcValue(value);
  };
  // Translates OLE DB keywords into ODBC ones: "Provider=MSDASQL;Data Source=net;User ID=u"
  // becomes "DSN=net;UID=u". Unknown keys pass through unchanged.
  for (const auto& [key, value] : pairs) {
    const std::string k = UpperCaseText(key);
    if (k == "PROVIDER" || k == "PERSIST SECURITY INFO") continue;
    // Extended Properties holds a list of pairs itself, so it is appended as it is; through add
    // its semicolons would put it between braces as one value.
    if (k == "DATA SOURCE") add("DSN", value);
    else if (k == "USER ID") add("UID", value);
    else if (k == "PASSWORD") add("PWD", value);
    else if (k == "INITIAL CATALOG") add("DATABASE", value);
    else if (k == "EXTENDED PROPERTIES") out += (out.empty() ? "" : ";") + value;
    else add(key, value);
  }
  target.OdbcString = out;
  return target;
}

TQtSqlRowWriter::TQtSqlRowWriter()
    : name_(QStringLiteral("wexa-knelpunten-%1").arg(knelpuntdatabase_detail::counter.fetch_add(1))) {}

TQtSqlRowWriter::~TQtSqlRowWriter() { Close(); }

// Closes an earlier connection first, so a writer can be opened again with another target.
bool TQtSqlRowWriter::Open(const std::string& connection, std::string& error) {
  Close();
  const TDbTarget target = ParseDbConnection(connection);
  if (target.Odbc) return OpenOdbc(target.OdbcString, error);
  // SQLite would accept an empty name and attach a temporary database, whose rows vanish on
  // closing.
  if (Trim(target.SqliteFile).empty()) {
    error = "De verbinding noemt geen databasebestand.";
    return false;
  }
  return OpenSqlite(target.SqliteFile, error);
}

// The main database is an empty one in memory and the file is attached under the schema name. That
// way the same schema-qualified table names serve SQLite and ODBC.
bool TQtSqlRowWriter::OpenSqlite(const std::string& file, std::string& error) {
  using namespace knelpuntdatabase_detail;
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
    error = "Het SQLite-stuurprogramma van Qt Sql ontbreekt.";
    return false;
  }
  {
    // The handle and the queries live in this inner block because removeDatabase below expects
    // that nothing uses the connection any more.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open()) {
      error = "De database kan niet worden geopend: " + DriverText(db.lastError());
    } else {
      // The file is attached read-write only when it exists or can be made; the name is a
      // bound parameter, never part of the statement.
      QSqlQuery attach(db);
      attach.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + QString::fromLatin1(BottleneckSchema));
      attach.addBindValue(QS(file));
      if (!attach.exec()) {
        error = "Het databasebestand kan niet worden geopend: " + DriverText(attach.lastError());
      } else {
        // Set before the tables are made and taken back if one of them fails, so that the cleanup
        // below closes and removes the connection.
        open_ = true;
        for (const TDbTableLayout& t : BottleneckTables()) {
          // Existing tables keep their rows and columns; only missing ones are created.
          std::string sql = "CREATE TABLE IF NOT EXISTS " + Qualified(t.Table) + " (";
          for (std::size_t i = 0; i < t.Columns.size(); ++i) {
            const auto kind = t.Columns[i].second;
            sql += (i > 0 ? ", \"" : "\"") + t.Columns[i].first + "\" " +
                   (kind == TDbValue::TKind::Integer  ? "INTEGER"
                    : kind == TDbValue::TKind::Number ? "REAL"
                    : kind == TDbValue::TKind::Now    ? "TIMESTAMP"
                                                      : "TEXT");
          }
          QSqlQuery create(db);
          if (!create.exec(QS(sql + ")"))) {
            error = "De tabellen kunnen niet worden aangemaakt: " + DriverText(create.lastError());
            open_ = false;
            break;
          }
        }
      }
    }
    if (!open_) db.close();
  }
  if (!open_) QSqlDatabase::removeDatabase(name_);
  return open_;
}

// Unlike the SQLite path this creates no tables, so the data source must already have them.
bool TQtSqlRowWriter::OpenOdbc(const std::string& odbc, std::string& error) {
  using namespace knelpuntdatabase_detail;
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
    error = "Het ODBC-stuurprogramma van Qt Sql ontbreekt.";
    return false;
  }
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
    db.setDatabaseName(QS(odbc));
    open_ = db.open();
    // The driver's text may repeat the connection string; the message names only the failure.
    if (!open_) error = "De ODBC-gegevensbron kan niet worden geopend (" + db.lastError().nativeErrorCode().toStdString() + ").";
    if (!open_) db.close();
  }
  if (!open_) QSqlDatabase::removeDatabase(name_);
  return open_;
}

// Builds one INSERT with a placeholder per value. A failure returns false with the table name in
// front of the message, and the connection stays open for further rows.
bool TQtSqlRowWriter::Insert(const TDbRow& row, std::string& error) {
  using namespace knelpuntdatabase_detail;
  if (!open_) {
    error = row.Table + ": de database is niet geopend.";
    return false;
  }
  const TDbTableLayout* layout = Layout(row.Table);
  std::string columns, values;
  std::vector<QVariant> bound;
  for (const auto& [column, value] : row.Columns) {
    TDbValue::TKind kind = TDbValue::TKind::Text;
    if (layout != nullptr)
      for (const auto& [c, k] : layout->Columns)
        if (c == column) kind = k;
    columns += (columns.empty() ? "\"" : ", \"") + column + "\"";
    // The database fills in the time itself, so this column gets no placeholder and no bound
    // value: with Now as the second of three columns the list is "?, CURRENT_TIMESTAMP, ?" with
    // two values bound, in column order.
    if (value.Kind == TDbValue::TKind::Now) {
      values += values.empty() ? "CURRENT_TIMESTAMP" : ", CURRENT_TIMESTAMP";
    } else {
      values += values.empty() ? "?" : ", ?";
      bound.push_back(Bound(value, kind));
    }
  }
  // The false keeps Qt from opening the connection as a side effect of looking it up.
  QSqlDatabase db = QSqlDatabase::database(name_, false);
  QSqlQuery q(db);
  if (!q.prepare(QS("INSERT INTO " + Qualified(row.Table) + " (" + columns + ") VALUES (" + values + ")"))) {
    error = row.Table + ": " + DriverText(q.lastError());
    return false;
  }
  for (const QVariant& v : bound) q.addBindValue(v);
  if (!q.exec()) {
    error = row.Table + ": " + DriverText(q.lastError());
    return false;
  }
  return true;
}

// Does nothing when not open, so Open and the destructor can call it at any time. The inner block
// releases the handle before the connection is removed.
void TQtSqlRowWriter::Close() {
  if (!open_) return;
  {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(name_);
  open_ = false;
}

// Registers a factory that makes a new, still unopened writer at each call, so the core can write
// rows without depending on Qt Sql.
void InstallBottleneckDatabase() {
  SetDbRowWriterFactory([] { return std::make_unique<TQtSqlRowWriter>(); });
}

}  // namespace wexa
