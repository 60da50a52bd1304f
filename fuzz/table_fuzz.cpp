// Text tables and index files: any text, then every column of every row
// looked up, as the readers do.
#include "FuzzTarget.h"
#include "tool/NumberText.h"
#include "tool/TxtDataToArray.h"

FUZZ_TARGET(table) {
    fuzz::Quiet quiet;
    auto table = TxtTable::parse(fuzz::text(data, size), "fuzz");
    size_t rows = 0;
    for (TxtRow row : *table) {
        for (std::string_view column : table->header()) {
            row.get(column);
            row.integer(column);
            row.real(column);
        }
        if (++rows > 2000) break;
    }
    auto index = TxtIndex::parse(fuzz::text(data, size), "fuzz");
    for (size_t i = 0; i < index->entries().size() && i < 2000; ++i) index->find(index->entries()[i]);
    return 0;
}
