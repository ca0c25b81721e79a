/*
 * Gives screens a default Hide that switches off their own object.
 */
#include "framework/ui/base_screen.h"

#include "framework/ui/screen_visibility.h"

namespace framework {

void BaseScreen::Hide() { SetScreenShown(Owner(), false); }

}  // namespace framework
