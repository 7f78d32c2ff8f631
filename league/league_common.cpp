#include "league/league_common.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/saison/ligaspiele.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <exception>

namespace pwk {

}  // namespace pwk
