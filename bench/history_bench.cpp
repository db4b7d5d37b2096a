// A member's history of 10,000 games, each a copy of one real game played on the game core
// with its times moved on: reading and counting it (the statistics window's worker), the
// window opening over it (what the player waits for) and until it shows the count, and one
// deal written (what the writer's thread takes per deal).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <filesystem>
#include <random>

#include "game/flow/flow.h"
#include "history/history_db.h"
#include "history/history_event.h"
#include "history/history_load.h"
#include "history/statistics_window.h"
#include "tests/game/random_deals.h"

namespace drevik {
namespace {

constexpr int Games = 10'000;
constexpr char Member[] = "Бенч";

// Records every finished deal and game of one whole game.
struct Keeper : EventSink {
  std::vector<HistoryRecord> records;
  std::int64_t when = 1'700'000'000;
  void Happened(const Event& e, const GameState& now) override {
    if (std::optional<HistoryRecord> record = HistoryRecordOf(e, now, when += 60))
      records.push_back(std::move(*record));
  }
};

std::vector<HistoryRecord> OneGame() {
  GameState g;
  g.Rules = IntToRules(DefaultRules | 1 << RuleGoldenRound);
  g.Chance = Random(3);
  g.Player.Name.Length = static_cast<std::uint8_t>(4);
  const char name[] = "\xc1\xe5\xed\xf7";  // "Бенч" in code page 1251
  std::copy_n(name, 4, g.Player.Name.Chars.begin());
  std::mt19937 rng(3);
  Keeper keeper;
  Apply(g, Human, Decision::NewGame(), &keeper);
  while (keeper.records.empty() || !std::holds_alternative<GameRecord>(keeper.records.back())) {
    Apply(g, Human, Decision::Deal(), &keeper);
    while (g.Waiting != Wait::Deal)
      Apply(g, Human, test::RandomDecision(g, rng), &keeper);
  }
  return keeper.records;
}

void Sql(sqlite3* db, const std::string& sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db));
}

// The history file, made once per run.
const std::filesystem::path& History() {
  static const std::filesystem::path path = [] {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("drevik-history-bench-" + std::to_string(::getpid()) + ".db");
    {
      HistoryOpening opening;
      auto db = HistoryDb::OpenForWriting(file, opening);
      for (const HistoryRecord& record : OneGame()) {
        if (const auto* deal = std::get_if<DealRecord>(&record))
          db->AddDeal(*deal);
        else
          db->AddGame(std::get<GameRecord>(record));
      }
    }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    Sql(db,
        "BEGIN; CREATE TEMP TABLE game AS SELECT * FROM games; "
        "CREATE TEMP TABLE deal AS SELECT * FROM deals");
    for (int g = 1; g < Games; ++g) {
      Sql(db,
          "UPDATE game SET id = NULL, started = started + 86400, finished = finished + 86400; "
          "INSERT INTO games SELECT * FROM game; "
          "UPDATE deal SET id = NULL, game = last_insert_rowid(), at = at + 86400; "
          "INSERT INTO deals SELECT * FROM deal");
    }
    Sql(db, "COMMIT");
    sqlite3_close(db);
    return file;
  }();
  return path;
}

void LoadAndCount(benchmark::State& state) {
  History();
  std::size_t deals = 0;
  for (auto _ : state) {
    const LoadedHistory loaded = LoadHistory(History(), Member, {});
    deals = static_cast<std::size_t>(loaded.Counted.Deals);
    benchmark::DoNotOptimize(loaded.Counted.Deals);
  }
  state.counters["games"] = Games;
  state.counters["deals"] = static_cast<double>(deals);
}
BENCHMARK(LoadAndCount)->Unit(benchmark::kMillisecond);

// From the menu's command to the window on the screen: the count comes later.
void WindowOpens(benchmark::State& state) {
  History();
  for (auto _ : state) {
    StatisticsWindow window(History());
    window.Open(Member);
    state.PauseTiming();
    QEventLoop wait;
    QObject::connect(&window, &StatisticsWindow::shown, &wait, &QEventLoop::quit);
    wait.exec();
    state.ResumeTiming();
  }
}
BENCHMARK(WindowOpens)->Unit(benchmark::kMillisecond);

// From the menu's command to the count and both charts shown.
void WindowShowsTheCount(benchmark::State& state) {
  History();
  for (auto _ : state) {
    StatisticsWindow window(History());
    QEventLoop wait;
    QObject::connect(&window, &StatisticsWindow::shown, &wait, &QEventLoop::quit);
    window.Open(Member);
    wait.exec();
  }
}
BENCHMARK(WindowShowsTheCount)->Unit(benchmark::kMillisecond);

// One deal's transaction, synced to the disk, on a history of 10,000 games.
void DealWritten(benchmark::State& state) {
  const std::filesystem::path copy = History().string() + ".write";
  std::filesystem::copy_file(History(), copy, std::filesystem::copy_options::overwrite_existing);
  HistoryOpening opening;
  auto db = HistoryDb::OpenForWriting(copy, opening);
  DealRecord deal = std::get<DealRecord>(OneGame().front());
  deal.Member = "Другой";
  for (auto _ : state) {
    ++deal.SheetRows;
    if (db->AddDeal(deal))
      state.SkipWithError("not written");
  }
  db.reset();
  for (const char* end : {"", "-wal", "-shm"})
    std::filesystem::remove(copy.string() + end);
}
BENCHMARK(DealWritten)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drevik

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* end : {"", "-wal", "-shm"})
    std::filesystem::remove(drevik::History().string() + end);
  return 0;
}
