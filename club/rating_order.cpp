// How the exchange procedure orders equal ratings, without running it.
//
// Pass i of the procedure leaves position i for good. It holds r[i] "in hand" and walks
// from the end towards i, swapping whenever it meets a greater rating, so each member
// it picks up is put down where it met the next greater one. Take one rating V: let A
// be the positions holding at least V and B those holding more. Pass i takes position
// i out of a set S (S = A or B) when i is in S, and S's greatest position otherwise;
// so a position below |S| leaves at its own pass and the others leave from the top.
// The members rated exactly V move only when a pass picks one up, which happens at
// the ends of their row:
//  - pass i at a member rated V (i < |B|) carries it to B's greatest position;
//  - pass i below V (i not in A) carries the member at A's greatest position, when
//    that holds V, to B's greatest position.
// Ordered by position, the members rated V above B's greatest position (the "run")
// only rotate or gain members at their front, and the others keep their places until
// that greatest position falls below them. After pass |B| - 1 every member left is
// rated V; the passes up to |A| - 1 take the one at their own position, or else the
// last one.
#include "club/rating_order.h"

#include <algorithm>
#include <numeric>

namespace drevik {
namespace {

// How many of the positions 0..n-1 are marked, and where the k-th unmarked one is:
// a Fenwick tree.
class MarkedPositions {
 public:
  explicit MarkedPositions(std::size_t n) : tree_(n + 1, 0) {}

  void Mark(std::size_t position) {
    for (std::size_t i = position + 1; i < tree_.size(); i += i & (~i + 1)) {
      ++tree_[i];
    }
  }

  // Marked positions below end.
  std::size_t CountBelow(std::size_t end) const {
    std::size_t count = 0;
    for (std::size_t i = end; i > 0; i -= i & (~i + 1)) {
      count += tree_[i];
    }
    return count;
  }

  // The k-th (from 1) unmarked position; there must be one.
  std::size_t UnmarkedAt(std::size_t k) const {
    std::size_t position = 0;
    std::size_t step = 1;
    while (step * 2 < tree_.size()) {
      step *= 2;
    }
    for (; step > 0; step /= 2) {
      const std::size_t next = position + step;
      if (next < tree_.size() && step - tree_[next] < k) {
        position = next;
        k -= step - tree_[next];
      }
    }
    return position;
  }

 private:
  std::vector<std::size_t> tree_;
};

// A row that gains members at its front and turns its last members to the front, both
// in logarithmic time: a treap keyed by place in the row.
class Row {
 public:
  void PushFront(std::size_t value) {
    nodes_.push_back({value, 1, NextPriority(), None, None});
    root_ = Merge(static_cast<Index>(nodes_.size() - 1), root_);
  }

  // The last `count` members, taken modulo the length, move to the front in order.
  void RotateRight(std::size_t count) {
    const std::size_t size = Size(root_);
    if (size == 0 || count % size == 0) {
      return;
    }
    Index front = None;
    Index back = None;
    Split(root_, size - count % size, front, back);
    root_ = Merge(back, front);
  }

  std::vector<std::size_t> Values() const {
    std::vector<std::size_t> values;
    std::vector<Index> path;
    for (Index at = root_; at != None || !path.empty();) {
      if (at != None) {
        path.push_back(at);
        at = nodes_[at].left;
        continue;
      }
      at = path.back();
      path.pop_back();
      values.push_back(nodes_[at].value);
      at = nodes_[at].right;
    }
    return values;
  }

 private:
  using Index = std::size_t;
  static constexpr Index None = static_cast<Index>(-1);

  struct Node {
    std::size_t value;
    std::size_t size;
    std::uint32_t priority;
    Index left;
    Index right;
  };

  std::size_t Size(Index at) const { return at == None ? 0 : nodes_[at].size; }

  void Update(Index at) { nodes_[at].size = 1 + Size(nodes_[at].left) + Size(nodes_[at].right); }

  // The first `count` members go to front, the rest to back.
  void Split(Index at, std::size_t count, Index& front, Index& back) {
    if (at == None) {
      front = back = None;
      return;
    }
    if (Size(nodes_[at].left) < count) {
      Split(nodes_[at].right, count - Size(nodes_[at].left) - 1, nodes_[at].right, back);
      front = at;
    } else {
      Split(nodes_[at].left, count, front, nodes_[at].left);
      back = at;
    }
    Update(at);
  }

  Index Merge(Index front, Index back) {
    if (front == None || back == None) {
      return front == None ? back : front;
    }
    if (nodes_[front].priority > nodes_[back].priority) {
      nodes_[front].right = Merge(nodes_[front].right, back);
      Update(front);
      return front;
    }
    nodes_[back].left = Merge(front, nodes_[back].left);
    Update(back);
    return back;
  }

  // Xorshift: any fixed sequence keeps the tree balanced whatever the row holds.
  std::uint32_t NextPriority() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return seed_;
  }

  std::vector<Node> nodes_;
  Index root_ = None;
  std::uint32_t seed_ = 2463534242u;
};

// What a pass does to the members rated V.
struct Event {
  std::size_t pass;
  bool pickedUp;         // the pass begins at this member, who joins the run's front
  std::size_t position;  // of the member
};

// The members rated V, positions byRating[first, last), all marked in A.
struct Rated {
  std::int32_t v;
  std::size_t first, last;
};

// Passes in [from, to) that begin below V.
std::size_t PassesBelow(const MarkedPositions& atLeast, std::size_t from, std::size_t to) {
  return (to - from) - (atLeast.CountBelow(to) - atLeast.CountBelow(from));
}

// The run before the first pass, into run, and what each pass below b does to the
// members rated V, in the order it takes effect.
std::vector<Event> RunAndEvents(const std::vector<std::size_t>& byRating, Rated rated,
                                std::size_t b, const MarkedPositions& higher, Row& run) {
  std::vector<std::size_t> initialRun;
  std::vector<Event> events;
  for (std::size_t k = rated.first; k < rated.last; ++k) {
    const std::size_t position = byRating[k];
    if (position < b) {
      events.push_back({position, true, position});
      continue;
    }
    // Taken into the run when the pass that removes the last of B above it is over.
    const std::size_t above = b - higher.CountBelow(position);
    if (above == 0) {
      initialRun.push_back(position);
    } else {
      events.push_back({higher.UnmarkedAt(above), false, position});
    }
  }
  for (auto it = initialRun.rbegin(); it != initialRun.rend(); ++it) {
    run.PushFront(*it);
  }
  // Within a pass the picked-up member goes first; then those taken in, each to the
  // front, so the rightmost first.
  std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
    if (x.pass != y.pass) {
      return x.pass < y.pass;
    }
    if (x.pickedUp != y.pickedUp) {
      return x.pickedUp;
    }
    return x.position > y.position;
  });
  return events;
}

// The run of the members rated V once the passes below b are over, front first.
std::vector<std::size_t> RunAfterPasses(const std::vector<std::int32_t>& ratings,
                                        const std::vector<std::size_t>& byRating, Rated rated,
                                        std::size_t b, const MarkedPositions& higher,
                                        const MarkedPositions& atLeast) {
  Row run;
  const std::vector<Event> events = RunAndEvents(byRating, rated, b, higher, run);
  std::size_t from = 0;
  for (std::size_t e = 0; e < events.size();) {
    const std::size_t pass = events[e].pass;
    run.RotateRight(PassesBelow(atLeast, from, pass));
    if (events[e].pickedUp) {
      run.PushFront(events[e].position);
      ++e;
    }
    if (ratings[pass] < rated.v) {
      run.RotateRight(1);
    }
    for (; e < events.size() && events[e].pass == pass; ++e) {
      run.PushFront(events[e].position);
    }
    from = pass + 1;
  }
  run.RotateRight(PassesBelow(atLeast, from, b));
  return run.Values();
}

}  // namespace

std::vector<std::size_t> ExchangeRatingOrder(const std::vector<std::int32_t>& ratings) {
  const std::size_t n = ratings.size();
  std::vector<std::size_t> byRating(n);
  std::iota(byRating.begin(), byRating.end(), std::size_t{0});
  std::stable_sort(byRating.begin(), byRating.end(),
                   [&](std::size_t a, std::size_t b) { return ratings[a] > ratings[b]; });

  std::vector<std::size_t> order(n);
  MarkedPositions higher(n);   // B: rated above V
  MarkedPositions atLeast(n);  // A: rated V or above
  std::size_t b = 0;           // |B|
  for (std::size_t first = 0; first < n;) {
    Rated rated{ratings[byRating[first]], first, first};
    while (rated.last < n && ratings[byRating[rated.last]] == rated.v) {
      atLeast.Mark(byRating[rated.last]);
      ++rated.last;
    }
    const std::size_t m = b + (rated.last - rated.first);  // |A|
    const std::vector<std::size_t> row =
        RunAfterPasses(ratings, byRating, rated, b, higher, atLeast);
    std::size_t front = 0;
    std::size_t back = row.size();
    for (std::size_t pass = b; pass < m; ++pass) {
      order[pass] = ratings[pass] >= rated.v ? row[front++] : row[--back];
    }
    for (std::size_t k = rated.first; k < rated.last; ++k) {
      higher.Mark(byRating[k]);
    }
    b = m;
    first = rated.last;
  }
  return order;
}

}  // namespace drevik
