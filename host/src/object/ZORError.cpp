/*
 * Counts an error once however often it is copied: the copies share one block, and the last to go
 * counts it as dropped unless one was flushed.
 */
#include "object/ZORError.h"

#include "zhost/Errors.h"

struct ZORError::Shared {
  int copies = 1;
  bool flushed = false;
};

ZORError::ZORError(std::string message) : message_(std::move(message)), shared_(new Shared) {
  zhost::detail::CountError(zhost::detail::ErrorEvent::Raised);
}

ZORError::ZORError(const ZORError& other) : message_(other.message_), shared_(other.shared_) {
  ++shared_->copies;
}

ZORError& ZORError::operator=(const ZORError& other) {
  if (this == &other) return *this;
  // After the swaps this copy holds the old error, and its destructor gives up that share,
  // counting the old error as dropped if need be.
  ZORError copy(other);
  std::swap(message_, copy.message_);
  std::swap(shared_, copy.shared_);
  return *this;
}

ZORError::~ZORError() {
  if (--shared_->copies > 0) return;
  if (!shared_->flushed) zhost::detail::CountError(zhost::detail::ErrorEvent::Dropped);
  delete shared_;
}

void ZORError::Flush() {
  if (shared_->flushed) return;
  shared_->flushed = true;
  zhost::detail::CountError(zhost::detail::ErrorEvent::Flushed);
}
