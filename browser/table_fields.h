#pragma once

#include "catalogue/item_table.h"
#include "catalogue/registry.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quellarion::browser {

class TableFields;

// One of the controller's table fields. It knows its name, which is the name the catalogue's
// registry gives its table, and holds no table until its screen first opens.
class TableField {
public:
    // Registers the field with its owner's fields, which must outlive it.
    TableField(TableFields& fields, std::string_view name);
    TableField(const TableField&) = delete;
    TableField& operator=(const TableField&) = delete;
    ~TableField() = default;

    [[nodiscard]] std::string_view name() const { return name_; }

    explicit operator bool() const { return table_.has_value(); }
    // The table held; std::bad_optional_access before the first store.
    [[nodiscard]] const catalogue::ItemTable& operator*() const { return table_.value(); }
    [[nodiscard]] const catalogue::ItemTable* operator->() const { return &table_.value(); }

    // Replaces what the field holds with a table built in full beforehand.
    void store(catalogue::ItemTable table) { table_ = std::move(table); }

private:
    std::string_view name_;
    std::optional<catalogue::ItemTable> table_;
};

// Tables handed in by field name in place of the catalogue's literal tables (tests hand in
// small fixture tables); every opening of a screen stores a fresh copy of them.
using TableOverrides = std::map<std::string, catalogue::ItemTable, std::less<>>;

// The controller's table fields, found by name.
class TableFields {
public:
    TableFields() = default;
    TableFields(const TableFields&) = delete;
    TableFields& operator=(const TableFields&) = delete;
    ~TableFields() = default;

    // The field of that name, or nullptr.
    [[nodiscard]] TableField* find(std::string_view name) const;

    // Every table of the registry has a field and every field a table; every override names
    // one of them. Otherwise raises std::logic_error naming each name without its match (a
    // misspelt one leaves one on each side), so that a typo stops the controller as it is made.
    void expectTables(std::span<const catalogue::TableEntry> registry, const TableOverrides& overrides) const;

private:
    friend class TableField;
    std::vector<TableField*> fields_;
};

}  // namespace quellarion::browser
