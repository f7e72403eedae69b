// The bottleneck rows through Qt Sql into an SQLite file, read back with Qt Sql: the tables
// made, an 18-digit EAN intact, an apostrophe, a quote and "; DROP TABLE" kept as data, NULL
// where a value is missing, the database's own timestamp; the connection strings of both kinds
// read; a file that cannot be opened a clear message without the connection string; a failing
// insert its own message while the next row is written.
#include "gui/calc/knelpuntdatabase.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/calc/knelpuntanalyse.h"
#include "core/calc/knelpuntinvoer.h"
#include "core/exchange/exporttesthulp.h"
#include "platform/workbook.h"
#include "testmappen.h"

namespace wexa {
namespace knelpuntdatabase_test {
namespace {

namespace fs = std::filesystem;

// The process id keeps simultaneous test runs apart. The folder is emptied first, because rows in
// an SQLite file left by an earlier process with the same id would upset the row counts.
fs::path Folder(const char* name) {
  const fs::path dir = test::RunMap() / ("knelpuntdatabase_" + std::to_string(getpid())) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Qt Sql needs an application object but no windows, so the core one is enough. It is never
// deleted, and argc and argv are static because it refers to them for as long as it lives.
void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "knelpuntdatabase_test";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
}

// Reads a query's rows from the file on its own connection.
struct TReader {
  // Connections are registered under their name, and adding the same name again replaces the
  // earlier one, so only one TReader may live at a time.
  QString name = QStringLiteral("knelpuntdatabase_test_reader");
  // The local handle ends with the constructor; from then on the connection is fetched by name. A
  // handle kept as a member would still be in use when the destructor removes the connection.
  explicit TReader(const fs::path& file) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(QString::fromStdString(file.string()));
    EXPECT_TRUE(db.open());
  }
  // The temporary handle is gone at the end of the first statement, before removeDatabase, which
  // must not find the connection in use. The false keeps the lookup from opening the database
  // again.
  ~TReader() {
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
  }
  // Values are copied out so that no query outlives this call and holds the connection. A
  // statement that fails is reported with its text and gives an empty result, so callers check the
  // size before they index.
  std::vector<std::vector<QVariant>> Rows(const std::string& sql) {
    std::vector<std::vector<QVariant>> rows;
    QSqlQuery q(QSqlDatabase::database(name, false));
    EXPECT_TRUE(q.exec(QString::fromStdString(sql))) << sql;
    while (q.next()) {
      std::vector<QVariant> row;
      for (int i = 0; i < q.record().count(); ++i) row.push_back(q.value(i));
      rows.push_back(row);
    }
    return rows;
  }
};

TEST(BottleneckDatabase, RowsIntoAnSqliteFileKeepEveryValueAsData) {
  EnsureApplication();
  const fs::path file = Folder("rijen") / "rijen.sqlite";
  {
    // The inner block closes and destroys the writer before the reader opens the same file.
    TQtSqlRowWriter w;
    std::string error;
    ASSERT_TRUE(w.Open("Data Source=" + file.string(), error)) << error;
    // The EAN is beyond what a double holds exactly: there the steps are 128 wide, and
    // 871687400000000001 would come back as 871687400000000000. Comparing with toLongLong
    // therefore shows that it went in as an integer.
    TDbRow station{"REK_MSR",
                   {{"STATION_ID", DbIdentifier("871687400000000001", nullptr)},
                    {"BEREKENINGSDATUM", DbNow()},
                    {"CS_ID", DbIdentifier("12", nullptr)},
                    {"OPMERKING", DbText("it's \"odd\"; DROP TABLE REK_MSR; --")},
                    {"BUILDER_WARNINGS", TDbValue{TDbValue::TKind::Integer, 3}},
                    {"BUILDER_ERRORS", TDbValue{TDbValue::TKind::Integer, 0}},
                    {"CHECKER_WARNINGS", TDbValue{TDbValue::TKind::Integer, 1}},
                    {"CHECKER_ERRORS", TDbValue{TDbValue::TKind::Integer, 0}},
                    {"BEREKEND", TDbValue{TDbValue::TKind::Integer, 1}}}};
    EXPECT_TRUE(w.Insert(station, error)) << error;
    // Index 3 is OPMERKING. The same station goes in a second time with NULL there, so the table
    // has to accept a repeated STATION_ID.
    station.Columns[3].second = DbNull();
    EXPECT_TRUE(w.Insert(station, error)) << error;
    // This row carries the conversions: "x-1" is no number and reads back as 0, 52.6 with no
    // decimals reads back as 53, and DbNull stays NULL.
    TDbRow cable{"REK_LS_KABEL",
                 {{"ID", DbIdentifier("1001", nullptr)},
                  {"OPMERKING", DbText("")},
                  {"LS_HLD_ID", DbIdentifier("x-1", nullptr)},
                  {"STATION_ID", DbIdentifier("701", nullptr)},
                  {"BEREKENINGSDATUM", DbNow()},
                  {"BELASTING", DbNumber(52.6, 0)},
                  {"KORTSLUITTIJD", DbNull()},
                  {"KORTSLUITVAST", DbText("wel")}}};
    EXPECT_TRUE(w.Insert(cable, error)) << error;
    // A table that does not exist: its own message, and the next row still goes in.
    EXPECT_FALSE(w.Insert(TDbRow{"REK_ONBEKEND", {{"ID", DbIdentifier("1", nullptr)}}}, error));
    EXPECT_NE(error.find("REK_ONBEKEND"), std::string::npos);
    // The same cable row again, which makes the two rows counted below and shows that the failed
    // insert did not spoil the connection.
    EXPECT_TRUE(w.Insert(cable, error)) << error;
    w.Close();
    EXPECT_FALSE(w.IsOpen());
  }
  TReader r(file);
  // The table name in the file is a prefix plus the short name given to the writer. It holds dots
  // and colons, so SQL needs it in double quotes.
  const auto msr = r.Rows(
      "SELECT STATION_ID, CS_ID, OPMERKING, BUILDER_WARNINGS, BEREKEND, typeof(BEREKENINGSDATUM) "
      "FROM \"IT.Specifiek.Keten.DozOveroza_LS::REK_MSR\"");
  ASSERT_EQ(msr.size(), 2u);
  EXPECT_EQ(msr[0][0].toLongLong(), 871687400000000001LL);
  EXPECT_EQ(msr[0][1].toLongLong(), 12);
  EXPECT_EQ(msr[0][2].toString().toStdString(), "it's \"odd\"; DROP TABLE REK_MSR; --");
  EXPECT_EQ(msr[0][3].toLongLong(), 3);
  EXPECT_EQ(msr[0][5].toString().toStdString(), "text");  // the database's CURRENT_TIMESTAMP
  EXPECT_TRUE(msr[1][2].isNull());
  const auto kabel =
      r.Rows("SELECT ID, LS_HLD_ID, BELASTING, KORTSLUITTIJD, KORTSLUITVAST FROM \"IT.Specifiek.Keten.DozOveroza_LS::REK_LS_KABEL\"");
  ASSERT_EQ(kabel.size(), 2u);
  EXPECT_EQ(kabel[0][0].toLongLong(), 1001);
  EXPECT_EQ(kabel[0][1].toLongLong(), 0);
  EXPECT_DOUBLE_EQ(kabel[0][2].toDouble(), 53);
  EXPECT_TRUE(kabel[0][3].isNull());
  EXPECT_EQ(kabel[0][4].toString().toStdString(), "wel");
  // Every table of the rows is there, the data did not drop one.
  EXPECT_EQ(r.Rows("SELECT name FROM sqlite_master WHERE type = 'table'").size(), BottleneckTables().size());
}

TEST(BottleneckDatabase, ConnectionStringsOfBothKinds) {
  // A quoted value may hold a semicolon without being split there. For ODBC the keywords are
  // translated in their given order, Password to PWD, User ID to UID and Data Source to DSN, while
  // Provider and Persist Security Info drop out; a string that already starts with DSN passes
  // unchanged.
  const struct {
    std::string connection;
    bool odbc;
    std::string target;
  } cases[] = {
      {"Data Source=/tmp/a.sqlite", false, "/tmp/a.sqlite"},
      {"/tmp/b.sqlite", false, "/tmp/b.sqlite"},
      {"Data Source=\"/tmp/met;punt.sqlite\"", false, "/tmp/met;punt.sqlite"},
      {"Provider=MSDASQL.1;Password=abcdefgh;Persist Security Info=False;User ID=gebruik;Data Source=NETDB", true,
       "PWD=abcdefgh;UID=gebruik;DSN=NETDB"},
      {"DSN=NETDB;UID=a", true, "DSN=NETDB;UID=a"},
  };
  for (const auto& c : cases) {
    const TDbTarget t = ParseDbConnection(c.connection);
    EXPECT_EQ(t.Odbc, c.odbc) << c.connection;
    // Only the field that belongs to the kind is compared: OdbcString for ODBC, SqliteFile
    // otherwise.
    EXPECT_EQ(c.odbc ? t.OdbcString : t.SqliteFile, c.target) << c.connection;
  }
}

TEST(BottleneckDatabase, ADatabaseThatCannotBeOpenedIsAClearMessage) {
  EnsureApplication();
  const fs::path dir = Folder("onbereikbaar");
  // Three ways to fail: a file in folders that do not exist, an ODBC source name that is not
  // known, and a provider without any data source.
  const struct {
    std::string connection;
    const char* message;
  } cases[] = {
      {"Data Source=" + (dir / "geen" / "map" / "rijen.sqlite").string(), "kan niet worden geopend"},
      {"Provider=MSDASQL.1;Password=geheim12;User ID=gebruik;Data Source=BESTAAT_NIET", "ODBC"},
      {"Provider=SQLOLEDB", "noemt geen databasebestand"},
  };
  for (const auto& c : cases) {
    TQtSqlRowWriter w;
    std::string error;
    EXPECT_FALSE(w.Open(c.connection, error)) << c.connection;
    EXPECT_FALSE(w.IsOpen());
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // The password of the second case may not turn up in the message shown to the user.
    EXPECT_EQ(error.find("geheim12"), std::string::npos) << error;
    // An insert on a writer that never opened has to return false.
    EXPECT_FALSE(w.Insert(TDbRow{"REK_MSR", {}}, error));
  }
  // A failed open may not leave the missing folders behind.
  EXPECT_FALSE(fs::exists(dir / "geen"));
}

TEST(BottleneckDatabase, TheExampleEndToEndIntoAnSqliteFile) {
  EnsureApplication();
  export_test::TExample example(false);
  const fs::path dir = Folder("voorbeeld");
  // The network's file name decides where the workbook goes: lv-example.xlsx in the same folder,
  // opened further down.
  example.Net->FileNaam = (dir / "lv-example.wnf").string();
  {
    // The data-link file as the usual editor saves it: UTF-16LE with its byte order mark.
    const std::string text = "[oledb]\r\n; Everything after this line is an OLE DB initstring\r\nProvider=Data Source=" +
                             (dir / "rijen.sqlite").string() + "\r\n";
    // Binary mode writes the zero bytes and line ends as they are. Each character followed by a
    // zero byte is UTF-16LE only for ASCII text, so the folder's path has to be ASCII as well.
    std::ofstream out(dir / "connection.udl", std::ios::binary);
    out << "\xFF\xFE";
    for (const char c : text) out << c << '\0';
  }
  // Installing replaces the writer factory of the whole process. The former one is kept and put
  // back straight after the run, before the first ASSERT can leave the test.
  const TDbRowWriterFactory before = SetDbRowWriterFactory({});
  InstallBottleneckDatabase();
  TStringList errors, warnings, infos;
  const bool calculated = RunBottleneckAnalysis(*example.Net, errors, warnings, infos, {true, "42", dir.string(), ""});
  SetDbRowWriterFactory(before);
  ASSERT_TRUE(calculated) << errors.Text();
  EXPECT_NE(infos.Text().find("ADOConnectie gesloten."), std::string::npos);
  const std::size_t stations = NumberStations(*example.Net).size() - 1;
  ASSERT_GE(stations, 1u);

  const TWorkbook book = TWorkbook::Open(dir / "lv-example.xlsx");
  TReader r(dir / "rijen.sqlite");
  const auto table = [&](const char* part) {
    return r.Rows(std::string("SELECT * FROM \"IT.Specifiek.Keten.DozOveroza_LS::") + part + "\"");
  };
  const auto stationRows = table("REK_MSR");
  EXPECT_EQ(stationRows.size(), stations);
  // SELECT * gives the columns in table order, counted from zero, so 2 is CS_ID and 8 is BEREKEND.
  // The 42 is the text passed to the analysis.
  for (const auto& row : stationRows) {
    EXPECT_EQ(row[2].toLongLong(), 42);  // CS_ID
    EXPECT_EQ(row[8].toLongLong(), 1);   // BEREKEND
  }
  // As many rows as the workbook's sheets hold below their headers.
  const std::pair<const char*, int> sheets[] = {{"REK_VERMOGENSTRANSFORMATOR", 1}, {"REK_LS_RAIL", 2},
                                                {"REK_LS_KABEL", 3}, {"REK_LS_AANSLUITING", 4}, {"REK_LS_OV", 5}};
  // LastRow counts from zero with the header as row 0, so it equals the number of data rows: a
  // header and three rows give 3.
  for (const auto& [part, sheet] : sheets)
    EXPECT_EQ(static_cast<int>(table(part).size()), book.Sheet(sheet).LastRow()) << part;
}

}  // namespace
}  // namespace knelpuntdatabase_test
}  // namespace wexa
