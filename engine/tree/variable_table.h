#pragma once
// An equation's variable table: its records in order of first appearance,
// read as a vector and changed only through calls that record a tree change
// (EqnTree::tree_changed()), so that a compiled evaluation, which holds the
// records' addresses, is rebuilt before it runs again.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tree/eqn_tree.h"

namespace zym {

/// Capacity of a variable's name field, terminating zero included.
inline constexpr int VAR_NAME_SIZE = 12;

/// One entry of an equation's variable table.
struct VarRecord {
    char name[VAR_NAME_SIZE] = {};  ///< at most 11 characters, zero-terminated
    double value = 0.0;

    VarRecord() = default;
    /// A record named by the first 11 characters of `n`.
    explicit VarRecord(const char* n, double v = 0.0);
};

/// The records of one equation's variables. A record's value may be changed
/// freely; adding, removing or exchanging records records a tree change. The records themselves cannot be replaced, so an address taken of
/// one stays valid until the record is removed.
class VariableTable {
public:
    using Records = std::vector<std::unique_ptr<VarRecord>>;
    using const_iterator = Records::const_iterator;

    VariableTable() = default;
    VariableTable(const VariableTable&) = delete;
    VariableTable& operator=(const VariableTable&) = delete;

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const std::unique_ptr<VarRecord>& operator[](std::size_t i) const { return records_[i]; }
    const std::unique_ptr<VarRecord>& front() const { return records_.front(); }
    const std::unique_ptr<VarRecord>& back() const { return records_.back(); }
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }

    void push_back(std::unique_ptr<VarRecord> record) {
        records_.push_back(std::move(record));
        EqnTree::tree_changed();
    }
    void pop_back() {
        records_.pop_back();
        EqnTree::tree_changed();
    }
    void clear() {
        records_.clear();
        EqnTree::tree_changed();
    }
    /// Exchanges the records of two tables.
    void swap(VariableTable& other) {
        records_.swap(other.records_);
        EqnTree::tree_changed();
    }

private:
    Records records_;
};

}  // namespace zym
