/*
 * Each capture saves its thread's previous target and restores it on destruction, so nested
 * captures must end innermost first.
 */
#include "engine/tree/listing_capture.h"

namespace zym {

namespace {
thread_local std::string* t_capture = nullptr;
}  // namespace

ListingCapture::ListingCapture(std::string& into) : previous_(t_capture) { t_capture = &into; }

ListingCapture::~ListingCapture() { t_capture = previous_; }

std::string* ListingCapture::current() { return t_capture; }

}  // namespace zym
