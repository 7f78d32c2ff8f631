#include "league/league_common.h"

#include "core/saison/ligaspiele.h"
#include "core/dateien/paths.h"
#include "mainwindow/main_window.h"
#include "core/dateien/record.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <exception>

namespace pwk {

}  // namespace pwk
