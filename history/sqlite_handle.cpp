/*
 * Wraps SQLite statements so that a failed prepare can be noticed late. The constructor keeps the
 * error code, Bind then does nothing, and Step returns that code in place of a result. Integer,
 * IsNull and Text read the current row, so they belong after a Step that gave SQLITE_ROW.
 */
#include "history/sqlite_handle.h"

namespace drevik {

Statement::Statement(sqlite3* db, std::string_view sql) {
  first_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
  if (first_ != SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

Statement::~Statement() {
  sqlite3_finalize(statement_);
}

Statement& Statement::Bind(int index, std::int64_t value) {
  if (statement_)
    sqlite3_bind_int64(statement_, index + 1, value);
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before Step.
  if (statement_)
    sqlite3_bind_text(statement_, index + 1, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
  return *this;
}

int Statement::Step() {
  return statement_ ? sqlite3_step(statement_) : first_;
}

std::int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::string Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  // Asked after sqlite3_column_text, which may convert the value: the size is then that of the
  // UTF-8 text.
  const int size = sqlite3_column_bytes(statement_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
              : std::string();
}

int Execute(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string ErrorText(sqlite3* db) {
  return db ? sqlite3_errmsg(db) : "out of memory";
}

}  // namespace drevik
