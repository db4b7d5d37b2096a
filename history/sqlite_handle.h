#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace drevik {

// One prepared statement, finalized when it goes out of scope. Binding and reading count
// columns from 0, as people do, not from 1 as sqlite3_bind does.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Prepared() const { return statement_ != nullptr; }
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view text);
  // SQLITE_ROW with a row to read, SQLITE_DONE at the end, or an error code.
  int Step();
  std::int64_t Integer(int column) const;
  bool IsNull(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  int first_ = SQLITE_OK;  // the error that preparing gave
};

// The result code of running sql, statements in order, each to its end.
int Execute(sqlite3* db, const char* sql);

// The database's error now, for a message: SQLite's own words, in English.
std::string ErrorText(sqlite3* db);

}  // namespace drevik
