#pragma once
// Weak handles: anything kept beyond one call holds one of these instead of a raw pointer.
// A tracked object owns a small shared cell that points back at it; the cell is cleared in the
// object's destructor, so every handle sees null from then on.
#include <memory>

namespace qe {

class Tracked;

struct TrackedCell {
  Tracked* target = nullptr;
};

class Tracked {
 public:
  Tracked() : cell_(std::make_shared<TrackedCell>(TrackedCell{this})) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { cell_->target = nullptr; }
  const std::shared_ptr<TrackedCell>& trackedCell() const { return cell_; }

 private:
  std::shared_ptr<TrackedCell> cell_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {  // NOLINT(google-explicit-constructor): handles stand in for pointers
    if (object) cell_ = static_cast<const Tracked*>(object)->trackedCell();
  }
  template <class U>
  Handle(const Handle<U>& other) : cell_(other.cell()) {  // NOLINT: upcast like a pointer
    static_assert(std::is_base_of_v<T, U>, "only upcasts convert implicitly");
  }

  T* get() const { return cell_ && cell_->target ? static_cast<T*>(cell_->target) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { cell_.reset(); }
  const std::shared_ptr<TrackedCell>& cell() const { return cell_; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<TrackedCell> cell_;
};

// A checked downcast of a handle (null when the object is gone or not a U).
template <class U, class T>
Handle<U> handleCast(const Handle<T>& h) {
  return Handle<U>(dynamic_cast<U*>(h.get()));
}

}  // namespace qe
