#include "history/history_db.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "files/file_reason.h"
#include "files/replace_file.h"
#include "files/sentence.h"
#include "history/schema.h"
#include "history/sqlite_handle.h"

namespace drevik {
namespace {

// A writer waits this long for a reader's or another program's lock before it gives up.
constexpr int LockWaitMs = 5000;

// What a database file turned out to be.
struct Inspection {
  enum class Kind { Ours, Empty, Foreign, Damaged, Newer, Unreadable };
  Kind kind = Kind::Damaged;
  std::int32_t version = 0;
  std::string why;  // SQLite's words, for a damaged or unreadable file
};

std::string Quoted(const std::filesystem::path& path) {
  return "\"" + path.filename().string() + "\"";
}

sqlite3* OpenFile(const std::filesystem::path& path, int flags) {
  if ((flags & SQLITE_OPEN_CREATE) != 0) {
    // SQLite would make it readable by all; an empty file is a new database to it, and its
    // journals take the database's permissions.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PrivateFileMode);
    if (fd >= 0)
      ::close(fd);
  }
  sqlite3* db = nullptr;
  // Never through a link: the journal beside a link would not be beside its database.
  sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX, nullptr);
  if (db)
    sqlite3_extended_result_codes(db, 1);
  return db;
}

bool DamagedCode(int rc) {
  const int primary = rc & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// One integer from a pragma or a query; rc tells how it went.
std::int64_t Single(sqlite3* db, const char* sql, int& rc) {
  Statement statement(db, sql);
  rc = statement.Step();
  if (rc != SQLITE_ROW)
    return 0;
  rc = SQLITE_OK;
  return statement.Integer(0);
}

// What the file is; check reads it all through, to find damage inside.
Inspection Inspect(sqlite3* db, bool check) {
  Inspection found;
  int rc = SQLITE_OK;
  const std::int64_t application = Single(db, "PRAGMA application_id", rc);
  const std::int64_t version = rc == SQLITE_OK ? Single(db, "PRAGMA user_version", rc) : 0;
  const std::int64_t objects =
      rc == SQLITE_OK ? Single(db, "SELECT count(*) FROM sqlite_master", rc) : 0;
  if (rc != SQLITE_OK) {
    found.why = ErrorText(db);
    // A lock held elsewhere, or a file we may not read, is no damage.
    found.kind = DamagedCode(rc) ? Inspection::Kind::Damaged : Inspection::Kind::Unreadable;
    return found;
  }
  found.version = static_cast<std::int32_t>(version);
  if (application == 0 && objects == 0 && version == 0) {
    found.kind = Inspection::Kind::Empty;
    return found;
  }
  if (application != HistoryApplicationId) {
    found.kind = Inspection::Kind::Foreign;
    return found;
  }
  if (version > CurrentSchemaVersion()) {
    found.kind = Inspection::Kind::Newer;
    return found;
  }
  if (check) {
    Statement quick(db, "PRAGMA quick_check");
    rc = quick.Step();
    if (rc != SQLITE_ROW || quick.Text(0) != "ok") {
      found.why = rc == SQLITE_ROW ? quick.Text(0) : ErrorText(db);
      return found;
    }
  }
  found.kind = Inspection::Kind::Ours;
  return found;
}

// Takes the database from its version to the current one, in one transaction: a crash on
// the way leaves it as it was.
int Migrate(sqlite3* db, std::int32_t from) {
  if (from >= CurrentSchemaVersion())
    return SQLITE_OK;
  int rc = Execute(db, "BEGIN IMMEDIATE");
  const auto steps = SchemaSteps();
  for (std::size_t step = static_cast<std::size_t>(from); rc == SQLITE_OK && step < steps.size();
       ++step)
    rc = Execute(db, steps[step]);
  const std::string marks = "PRAGMA application_id = " + std::to_string(HistoryApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(CurrentSchemaVersion());
  if (rc == SQLITE_OK)
    rc = Execute(db, marks.c_str());
  if (rc == SQLITE_OK)
    rc = Execute(db, "COMMIT");
  if (rc != SQLITE_OK)
    Execute(db, "ROLLBACK");
  return rc;
}

int PrepareForWriting(sqlite3* db, std::int32_t version) {
  sqlite3_busy_timeout(db, LockWaitMs);
  // A full sync at each commit: the deal written survives a power cut too, and the game
  // does not wait for it, the writer does.
  int rc = Execute(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
  if (rc == SQLITE_OK)
    rc = Migrate(db, version);
  return rc;
}

bool ReadOnlyCode(int rc) {
  const int primary = rc & 0xFF;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// The file and its journals put aside under the aside name, replacing an earlier one.
std::optional<std::string> PutAside(const std::filesystem::path& path) {
  const std::filesystem::path aside = path.parent_path() / HistoryAside;
  if (std::rename(path.c_str(), aside.c_str()) != 0)
    return FileReason(errno);
  const std::string wal = path.string() + "-wal";
  std::rename(wal.c_str(), (aside.string() + "-wal").c_str());
  std::remove((path.string() + "-shm").c_str());
  return std::nullopt;
}

std::string NoHistory(const std::filesystem::path& path, const std::string& why) {
  return Filled(DREVIK_SAY("History",
                           "Историю игр в файле %1 вести нельзя: %2. Игра продолжается без "
                           "записи истории."),
                {Quoted(path), why});
}

std::string NewerText(const std::filesystem::path& path, std::int32_t version) {
  return Filled(DREVIK_SAY("History",
                           "Файл истории игр %1 записан более новой версией программы (версия "
                           "%2, эта знает версии до %3). Он оставлен как есть; игра продолжается "
                           "без записи истории."),
                {Quoted(path), std::to_string(version), std::to_string(CurrentSchemaVersion())});
}

// Why the one file cannot be part of the history, or nothing when it may be or is missing.
std::optional<std::string> RefusedOne(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0)
    return errno == ENOENT ? std::nullopt : std::optional(FileReason(errno));
  if (S_ISLNK(status.st_mode))
    return DREVIK_SAY("History", "это символическая ссылка, а не файл");
  if (!S_ISREG(status.st_mode))
    return NotRegularReason(status.st_mode);
  return std::nullopt;
}

// Why the history at path cannot be used, or nothing when it may be: the database and the
// two files SQLite keeps beside it in WAL mode, which it would write through a link too.
std::optional<std::string> RefusedFile(const std::filesystem::path& path) {
  for (const char* end : {"", "-wal", "-shm"}) {
    const std::filesystem::path file = path.string() + end;
    if (std::optional<std::string> why = RefusedOne(file))
      return *end == 0 ? *why : Quoted(file) + ": " + *why;
  }
  return std::nullopt;
}

}  // namespace

HistoryDb::~HistoryDb() {
  sqlite3_close_v2(db_);
}

std::unique_ptr<HistoryDb> HistoryDb::OpenForWriting(const std::filesystem::path& path,
                                                     HistoryOpening& opening) {
  using Outcome = HistoryOpening::Outcome;
  opening = {};
  if (const std::optional<std::string> why = RefusedFile(path)) {
    opening = {Outcome::Refused, NoHistory(path, *why)};
    return nullptr;
  }
  const auto readOnly = [&] {
    opening = {Outcome::ReadOnly,
               Filled(DREVIK_SAY("History",
                                 "Файл истории игр %1 открыт только для чтения. Игра "
                                 "продолжается без записи истории."),
                      {Quoted(path)})};
    return nullptr;
  };
  if (WriteProtected(path))
    return readOnly();
  constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* db = OpenFile(path, flags);
  Inspection found = Inspect(db, true);
  if (found.kind == Inspection::Kind::Unreadable) {
    sqlite3_close_v2(db);
    opening = {Outcome::Refused, NoHistory(path, found.why)};
    return nullptr;
  }
  if (found.kind == Inspection::Kind::Newer) {
    sqlite3_close_v2(db);
    opening = {Outcome::Refused, NewerText(path, found.version)};
    return nullptr;
  }
  if (found.kind == Inspection::Kind::Damaged || found.kind == Inspection::Kind::Foreign) {
    sqlite3_close_v2(db);
    if (const std::optional<std::string> why = PutAside(path)) {
      opening = {Outcome::Refused, NoHistory(path, *why)};
      return nullptr;
    }
    const std::string what = found.kind == Inspection::Kind::Damaged
                                 ? Filled(DREVIK_SAY("History", "поврежден (%1)"), {found.why})
                                 : DREVIK_SAY("History", "записан не этой программой");
    opening = {Outcome::Fresh,
               Filled(DREVIK_SAY("History",
                                 "Файл истории игр %1 %2. Он отложен под именем %3, история "
                                 "игр начата заново."),
                      {Quoted(path), what, std::string("\"") + HistoryAside + "\""})};
    db = OpenFile(path, flags);
    found = {.kind = Inspection::Kind::Empty};
  }
  const int rc = PrepareForWriting(db, found.kind == Inspection::Kind::Ours ? found.version : 0);
  if (rc != SQLITE_OK) {
    const std::string why = ErrorText(db);
    sqlite3_close_v2(db);
    if (ReadOnlyCode(rc))
      return readOnly();
    opening = {Outcome::Refused, NoHistory(path, why)};
    return nullptr;
  }
  return std::unique_ptr<HistoryDb>(new HistoryDb(db));
}

std::unique_ptr<HistoryDb> HistoryDb::OpenForReading(const std::filesystem::path& path,
                                                     std::string& why) {
  if (const std::optional<std::string> refused = RefusedFile(path)) {
    why = *refused;
    return nullptr;
  }
  struct stat status {};
  const bool missing = ::lstat(path.c_str(), &status) != 0;
  sqlite3* db =
      missing ? OpenFile(":memory:", SQLITE_OPEN_READWRITE) : OpenFile(path, SQLITE_OPEN_READONLY);
  sqlite3_busy_timeout(db, LockWaitMs);
  const Inspection found =
      missing ? Inspection{.kind = Inspection::Kind::Empty} : Inspect(db, false);
  switch (found.kind) {
    case Inspection::Kind::Ours:
      if (found.version == CurrentSchemaVersion())
        return std::unique_ptr<HistoryDb>(new HistoryDb(db));
      why = DREVIK_SAY("History", "он еще не обновлен до этой версии программы");
      break;
    case Inspection::Kind::Empty:
      // Nothing written yet: an empty history of the current layout, in memory.
      sqlite3_close_v2(db);
      db = OpenFile(":memory:", SQLITE_OPEN_READWRITE);
      if (Migrate(db, 0) == SQLITE_OK)
        return std::unique_ptr<HistoryDb>(new HistoryDb(db));
      why = ErrorText(db);
      break;
    case Inspection::Kind::Foreign:
      why = DREVIK_SAY("History", "он записан не этой программой");
      break;
    case Inspection::Kind::Newer:
      why = DREVIK_SAY("History", "он записан более новой версией программы");
      break;
    case Inspection::Kind::Damaged:
    case Inspection::Kind::Unreadable:
      why = found.why;
      break;
  }
  sqlite3_close_v2(db);
  return nullptr;
}

}  // namespace drevik
