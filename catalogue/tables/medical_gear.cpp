#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

constexpr LiteralRows<MedicalGearRow, 0> rows{};

}  // namespace

ItemTable medicalGearTable() { return buildTable<MedicalGearRow>(rows); }

}  // namespace quellarion::catalogue
