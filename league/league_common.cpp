#include "league/league_common.h"

#include "core/ligaspiele.h"
#include "core/paths.h"
#include "mainwindow/main_window.h"
#include "core/record.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <exception>

namespace pwk {

}  // namespace pwk
