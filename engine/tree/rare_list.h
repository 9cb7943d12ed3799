#pragma once
// A list and a text that most of their holders leave empty, each held in one
// pointer: an equation keeps a few of them, and a document holds a million
// equations.

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zym {

/// A list of values that costs one pointer while it is empty. It reads and
/// is assigned like the std::vector it holds once it has an element.
template <typename T>
class RareList {
public:
    RareList() = default;
    RareList(const RareList& other) { *this = other; }
    RareList(RareList&&) noexcept = default;
    RareList& operator=(const RareList& other) {
        if (this != &other) items_ = other.empty() ? nullptr : std::make_unique<std::vector<T>>(*other.items_);
        return *this;
    }
    RareList& operator=(RareList&&) noexcept = default;
    RareList& operator=(std::vector<T> items) {
        items_ = items.empty() ? nullptr : std::make_unique<std::vector<T>>(std::move(items));
        return *this;
    }

    bool empty() const { return items_ == nullptr || items_->empty(); }
    std::size_t size() const { return items_ == nullptr ? 0 : items_->size(); }
    void clear() { items_.reset(); }
    void push_back(T item) { list().push_back(std::move(item)); }

    T* begin() { return items_ == nullptr ? nullptr : items_->data(); }
    T* end() { return items_ == nullptr ? nullptr : items_->data() + items_->size(); }
    const T* begin() const { return items_ == nullptr ? nullptr : items_->data(); }
    const T* end() const { return items_ == nullptr ? nullptr : items_->data() + items_->size(); }
    T& operator[](std::size_t i) { return (*items_)[i]; }
    const T& operator[](std::size_t i) const { return (*items_)[i]; }

private:
    std::unique_ptr<std::vector<T>> items_;

    std::vector<T>& list() {
        if (items_ == nullptr) items_ = std::make_unique<std::vector<T>>();
        return *items_;
    }
};

/// A text that costs one pointer while it is empty. It is assigned from and
/// compared with texts like the std::string it holds once it has a byte.
class RareText {
public:
    RareText() = default;
    RareText(const RareText& other) { *this = other; }
    RareText(RareText&&) noexcept = default;
    RareText& operator=(const RareText& other) {
        if (this != &other) *this = other.view();
        return *this;
    }
    RareText& operator=(RareText&&) noexcept = default;
    RareText& operator=(std::string_view text) {
        text_ = text.empty() ? nullptr : std::make_unique<std::string>(text);
        return *this;
    }

    bool empty() const { return text_ == nullptr; }
    std::string_view view() const { return text_ == nullptr ? std::string_view() : std::string_view(*text_); }
    const char* c_str() const { return text_ == nullptr ? "" : text_->c_str(); }

    friend bool operator==(const RareText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const RareText& a, const RareText& b) { return a.view() == b.view(); }
    friend std::ostream& operator<<(std::ostream& out, const RareText& t) { return out << t.view(); }

private:
    std::unique_ptr<std::string> text_;
};

}  // namespace zym
