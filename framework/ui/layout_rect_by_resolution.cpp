/*
 * Packs the flat per-class fields into four ResolutionInfo values, lets PickForScreen choose one
 * and writes it to the object's rect. Init may be called before Awake: the first call does the
 * work and sets the flag.
 */
#include "framework/ui/layout_rect_by_resolution.h"

#include "framework/ui/resolution_info.h"

namespace framework {

void LayoutRectByResolution::Init() {
  if (initialized_) return;
  initialized_ = true;
  const ResolutionInfo standard{posStandard, scaleStandard, sizeStandard, offsetHorizontalStandard,
                                offsetVerticalStandard};
  const ResolutionInfo galaxy{posGalaxy, scaleGalaxy, sizeGalaxy, offsetHorizontalGalaxy, offsetVerticalGalaxy};
  const ResolutionInfo galaxyTab{posGalaxyTab, scaleGalaxyTab, sizeGalaxyTab, offsetHorizontalGalaxyTab,
                                 offsetVerticalGalaxyTab};
  const ResolutionInfo ipad{posIpad, scaleIpad, sizeIpad, offsetHorizontalIpad, offsetVerticalIpad};
  // A null pick leaves the rect as designed.
  if (const ResolutionInfo* info = detail::PickForScreen(standard, galaxy, galaxyTab, ipad))
    detail::ApplyToRect(GetTransform(), *info);
}

}  // namespace framework
