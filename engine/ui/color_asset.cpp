#include "engine/ui/color_asset.h"

#include "engine/core/data_document.h"
#include "engine/core/fields.h"

namespace engine {

bool ParseColorAsset(std::string_view text, Color& out, std::string& error) {
  DataDocument doc;
  if (!doc.Parse(text, error)) return false;
  const DataValue color = doc.Root().Find("color");
  if (color.IsMissing()) {
    error = "/: expected an object with \"color\"";
    return false;
  }
  DataReader r;
  r.PushKey("color");
  Color parsed;
  if (!detail::ReadColor(color, parsed, r)) {
    error = r.ErrorText();
    return false;
  }
  out = parsed;
  return true;
}

}  // namespace engine
