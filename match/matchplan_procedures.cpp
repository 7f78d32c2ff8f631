/*
 * Keeps one slot table for the whole program, created at first use.
 */
#include "match/matchplan_procedures.h"

namespace pwk {

MatchplanProzeduren& matchplan_prozeduren() {
    static MatchplanProzeduren p;
    return p;
}

void matchplan_prozeduren_zuruecksetzen() { matchplan_prozeduren() = {}; }

}  // namespace pwk
