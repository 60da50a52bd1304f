#pragma once

#include "tool/TxtDataToArray.h"

// The five combat values that the catalogues of generals, mounts and zippos
// name alike (columns mAttack, mDefense, tAttack, tDefense, sAttack), into
// the fields of the same names.
template <class Record>
void readCombatValues(Record& vo, const TxtRow& row) {
    vo.mAttack = row.integer("mAttack");
    vo.mDefense = row.integer("mDefense");
    vo.tAttack = row.integer("tAttack");
    vo.tDefense = row.integer("tDefense");
    vo.sAttack = row.integer("sAttack");
}
