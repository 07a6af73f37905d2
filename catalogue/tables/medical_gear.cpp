#include "catalogue/layouts.h"
#include "catalogue/literal_table.h"
#include "catalogue/tables.h"

namespace quellarion::catalogue {

namespace {

// Medical gear in name order; items without charges hold "-" for capacity and usage alike.
constexpr LiteralRows<MedicalGearRow, 5> rows{{
    {"Medical Lab", "50", "-", "-", "7000", "7", "crb", "p.220"},
    {"Medical Stretcher", "1", "-", "-", "2400", "5", "crb", "p.220"},
    {"Medkit (Advanced)", "1", "-", "-", "2100", "5", "crb", "p.220"},
    {"Medpatch", "L", "1", "1", "50", "1", "crb", "p.220"},
    {"Wound Sealer", "L", "1", "1", "120", "1", "crb", "p.220"},
}};
static_assert(everyCellWritten(rows), "every row is written in full");

}  // namespace

ItemTable medicalGearTable() { return buildTable<MedicalGearRow>(rows); }

}  // namespace quellarion::catalogue
