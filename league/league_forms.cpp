#include "league/league_forms.h"

namespace pwk {

void liga_formulare_registrieren() {
    // Each part of the league folder adds its registration call here.
}

}  // namespace pwk
