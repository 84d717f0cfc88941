/*
 * Plays taps and items by moving tiles between the board bitset and the bar, with the free set and
 * the counters kept in step. Tap and Hint go through Take, which calls Leave, adds the tile to the
 * bar and settles a triple, a win or a loss. Untap and Undo go back through Return. Pictures are
 * read from picture_, since Shuffle changes them there and leaves the deal alone.
 */
#include "solver/play_state.h"

#include <algorithm>

#include "framework/core/shuffle.h"

// Only a pointer to the deal is kept, so the deal must outlive the state.
PlayState::PlayState(const SolverDeal& deal, Items items)
    : deal_(&deal),
      remaining_((deal.TileCount() + 63) / 64, 0),
      free_(remaining_.size(), 0),
      coverCount_(deal.TileCount(), 0),
      picture_(deal.TileCount(), 0),
      barCount_(std::max(deal.PictureCount(), 1), 0),
      remainingCount_(deal.TileCount()),
      outcome_(deal.TileCount() == 0 ? Outcome::kWon : Outcome::kPlaying),
      items_(items) {
  for (int t = 0; t < deal.TileCount(); ++t) {
    SetBit(remaining_, t);
    coverCount_[t] = static_cast<uint8_t>(deal.CoveredBy(t).size());
    picture_[t] = static_cast<uint8_t>(deal.TileAt(t).picture);
    if (coverCount_[t] == 0) SetBit(free_, t);
  }
}

std::vector<int> PlayState::BarSlots() const {
  std::vector<int> slots;
  // Each picture is handled at its first bar tile, which pulls in the later ones: A B A C comes
  // out as A A B C.
  for (int i = 0; i < barSize_; ++i) {
    const int p = picture_[bar_[i]];
    if (std::any_of(slots.begin(), slots.end(), [&](int s) { return picture_[s] == p; })) continue;
    for (int j = i; j < barSize_; ++j)
      if (picture_[bar_[j]] == p) slots.push_back(bar_[j]);
  }
  return slots;
}

std::vector<int> PlayState::FreeTiles() const {
  std::vector<int> tiles;
  ForEachFree([&](int t) { tiles.push_back(t); });
  return tiles;
}

int PlayState::FreedBy(int tile) const {
  int freed = 0;
  // One cover left means this tile is the last one over it, provided this tile is still on the
  // board.
  for (int c : deal_->Covers(tile)) freed += IsOnBoard(c) && coverCount_[c] == 1;
  return freed;
}

bool PlayState::CoversAny(int tile) const {
  for (int c : deal_->Covers(tile))
    if (IsOnBoard(c)) return true;
  return false;
}

bool PlayState::Tap(int tile, TapRecord* record) {
  if (outcome_ != Outcome::kPlaying || tile < 0 || tile >= deal_->TileCount() || !IsFree(tile)) return false;
  if (record) *record = TapRecord{bar_, barSize_, outcome_};
  Take(tile);
  return true;
}

void PlayState::Untap(int tile, const TapRecord& record) {
  // A clear may have removed two older tiles with the tapped one, so the whole bar is restored and
  // recounted. Taps must be taken back newest first.
  for (int i = 0; i < barSize_; ++i) --barCount_[picture_[bar_[i]]];
  bar_ = record.bar;
  barSize_ = record.barSize;
  for (int i = 0; i < barSize_; ++i) ++barCount_[picture_[bar_[i]]];
  outcome_ = record.outcome;
  Return(tile);
}

void PlayState::Take(int tile) {
  // Leave comes first, so that remainingCount_ is already zero when the last triple clears.
  Leave(tile);
  const int p = picture_[tile];
  bar_[barSize_++] = static_cast<uint16_t>(tile);
  const int equals = ++barCount_[p];
  // A triple clears as its third tile lands, so the bar never holds more: said to the compiler,
  // which then keeps the clear below as tight as an exact test.
  if (equals > kTriple) __builtin_unreachable();
  if (bar_rule::Clears(equals)) {
    // The match test clears the three; the undo history loses every record of the picture.
    barSize_ = static_cast<int>(
        std::remove_if(bar_.begin(), bar_.begin() + barSize_, [&](uint16_t t) { return picture_[t] == p; }) -
        bar_.begin());
    barCount_[p] = 0;
    if (remainingCount_ == 0) outcome_ = Outcome::kWon;
  } else if (bar_rule::IsFull(barSize_)) {
    // Reached only when nothing cleared: a seventh tile that makes a triple leaves four in the bar
    // instead.
    outcome_ = Outcome::kLost;
  }
}

void PlayState::Leave(int tile) {
  ClearBit(remaining_, tile);
  ClearBit(free_, tile);
  --remainingCount_;
  for (int c : deal_->Covers(tile)) {
    // Hint may already have taken this tile from under its covers, and then it must not become
    // free.
    if (--coverCount_[c] == 0 && IsOnBoard(c)) SetBit(free_, c);
  }
}

void PlayState::Return(int tile) {
  SetBit(remaining_, tile);
  ++remainingCount_;
  // Cover counts are kept up for tiles off the board too, so this one is current.
  if (coverCount_[tile] == 0) SetBit(free_, tile);
  for (int c : deal_->Covers(tile)) {
    ++coverCount_[c];
    ClearBit(free_, c);
  }
}

bool PlayState::Undo() {
  if (outcome_ != Outcome::kPlaying || items_.undo <= 0 || barSize_ == 0) return false;
  const int tile = bar_[--barSize_];
  --barCount_[picture_[tile]];
  Return(tile);
  --items_.undo;
  return true;
}

bool PlayState::Hint(qe::Random* random) {
  if (outcome_ != Outcome::kPlaying || items_.hint <= 0 || remainingCount_ == 0) return false;
  int picture = -1;
  if (barSize_ == 0) {
    if (!random) return false;
    int pick = random->range(0, remainingCount_);
    for (int t = 0; t < deal_->TileCount() && picture < 0; ++t) {
      if (IsOnBoard(t) && pick-- == 0) picture = picture_[t];
    }
  } else if (bar_rule::IsFull(barSize_)) {
    return false;
  } else if (barSize_ == kBarSlots - 1) {
    for (int t : BarSlots()) {
      // With six held only a pair will do: a single needs two more tiles, and the first would fill
      // the bar and lose.
      if (barCount_[picture_[t]] > 1) {
        picture = picture_[t];
        break;
      }
    }
    if (picture < 0) return false;
  } else {
    picture = picture_[BarSlots().front()];
  }
  std::vector<int> targets;
  const int wanted = kTriple - barCount_[picture];
  for (int t = 0; t < deal_->TileCount() && static_cast<int>(targets.size()) < wanted; ++t) {
    if (IsOnBoard(t) && picture_[t] == picture) targets.push_back(t);
  }
  if (static_cast<int>(targets.size()) < wanted) return false;  // the deal broke the rule of triples
  // Take accepts covered tiles, which Tap refuses. Nothing has changed before this point, so a
  // refused hint costs nothing.
  for (int t : targets) Take(t);
  --items_.hint;
  return true;
}

bool PlayState::Shuffle(qe::Random& random) {
  if (outcome_ != Outcome::kPlaying || items_.shuffle <= 0 || remainingCount_ == 0) return false;
  std::vector<int> p;
  p.reserve(remainingCount_);
  for (int t = 0; t < deal_->TileCount(); ++t)
    if (IsOnBoard(t)) p.push_back(t);
  std::vector<int> q = p;
  ExShuffle(q, random);
  // The swaps build on each other, so q is not simply the new order: p 0 1 2, q 1 2 0 and pictures
  // A B C give A C B. Bar tiles are not in p, so barCount_ stays right.
  for (size_t i = 0; i < p.size(); ++i) std::swap(picture_[p[i]], picture_[q[i]]);
  --items_.shuffle;
  ++shufflesUsed_;
  return true;
}
