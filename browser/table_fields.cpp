#include "browser/table_fields.h"

#include "catalogue/registry.h"

#include <stdexcept>
#include <string>

namespace quellarion::browser {

TableField::TableField(TableFields& fields, std::string_view name) : name_(name) { fields.fields_.push_back(this); }

TableField* TableFields::find(std::string_view name) const {
    for (TableField* field : fields_) {
        if (field->name() == name) {
            return field;
        }
    }
    return nullptr;
}

void TableFields::expectRegistryTables(const TableOverrides& overrides) const {
    for (const catalogue::TableEntry& entry : catalogue::tableRegistry()) {
        if (find(entry.field) == nullptr) {
            throw std::logic_error("the catalogue table " + std::string(entry.field) + " has no field to be stored in");
        }
    }
    for (const TableField* field : fields_) {
        if (catalogue::findTable(field->name()) == nullptr) {
            throw std::logic_error("the table field " + std::string(field->name()) + " names no catalogue table");
        }
    }
    for (const auto& [name, table] : overrides) {
        if (catalogue::findTable(name) == nullptr) {
            throw std::logic_error("a table is handed in for " + name + ", which names no catalogue table");
        }
    }
}

}  // namespace quellarion::browser
