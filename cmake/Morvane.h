#pragma once
// Everything a program needs to use the package's controls: #include <morvane/Morvane.h> and
// link Morvane::Morvane (CMake) or `pkg-config --libs morvane`. Single headers are reached as
// <morvane/buttons/MVButton.h> or, with include/morvane on the include path, "buttons/MVButton.h".

#include "buttons/MVButton.h"
#include "buttons/MVTabControl.h"
#include "buttons/Switchbar.h"
#include "foundation/MVRegistry.h"
#include "foundation/MVSkinKit.h"
#include "gfx/Images.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Backend.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/Timers.h"
#include "gui/menus/Menus.h"
#include "gui/widgets/StdCtrls.h"
#include "package/MVPackage.h"
#include "panels/ALProgressBar.h"
#include "panels/EllipsisLabel.h"
#include "panels/MVApplicationHeader.h"
#include "panels/MVPNGImage.h"
#include "panels/WizardHeader.h"
#include "platform/headless/HeadlessScope.h"
#include "platform/startup/StartupScope.h"
#include "treechecklist/ModernTreeCheckList.h"
