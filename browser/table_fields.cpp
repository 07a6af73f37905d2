/*
 * Keeps a list of named table fields and checks it against the catalogue's registry. A field adds
 * its own address to the list as it is constructed, so lookups and the check see just the fields
 * constructed so far, and the check belongs after the last of them. Names are compared as exact
 * text, and no table is read or built here.
 */
#include "browser/table_fields.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quellarion::browser {

// The list keeps the bare address, which stays good because a field can be neither copied nor
// moved. name_ is a view, so the characters passed in must outlive the field.
TableField::TableField(TableFields& fields, std::string_view name) : name_(name) { fields.fields_.push_back(this); }

TableField* TableFields::find(std::string_view name) const {
    for (TableField* field : fields_) {
        if (field->name() == name) {
            return field;
        }
    }
    return nullptr;
}

namespace {

bool holds(std::span<const catalogue::TableEntry> registry, std::string_view field) {
    return std::any_of(registry.begin(), registry.end(),
                       [field](const catalogue::TableEntry& entry) { return entry.field == field; });
}

// The space before "none" matches the one put before each collected name, so either result can
// follow the colon directly.
std::string listed(const std::string& names) { return names.empty() ? " none" : names; }

}  // namespace

// A name misspelt on one side leaves a name without its match on both, so the message
// gives every unmatched name of each side.
void TableFields::expectTables(std::span<const catalogue::TableEntry> registry,
                               const TableOverrides& overrides) const {
    std::string entriesWithoutField;
    for (const catalogue::TableEntry& entry : registry) {
        if (find(entry.field) == nullptr) {
            entriesWithoutField.append(" ").append(entry.field);
        }
    }
    std::string fieldsWithoutEntry;
    for (const TableField* field : fields_) {
        if (!holds(registry, field->name())) {
            fieldsWithoutEntry.append(" ").append(field->name());
        }
    }
    // With a field named "amu" and an entry named "ammu", the message lists ammu as an entry
    // without a field and amu as a field without an entry.
    if (!entriesWithoutField.empty() || !fieldsWithoutEntry.empty()) {
        throw std::logic_error("the catalogue registry and the table fields name different tables; entries without a "
                               "field:" + listed(entriesWithoutField) +
                               "; fields without an entry:" + listed(fieldsWithoutEntry));
    }
    // Fields and entries match by this point, so a name found in the registry has a field too.
    for (const auto& [name, table] : overrides) {
        if (!holds(registry, name)) {
            throw std::logic_error("a table is handed in for " + name +
                                   ", which has no entry in the catalogue registry");
        }
    }
}

}  // namespace quellarion::browser
